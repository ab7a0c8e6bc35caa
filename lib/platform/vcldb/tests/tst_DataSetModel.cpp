#include <DBClient.h>
#include <DataSetModel.h>
#include <QdTesting.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace tst_DataSetModel_impl {

// Collects the warnings of QAbstractItemModelTester, and any other Qt
// warning (an unbalanced begin/end of a model change), while it lives.
class TQueixasDoTestador {
public:
    TQueixasDoTestador() {
        Atual = this;
        FAnterior = qInstallMessageHandler(&Guardar);
    }
    ~TQueixasDoTestador() {
        qInstallMessageHandler(FAnterior);
        Atual = nullptr;
    }
    QStringList Queixas;

private:
    static void Guardar(QtMsgType Tipo, const QMessageLogContext&, const QString& Texto) {
        if (Atual && Tipo != QtDebugMsg && Tipo != QtInfoMsg) Atual->Queixas << Texto;
    }
    static inline TQueixasDoTestador* Atual = nullptr;
    QtMessageHandler FAnterior;
};

class TModeloTest : public ::testing::Test {
protected:
    TModeloTest() {
        Produtos.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        Produtos.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Produtos.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
        Produtos.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        Produtos.CreateDataSet();
        Produtos.FieldByName(QStringLiteral("CODIGO")).SetDisplayFormat(QStringLiteral("000000"));
        Produtos.FieldByName(QStringLiteral("PRECO")).SetDisplayFormat(QStringLiteral(",0.00"));
        Produtos.FieldByName(QStringLiteral("ATIVO")).SetVisible(false);
        Inserir(15, "PARAFUSO", "12,50");
        Inserir(7, "ARRUELA", "0,35");
        Inserir(22, "PORCA", "1,10");
        Produtos.First();
        Fonte.SetDataSet(&Produtos);
        Modelo.SetDataSource(&Fonte);
    }
    void Inserir(int Codigo, const char* Nome, const char* Preco) {
        Produtos.Append();
        Produtos.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(Codigo);
        Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(Nome));
        Produtos.FieldByName(QStringLiteral("PRECO")).SetAsString(QString::fromLatin1(Preco));
        Produtos.FieldByName(QStringLiteral("ATIVO")).SetAsString(QStringLiteral("T"));
        Produtos.Post();
    }
    QString Linha(int Row) const {
        QStringList cells;
        for (int c = 0; c < Modelo.columnCount(); ++c) cells << Modelo.index(Row, c).data().toString();
        return cells.join(u'|');
    }
    QString Linhas() const {
        QStringList rows;
        for (int r = 0; r < Modelo.rowCount(); ++r) rows << Linha(r);
        return rows.join(u';');
    }
    TClientDataSet Produtos;
    TDataSource Fonte;
    TDataSetModel Modelo;
};

// A screen that closes while a row is being typed detaches its source from
// a dataset still in insert state: the model empties instead of crashing.
TEST_F(TModeloTest, DetachingADatasetBeingEditedEmptiesTheModel) {
    for (const bool inserir : {true, false}) {
        SCOPED_TRACE(inserir);
        Fonte.SetDataSet(&Produtos);
        ASSERT_EQ(Modelo.rowCount(), 3);
        if (inserir)
            Produtos.Append();
        else
            Produtos.Edit();
        Fonte.SetDataSet(nullptr);
        EXPECT_EQ(Modelo.rowCount(), 0);
        Produtos.Cancel();
    }
}

TEST_F(TModeloTest, RowsFollowInsertsDeletesSortAndFilter) {
    TQueixasDoTestador queixas;
    QAbstractItemModelTester testador(&Modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(Linhas(), QStringLiteral("000015|PARAFUSO|12,50;000007|ARRUELA|0,35;000022|PORCA|1,10"));

    Produtos.Next();
    Produtos.Insert();  // the unposted row shows where it will go
    EXPECT_EQ(Modelo.rowCount(), 4);
    EXPECT_EQ(Linha(1), QStringLiteral("||"));
    Produtos.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(8);
    Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("BUCHA"));
    EXPECT_EQ(Linha(1), QStringLiteral("000008|BUCHA|"));
    Produtos.Post();
    EXPECT_EQ(Linhas(), QStringLiteral("000015|PARAFUSO|12,50;000008|BUCHA|;000007|ARRUELA|0,35;000022|PORCA|1,10"));

    Produtos.SetIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(Linhas(), QStringLiteral("000007|ARRUELA|0,35;000008|BUCHA|;000015|PARAFUSO|12,50;000022|PORCA|1,10"));
    Produtos.Append();
    Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("CAVILHA"));
    QSignalSpy movidas(&Modelo, &QAbstractItemModel::rowsAboutToBeMoved);
    Produtos.Post();  // the new row moves from the end to its sorted place
    ASSERT_EQ(movidas.count(), 1);
    EXPECT_EQ(movidas[0][1].toInt(), 4);
    EXPECT_EQ(movidas[0][4].toInt(), 2);
    EXPECT_EQ(Linha(2), QStringLiteral("|CAVILHA|"));
    ASSERT_TRUE(Produtos.Locate(QStringLiteral("NOME"), QStringLiteral("ARRUELA")));
    Produtos.Edit();
    Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("TRAVA"));
    Produtos.Post();  // an edited row moves too
    EXPECT_EQ(Linha(Modelo.rowCount() - 1), QStringLiteral("000007|TRAVA|0,35"));

    Produtos.First();
    Produtos.Delete();
    EXPECT_EQ(Modelo.rowCount(), 4);
    Produtos.OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = d.FieldByName(QStringLiteral("NOME")).AsString().startsWith(u'P');
    };
    Produtos.SetFiltered(true);
    EXPECT_EQ(Linhas(), QStringLiteral("000015|PARAFUSO|12,50;000022|PORCA|1,10"));
    Produtos.Append();
    Produtos.Cancel();
    EXPECT_EQ(Modelo.rowCount(), 2);
    Produtos.Close();
    EXPECT_EQ(Modelo.rowCount(), 0);
    EXPECT_EQ(queixas.Queixas, QStringList());
}

TEST_F(TModeloTest, ChangesWhileControlsAreDisabledArriveAsOneReset) {
    TQueixasDoTestador queixas;
    QAbstractItemModelTester testador(&Modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy resets(&Modelo, &QAbstractItemModel::modelReset);
    Produtos.DisableControls();
    Inserir(30, "PINO", "2,00");
    Produtos.First();
    Produtos.Delete();
    EXPECT_EQ(Modelo.rowCount(), 3);  // the grid still shows what it showed
    Produtos.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(Linhas(), QStringLiteral("000007|ARRUELA|0,35;000022|PORCA|1,10;000030|PINO|2,00"));
    EXPECT_EQ(queixas.Queixas, QStringList());
}

// A grid lays itself out again on every reset: opening a result, the first
// search or a search again, resets it once, whether the controls were
// silenced around it or not.
TEST_F(TModeloTest, OpeningAResultResetsTheGridOnce) {
    const QVariant dados = Produtos.Data();
    struct TCaso {
        const char* Caso;
        bool Aberto, Silenciado;
    };
    const TCaso casos[] = {
        {"opened from closed", false, false},
        {"opened from closed, controls silenced", false, true},
        {"reopened, controls silenced", true, true},
        {"reopened", true, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Caso);
        TQueixasDoTestador queixas;
        QAbstractItemModelTester testador(&Modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
        if (!c.Aberto) Produtos.Close();
        QSignalSpy resets(&Modelo, &QAbstractItemModel::modelReset);
        if (c.Silenciado) Produtos.DisableControls();
        if (c.Aberto) Produtos.Close();
        Produtos.SetData(dados);
        if (c.Silenciado) Produtos.EnableControls();
        EXPECT_EQ(resets.count(), c.Aberto && !c.Silenciado ? 2 : 1);
        EXPECT_EQ(Linhas(), QStringLiteral("000015|PARAFUSO|12,50;000007|ARRUELA|0,35;000022|PORCA|1,10"));
        EXPECT_EQ(queixas.Queixas, QStringList());
    }
}

TEST_F(TModeloTest, CurrentRowFollowsTheDataSetBothWays) {
    QSignalSpy atual(&Modelo, &TDataSetModel::currentRowChanged);
    Produtos.Next();
    EXPECT_EQ(Modelo.CurrentRow(), 1);
    ASSERT_EQ(atual.count(), 1);
    EXPECT_EQ(atual.takeFirst().at(0).toInt(), 1);
    EXPECT_TRUE(Modelo.SetCurrentRow(2));
    EXPECT_EQ(Produtos.RecNo(), 3);
}

TEST_F(TModeloTest, SetDataEditsAndLeavingTheRowPostsIt) {
    ASSERT_TRUE(Modelo.setData(Modelo.index(1, 1), QStringLiteral("TRAVA")));
    EXPECT_EQ(Produtos.State(), dsEdit);
    EXPECT_EQ(Produtos.RecNo(), 2);
    EXPECT_EQ(Modelo.index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("TRAVA"));
    EXPECT_TRUE(Modelo.SetCurrentRow(0));
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Linha(1), QStringLiteral("000007|TRAVA|0,35"));

    std::exception_ptr erro;
    Modelo.OnError = [&](std::exception_ptr E) { erro = E; };
    EXPECT_FALSE(Modelo.setData(Modelo.index(0, 0), QStringLiteral("abc")));
    ASSERT_TRUE(erro);
    EXPECT_THROW(std::rethrow_exception(erro), EDatabaseError);
    EXPECT_EQ(Modelo.index(0, 0).data().toString(), QStringLiteral("000015"));
}

TEST_F(TModeloTest, PostFailureKeepsTheGridOnTheRow) {
    Produtos.BeforePost = [](TDataSet&) { throw EDatabaseError(QStringLiteral("recusado")); };
    std::exception_ptr erro;
    Modelo.OnError = [&](std::exception_ptr E) { erro = E; };
    ASSERT_TRUE(Modelo.setData(Modelo.index(1, 1), QStringLiteral("TRAVA")));
    EXPECT_FALSE(Modelo.SetCurrentRow(2));
    EXPECT_TRUE(erro);
    EXPECT_EQ(Modelo.CurrentRow(), 1);
    EXPECT_EQ(Produtos.State(), dsEdit);
}

TEST_F(TModeloTest, CellStyleHookReadsTheDrawnRow) {
    Modelo.OnGetCellStyle = [this](int, int, TCellStyle& Style) {
        if (Produtos.FieldByName(QStringLiteral("PRECO")).AsCurrency() > Currency(10)) {
            Style.Foreground = Qt::red;
            Style.Bold = true;
        }
    };
    Produtos.Last();
    EXPECT_EQ(Modelo.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(Modelo.index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(Modelo.index(1, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(Produtos.RecNo(), 3);  // reading rows does not move the cursor
}

// A delegate asks a cell's roles together: each answer is data()'s for that
// role alone, in plain, coloured, bold and italic cells, a check column and a
// column whose field the dataset lacks.
TEST_F(TModeloTest, RolesAskedTogetherAnswerAsEachAlone) {
    Modelo.Columns().Add(QStringLiteral("NOME")).SetAlignment(Qt::AlignHCenter);
    Modelo.Columns().Add(QStringLiteral("PRECO"));
    Modelo.Columns().Add(QStringLiteral("CODIGO"));
    TColumn& ativo = Modelo.Columns().Add(QStringLiteral("ATIVO"));
    ativo.SetValueChecked(QStringLiteral("T"));
    ativo.SetValueUnchecked(QStringLiteral("F"));
    Modelo.Columns().Add(QStringLiteral("SEM_CAMPO"));
    Modelo.OnGetCellStyle = [this](int, int Column, TCellStyle& Style) {
        const QString nome = Produtos.FieldByName(QStringLiteral("NOME")).AsString();
        if (nome == QLatin1String("PARAFUSO")) {
            Style.Foreground = Qt::red;
            Style.Background = Qt::yellow;
            Style.Bold = true;
        } else if (nome == QLatin1String("PORCA") && Column == 1) {
            Style.Italic = true;
        }
    };
    const int papeis[] = {Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                          Qt::DecorationRole, Qt::DisplayRole,       Qt::BackgroundRole, Qt::EditRole,
                          Qt::ToolTipRole};
    for (int r = 0; r < Modelo.rowCount(); ++r)
        for (int c = 0; c < Modelo.columnCount(); ++c) {
            const QModelIndex i = Modelo.index(r, c);
            std::vector<QModelRoleData> juntos;
            for (int p : papeis) juntos.emplace_back(p);
            Modelo.multiData(i, juntos);
            for (const QModelRoleData& d : juntos) {
                const QVariant sozinho = Modelo.data(i, d.role());
                EXPECT_EQ(d.data(), sozinho) << "row " << r << ", column " << c << ", role " << d.role();
                EXPECT_EQ(d.data().isValid(), sozinho.isValid()) << "row " << r << ", column " << c << ", role "
                                                                 << d.role();
            }
        }
    EXPECT_EQ(Produtos.RecNo(), 1);
}

TEST_F(TModeloTest, ColumnsChooseFieldsCaptionsAlignmentAndCheckBoxes) {
    EXPECT_EQ(Modelo.columnCount(), 3);  // ATIVO is not visible
    EXPECT_EQ(Modelo.headerData(2, Qt::Horizontal).toString(), QStringLiteral("PRECO"));
    EXPECT_EQ(Modelo.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));

    TColumn& nome = Modelo.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Descrição"));
    TColumn& ativo = Modelo.Columns().Add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
    ativo.SetValueChecked(QStringLiteral("T"));
    ativo.SetValueUnchecked(QStringLiteral("F"));
    EXPECT_EQ(Modelo.columnCount(), 2);
    EXPECT_EQ(Modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_FALSE(Modelo.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    nome.Title().SetHint(QStringLiteral("Descrição do produto"));
    EXPECT_EQ(Modelo.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Descrição do produto"));
    EXPECT_EQ(Modelo.index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_TRUE(Modelo.flags(Modelo.index(0, 1)) & Qt::ItemIsUserCheckable);
    ASSERT_TRUE(Modelo.setData(Modelo.index(0, 1), int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_EQ(Produtos.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("F"));
    nome.SetReadOnly(true);
    EXPECT_FALSE(Modelo.flags(Modelo.index(0, 0)) & Qt::ItemIsEditable);
    nome.SetVisible(false);
    EXPECT_EQ(Modelo.columnCount(), 1);
}

TEST_F(TModeloTest, RepointedDataSourceShowsTheOtherDataSet) {
    TQueixasDoTestador queixas;
    QAbstractItemModelTester testador(&Modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
    TClientDataSet clone;
    clone.CloneCursor(Produtos, true);
    clone.SetIndexFieldNames(QStringLiteral("CODIGO"));
    clone.FieldByName(QStringLiteral("CODIGO")).SetDisplayFormat(QStringLiteral("000000"));  // its own fields
    clone.FieldByName(QStringLiteral("PRECO")).SetDisplayFormat(QStringLiteral(",0.00"));
    clone.FieldByName(QStringLiteral("ATIVO")).SetVisible(false);
    Fonte.SetDataSet(&clone);
    EXPECT_EQ(Linhas(), QStringLiteral("000007|ARRUELA|0,35;000015|PARAFUSO|12,50;000022|PORCA|1,10"));
    Produtos.Edit();  // a change through the other cursor reaches this grid
    Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    Produtos.Post();
    EXPECT_EQ(Linha(1), QStringLiteral("000015|PREGO|12,50"));
    Fonte.SetDataSet(nullptr);
    EXPECT_EQ(Modelo.rowCount(), 0);
    EXPECT_EQ(queixas.Queixas, QStringList());
}

// The model keeps each column's field between cells: a dataset rebuilt with
// other fields, whether its controls were enabled or not, shows the new ones.
TEST_F(TModeloTest, ColumnsFindTheFieldsOfARebuiltDataSet) {
    Modelo.Columns().Add(QStringLiteral("NOME"));
    Modelo.Columns().Add(QStringLiteral("PRECO"));
    Modelo.Columns().Add(QStringLiteral("CODIGO"));
    EXPECT_EQ(Linha(0), QStringLiteral("PARAFUSO|12,50|000015"));
    for (bool desligados : {false, true}) {
        SCOPED_TRACE(desligados);
        if (desligados) Produtos.DisableControls();
        Produtos.Close();
        Produtos.FieldDefs().Clear();
        // Other order, PRECO now text, CODIGO gone.
        Produtos.FieldDefs().Add(QStringLiteral("PRECO"), ftString, 10);
        Produtos.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Produtos.CreateDataSet();
        Produtos.Append();
        const QString nome = desligados ? QStringLiteral("PINO") : QStringLiteral("PREGO");
        Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
        Produtos.FieldByName(QStringLiteral("PRECO")).SetAsString(QStringLiteral("CONSULTAR"));
        Produtos.Post();
        if (desligados) Produtos.EnableControls();
        EXPECT_EQ(Linhas(), nome + QStringLiteral("|CONSULTAR|"));
    }
}

// Columns built or restored inside an update reach the grid once, at the
// outermost end: as a reset when any change was of the layout, as a header
// change when only properties changed, not at all when nothing did; the
// model then shows the columns as they ended.
TEST_F(TModeloTest, ColumnChangesInsideAnUpdateArriveOnceAtItsEnd) {
    struct {
        const char* Caso;
        bool ComNome;  // starts with a column NOME
        std::function<void(TColumns&)> Mudar;
        int Resets, Cabecalhos;
        const char* Titulos;
    } const casos[] = {
        {"columns added, captioned, one hidden", false,
         [](TColumns& C) {
             C.Add(QStringLiteral("NOME"), QStringLiteral("Descrição"));
             C.Add(QStringLiteral("PRECO")).Title().SetCaption(QStringLiteral("Preço"));
             C.Add(QStringLiteral("CODIGO")).SetVisible(false);
         },
         1, 0, "Descrição|Preço"},
        {"nested: only the outer end tells", false,
         [](TColumns& C) {
             C.BeginUpdate();
             C.Add(QStringLiteral("CODIGO"));
             C.EndUpdate();
             C.Add(QStringLiteral("NOME"));
         },
         1, 0, "CODIGO|NOME"},
        {"captions and widths only", true,
         [](TColumns& C) {
             C[0].Title().SetCaption(QStringLiteral("Produto"));
             C[0].SetWidth(120);
         },
         0, 1, "Produto"},
        {"nothing changed", true, [](TColumns&) {}, 0, 0, "NOME"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TQueixasDoTestador queixas;
        TDataSetModel modelo;
        modelo.SetDataSource(&Fonte);
        if (c.ComNome) modelo.Columns().Add(QStringLiteral("NOME"));
        QAbstractItemModelTester testador(&modelo, QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy resets(&modelo, &QAbstractItemModel::modelReset);
        QSignalSpy cabecalhos(&modelo, &QAbstractItemModel::headerDataChanged);
        {
            const TColumnsUpdate umaVez(modelo.Columns());
            c.Mudar(modelo.Columns());
            EXPECT_EQ(resets.count() + cabecalhos.count(), 0) << "told before the end";
        }
        EXPECT_EQ(resets.count(), c.Resets);
        EXPECT_EQ(cabecalhos.count(), c.Cabecalhos);
        QStringList titulos;
        for (int i = 0; i < modelo.columnCount(); ++i) titulos << modelo.headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(titulos.join(u'|'), QString::fromUtf8(c.Titulos));
        EXPECT_EQ(queixas.Queixas, QStringList());
    }
}

}  // namespace tst_DataSetModel_impl
