#include <gtest/gtest.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include "DBGrids.h"

#include <DBClient.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace tst_DBGrids_impl {

class TDBGridTest : public ::testing::Test {
protected:
    TDBGridTest() {
        Produtos.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        Produtos.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Produtos.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
        Produtos.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        Produtos.CreateDataSet();
        Inserir(15, "PARAFUSO", "12,50", "T");
        Inserir(7, "ARRUELA", "0,35", "F");
        Inserir(22, "PORCA", "1,10", "T");
        Produtos.First();
        Fonte.SetDataSet(&Produtos);
        Grade.SetDataSource(&Fonte);
        Grade.resize(500, 200);
    }
    void Inserir(int Codigo, const char* Nome, const char* Preco, const char* Ativo) {
        Produtos.Append();
        Produtos.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(Codigo);
        Produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(Nome));
        Produtos.FieldByName(QStringLiteral("PRECO")).SetAsString(QString::fromLatin1(Preco));
        Produtos.FieldByName(QStringLiteral("ATIVO")).SetAsString(QString::fromLatin1(Ativo));
        Produtos.Post();
    }
    QString Nome() const { return Produtos.FieldByName(QStringLiteral("NOME")).AsString(); }
    void Ativar() {
        ASSERT_TRUE(QdTeste::Ativar(&Grade));
        Grade.setFocus();
    }
    QPoint Celula(int Linha, int Coluna) { return Grade.visualRect(Grade.Model().index(Linha, Coluna)).center(); }
    QString Colunas() {
        QStringList r;
        for (int i = 0; i < Grade.Columns().Count(); ++i) {
            const TColumn& c = Grade.Columns()[i];
            r << QStringLiteral("%1:%2:%3:%4%5%6")
                     .arg(c.FieldName(), c.Title().Caption())
                     .arg(c.Width())
                     .arg(c.Visible() ? QStringLiteral("v") : QStringLiteral("-"),
                          c.ReadOnly() ? QStringLiteral(":ro") : QString(),
                          c.ValueChecked().isEmpty() ? QString() : QStringLiteral(":check"));
        }
        return r.join(u'|');
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TClientDataSet Produtos;
    TDataSource Fonte;
    TDBGrid Grade{nullptr, QStringLiteral("dbgProdutos")};
};

// A grid whose drags are recorded instead of run: what a drop target would
// receive, and the rows selected when the drag began.
class TGradeArrastada : public TDBGrid {
public:
    using TDBGrid::TDBGrid;
    struct TArrasto {
        QString Dados;
        int Selecionadas;
        QObject* Origem;
    };
    QList<TArrasto> Arrastos;

protected:
    Qt::DropAction ExecutarArrasto(QDrag& Drag) override {
        Arrastos << TArrasto{QString::fromUtf8(Drag.mimeData()->data(DragMimeType())), SelectedRows().Count(),
                             Drag.source()};
        return Qt::IgnoreAction;
    }
};

// The grid paints its plain cells of text itself; the user must see what the
// style draws. A window with a line edit (the grid with and without focus)
// and a grid of the cell cases: alignments, a text too long for its column,
// an empty text, NULL fields, money and dates, accents, rows coloured by the
// screen.
class TDBGridPinturaTest : public ::testing::Test {
protected:
    TDBGridPinturaTest() {
        Itens.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 60);
        Itens.FieldDefs().Add(QStringLiteral("VALOR"), ftBCD, 2);
        Itens.FieldDefs().Add(QStringLiteral("EMISSAO"), ftDate);
        Itens.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
        Itens.FieldDefs().Add(QStringLiteral("OBS"), ftString, 20);
        Itens.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        Itens.CreateDataSet();
        Itens.FieldByName(QStringLiteral("VALOR")).SetCurrency(true);
        Inserir("PARAFUSO SEXTAVADO", "1234,56", "13/12/2026", "SP");
        Inserir("ARRUELA LISA DE ACO INOXIDAVEL PARA CHAPAS GROSSAS", "0,35", "01/02/2027", "RJ");
        Inserir("", nullptr, nullptr, "");
        Inserir("PORCA", "-98765,40", "31/12/2026", "MG");
        Inserir("PINO ELÁSTICO Nº 5 – AÇO", "7,00", "15/06/2026", "PR");
        Itens.First();
        Fonte.SetDataSet(&Itens);
        Grade->SetDataSource(&Fonte);
        Grade->Columns().Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).SetWidth(150);
        Grade->Columns().Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(95);
        Grade->Columns().Add(QStringLiteral("EMISSAO"), QStringLiteral("Emissão")).SetAlignment(Qt::AlignHCenter);
        Grade->Columns().Add(QStringLiteral("UF"), QStringLiteral("UF")).SetAlignment(Qt::AlignRight);
        Grade->Columns().Add(QStringLiteral("OBS"), QStringLiteral("Observação"));
        // A check column stays the style's, beside the grid's own cells.
        TColumn& ativo = Grade->Columns().Add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
        ativo.SetValueChecked(QStringLiteral("T"));
        ativo.SetValueUnchecked(QStringLiteral("F"));
        // The screens' colouring: one row in its own colours and bold, one
        // in italic, the empty row's value column shaded.
        Grade->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
            const QString nome = Itens.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            if (nome.startsWith(QLatin1String("ARRUELA"))) {
                Estilo.Foreground = QColor(0, 0, 160);
                Estilo.Background = QColor(255, 255, 180);
                Estilo.Bold = true;
            } else if (nome == QLatin1String("PORCA")) {
                Estilo.Foreground = Qt::red;
                Estilo.Italic = true;
            } else if (nome.isEmpty() && Coluna.FieldName() == QLatin1String("VALOR")) {
                Estilo.Background = QColor(220, 220, 220);
            }
        };
        auto* layout = new QVBoxLayout(&Janela);
        layout->addWidget(Campo);
        layout->addWidget(Grade);
        Janela.resize(760, 220);
    }
    void Inserir(const char* Descricao, const char* Valor, const char* Emissao, const char* Uf) {
        Itens.Append();
        Itens.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(Descricao));
        if (Valor) Itens.FieldByName(QStringLiteral("VALOR")).SetAsString(QString::fromLatin1(Valor));
        if (Emissao) Itens.FieldByName(QStringLiteral("EMISSAO")).SetAsString(QString::fromLatin1(Emissao));
        Itens.FieldByName(QStringLiteral("UF")).SetAsString(QString::fromLatin1(Uf));
        Itens.FieldByName(QStringLiteral("ATIVO")).SetAsString(Valor ? QStringLiteral("T") : QStringLiteral("F"));
        Itens.Post();
    }
    // The whole viewport, or only Parte of it as a repaint of a few cells paints it.
    QImage Pintar(bool Direta, const QRect& Parte = QRect(QPoint(0, 0), QSize(-1, -1))) {
        Grade->SetPinturaDireta(Direta);
        return Grade->viewport()->grab(Parte).toImage();
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TClientDataSet Itens;
    TDataSource Fonte;
    QWidget Janela;
    QLineEdit* Campo = new QLineEdit(&Janela);
    TDBGrid* Grade = new TDBGrid(&Janela, QStringLiteral("dbgItens"));
};

TEST_F(TDBGridPinturaTest, PlainCellsLookAsTheStyleDrawsThem) {
    ASSERT_TRUE(QdTeste::Ativar(&Janela));
    // The grid's own painting holds for the style the program runs with.
    ASSERT_STREQ(Grade->style()->metaObject()->className(), "QFusionStyle");
    ASSERT_EQ(Grade->Model().index(0, 1).data().toString(), QStringLiteral("R$ 1.234,56"));
    ASSERT_EQ(Grade->Model().index(0, 2).data().toString(), QStringLiteral("13/12/2026"));
    ASSERT_TRUE(Grade->Model().index(2, 1).data().toString().isEmpty());
    struct TCaso {
        const char* Nome;
        std::function<void()> Preparar;
        QRect Parte = QRect(QPoint(0, 0), QSize(-1, -1));
    };
    const std::vector<TCaso> casos = {
        {"the first row current, the grid without focus", [&] { Campo->setFocus(); }},
        {"a cell with the focus frame", [&] { Grade->setFocus(); }},
        {"the coloured row current and selected", [&] {
             Itens.SetRecNo(2);
             Campo->setFocus();
         }},
        {"whole rows selected, the grid with focus", [&] {
             Grade->SetOptions(Grade->Options() | dgRowSelect);
             Itens.SetRecNo(4);
             Grade->setFocus();
         }},
        {"whole rows selected, the grid without focus", [&] { Campo->setFocus(); }},
        {"the grid disabled", [&] { Grade->setEnabled(false); }},
        {"a narrow column and a wide one", [&] {
             Grade->setEnabled(true);
             Grade->Columns()[0].SetWidth(40);
             Grade->Columns()[1].SetWidth(260);
         }},
        // The grid's lines where the view would draw them: only over the
        // repainted part, never over a hidden column, moved with the scroll.
        {"a repaint of a few cells", [] {}, QRect(30, 10, 240, 30)},
        {"a hidden column", [&] { Grade->setColumnHidden(2, true); }},
        {"scrolled right and down", [&] {
             Grade->setColumnHidden(2, false);
             Janela.resize(360, 110);
             QApplication::processEvents();
             Grade->horizontalScrollBar()->setValue(Grade->horizontalScrollBar()->maximum());
             Grade->verticalScrollBar()->setValue(Grade->verticalScrollBar()->maximum());
             EXPECT_GT(Grade->horizontalScrollBar()->value(), 0);
             EXPECT_GT(Grade->verticalScrollBar()->value(), 0);
         }},
        {"right to left", [&] { Grade->setLayoutDirection(Qt::RightToLeft); }},
    };
    for (const TCaso& caso : casos) {
        caso.Preparar();
        QApplication::processEvents();
        const QImage direta = Pintar(true, caso.Parte), estilo = Pintar(false, caso.Parte);
        ASSERT_EQ(direta.size(), estilo.size()) << caso.Nome;
        int diferentes = 0;
        QPoint primeiro;
        for (int y = 0; y < direta.height(); ++y)
            for (int x = 0; x < direta.width(); ++x)
                if (direta.pixel(x, y) != estilo.pixel(x, y) && diferentes++ == 0) primeiro = QPoint(x, y);
        EXPECT_EQ(diferentes, 0) << caso.Nome << ": first at " << primeiro.x() << "," << primeiro.y();
    }
}

class TDBGridArrastoTest : public TDBGridTest {
protected:
    TDBGridArrastoTest() {
        Arrastavel.SetDataSource(&Fonte);
        Arrastavel.resize(500, 200);
        Arrastavel.SetOptions(Arrastavel.Options() | dgMultiSelect | dgRowSelect);
    }
    QPoint Linha(int L) { return Arrastavel.visualRect(Arrastavel.Model().index(L, 1)).center(); }
    // The pointer moved to Ponto with the left button held.
    void Mover(const QPoint& Ponto) {
        QMouseEvent ev(QEvent::MouseMove, Ponto, Arrastavel.viewport()->mapToGlobal(Ponto), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Arrastavel.viewport(), &ev);
    }
    TGradeArrastada Arrastavel{nullptr, QStringLiteral("dbgArrastavel")};
};

TEST_F(TDBGridTest, CurrentRowFollowsRecNoBothWays) {
    Ativar();
    Produtos.SetRecNo(3);
    EXPECT_EQ(Grade.currentIndex().row(), 2);

    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(0, 1));
    EXPECT_EQ(Produtos.RecNo(), 1);
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.RecNo(), 2);
    EXPECT_EQ(Nome(), QStringLiteral("ARRUELA"));
}

TEST_F(TDBGridTest, EditingACellThenMovingPostsTheRow) {
    Ativar();
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(0, 1));
    QTest::keyClicks(&Grade, "P");  // opens the cell editor with the key
    QTest::keyClicks(QApplication::focusWidget(), "REGO");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Enter commits later, from the event loop
    EXPECT_EQ(Produtos.State(), dsEdit);
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Produtos.RecNo(), 2);
    Produtos.First();
    EXPECT_EQ(Nome(), QStringLiteral("PREGO"));
}

TEST_F(TDBGridTest, PostErrorIsShownAndKeepsTheGridOnTheRow) {
    Produtos.BeforePost = [](TDataSet&) { throw Exception(QStringLiteral("Preço inválido")); };
    Ativar();
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(0, 1));
    QTest::keyClicks(&Grade, "X");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Produtos.State(), dsEdit);

    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Preço inválido"));
    EXPECT_EQ(Produtos.State(), dsEdit);
    EXPECT_EQ(Produtos.RecNo(), 1);
    EXPECT_EQ(Grade.currentIndex().row(), 0);

    QTest::keyClick(&Grade, Qt::Key_Escape);  // cancels the row, as DBGrid did
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Nome(), QStringLiteral("PARAFUSO"));
}

// A new row the dataset refused, then cancelled with Esc: the row leaves
// the grid without a second post, which a check that lets it through the
// second time (a question answered Yes) would have stored.
TEST_F(TDBGridTest, ACancelledRefusedNewRowIsNotPostedAgain) {
    int tentativas = 0;
    Produtos.BeforePost = [&](TDataSet&) {
        if (++tentativas == 1) throw Exception(QStringLiteral("Código inválido"));
    };
    Ativar();
    Produtos.Append();
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(3, 1));
    QTest::keyClicks(&Grade, "X");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Produtos.State(), dsInsert);

    QTest::keyClick(&Grade, Qt::Key_Up);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Código inválido"));
    ASSERT_EQ(Produtos.State(), dsInsert);

    QTest::keyClick(&Grade, Qt::Key_Escape);
    EXPECT_EQ(tentativas, 1);
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Produtos.RecordCount(), 3);
    EXPECT_EQ(Grade.Model().rowCount(), 3);
    EXPECT_EQ(Grade.currentIndex().row(), Produtos.RecNo() - 1);
}

TEST_F(TDBGridTest, TitleClickHandsTheColumnAndTheMarkerStays) {
    QString clicada;
    Grade.OnTitleClick = [&](TColumn& Coluna) {
        clicada = Coluna.FieldName();
        Grade.SetSortMarker(Coluna, smDown);
    };
    Ativar();
    QHeaderView* titulos = Grade.horizontalHeader();
    const QPoint ponto(titulos->sectionViewportPosition(1) + titulos->sectionSize(1) / 2, titulos->height() / 2);
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(clicada, QStringLiteral("NOME"));
    EXPECT_EQ(titulos->sortIndicatorSection(), 1);
    EXPECT_EQ(titulos->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(Grade.SortMarker(*Grade.ColumnOf(1)), smDown);
    EXPECT_EQ(Grade.SortMarker(*Grade.ColumnOf(0)), smNone);
}

// The titles' height is kept across the opens of the dataset; what it is
// measured from must still change it.
TEST_F(TDBGridTest, TitleHeightFollowsTitlesAndFontAcrossReopens) {
    Ativar();
    QHeaderView* titulos = Grade.horizontalHeader();
    const int uma = titulos->sizeHint().height();
    const auto titulo = [&](const QString& Texto) {
        Grade.Columns().Clear();
        Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        Grade.Columns().Add(QStringLiteral("NOME"), Texto);
    };
    const struct {
        const char* Caso;
        std::function<void()> Mudar;
        int Altura;  // -1 taller than one line, 0 the same as one line
    } passos[] = {
        {"source detached and back", [&] { Fonte.SetDataSet(nullptr); Fonte.SetDataSet(&Produtos); }, 0},
        {"two-line title", [&] { titulo(QStringLiteral("Nome\ncompleto")); }, -1},
        {"one line again", [&] { titulo(QStringLiteral("Nome")); }, 0},
        {"bigger font", [&] { Grade.setFont(QFont(QStringLiteral("Tahoma"), 16)); }, -1},
        {"font back", [&] { Grade.setFont(QFont(QStringLiteral("Tahoma"), 8)); }, 0},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Caso);
        p.Mudar();
        if (p.Altura == 0) {
            EXPECT_EQ(titulos->sizeHint().height(), uma);
        }
        else
            EXPECT_GT(titulos->sizeHint().height(), uma);
    }
}

// A column sized from its title keeps that width across the opens of the
// dataset, and a grid with another font, or with titles on two lines, sizes
// the same title for itself.
TEST_F(TDBGridTest, TitleWidthFollowsTheTitleFontAndLinesAcrossReopens) {
    const QString titulo = QStringLiteral("Descrição completa do produto vendido");
    Grade.Columns().Add(QStringLiteral("CODIGO"), titulo);
    Ativar();
    const int oito = Grade.columnWidth(0);
    EXPECT_GE(oito, Grade.fontMetrics().horizontalAdvance(titulo));
    Fonte.SetDataSet(nullptr);
    Fonte.SetDataSet(&Produtos);
    EXPECT_EQ(Grade.columnWidth(0), oito);
    TDBGrid maior;
    maior.setFont(QFont(QStringLiteral("Tahoma"), 16));
    maior.Columns().Add(QStringLiteral("CODIGO"), titulo);
    maior.SetDataSource(&Fonte);
    EXPECT_GE(maior.columnWidth(0), maior.fontMetrics().horizontalAdvance(titulo));
    EXPECT_GT(maior.columnWidth(0), oito);
    Grade.SetTitleLines(2);
    EXPECT_LT(Grade.columnWidth(0), oito);
}

TEST_F(TDBGridTest, SelectedRowsKeepSelectionOrderAcrossSorting) {
    Grade.SetOptions(Grade.Options() | dgMultiSelect);
    Ativar();
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(2, 0));                   // PORCA
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, Qt::ControlModifier, Celula(0, 0));  // PARAFUSO
    ASSERT_EQ(Grade.SelectedRows().Count(), 2);
    EXPECT_TRUE(Grade.SelectedRows().CurrentRowSelected());

    Produtos.SetIndexFieldNames(QStringLiteral("NOME"));  // ARRUELA, PARAFUSO, PORCA
    QStringList nomes;
    for (int i = 0; i < Grade.SelectedRows().Count(); ++i) {
        Produtos.GotoBookmark(Grade.SelectedRows()[i]);
        nomes << Nome();
    }
    EXPECT_EQ(nomes, QStringList({QStringLiteral("PORCA"), QStringLiteral("PARAFUSO")}));
    EXPECT_FALSE(Grade.selectionModel()->isRowSelected(0, QModelIndex()));
    EXPECT_TRUE(Grade.selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_TRUE(Grade.selectionModel()->isRowSelected(2, QModelIndex()));

    Produtos.First();  // ARRUELA
    EXPECT_FALSE(Grade.SelectedRows().CurrentRowSelected());
    Grade.SelectedRows().SetCurrentRowSelected(true);
    EXPECT_EQ(Grade.SelectedRows().Count(), 3);
    EXPECT_TRUE(Grade.selectionModel()->isRowSelected(0, QModelIndex()));
    Grade.SelectedRows().Clear();
    EXPECT_FALSE(Grade.selectionModel()->hasSelection());
}

TEST_F(TDBGridTest, CellStyleRunsOnThePaintedRowWithItsColumn) {
    Grade.OnGetCellStyle = [&](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Produtos.FieldByName(QStringLiteral("ATIVO")).AsString() == QStringLiteral("F") &&
            Coluna.FieldName() == QStringLiteral("NOME"))
            Estilo.Foreground = Qt::red;
    };
    const QModelIndex arruela = Grade.Model().index(1, 1), parafuso = Grade.Model().index(0, 1);
    EXPECT_EQ(arruela.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(parafuso.data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(Grade.Model().index(1, 0).data(Qt::ForegroundRole).isValid());
}

// A row coloured in the grid's own text colour looks as an uncoloured one
// (the view is not handed that colour for every cell it paints); another
// colour, or the grid disabled, still shows.
TEST_F(TDBGridTest, RowsColouredInTheGridsTextColourPaintAsUncoloured) {
    Ativar();
    Grade.resize(400, 200);
    const auto pintar = [&] {
        Grade.viewport()->update();
        return Grade.viewport()->grab().toImage();
    };
    const QImage semCor = pintar();
    QColor cor;
    Grade.OnGetCellStyle = [&](int, TColumn&, TCellStyle& Estilo) { Estilo.Foreground = cor; };
    cor = Grade.palette().color(QPalette::Text);
    EXPECT_FALSE(Grade.Model().index(1, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(pintar(), semCor);
    cor = Qt::red;
    EXPECT_EQ(Grade.Model().index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_NE(pintar(), semCor);
    cor = Grade.palette().color(QPalette::Text);
    Grade.setEnabled(false);
    EXPECT_EQ(Grade.Model().index(1, 1).data(Qt::ForegroundRole).value<QColor>(), cor);
}

TEST_F(TDBGridTest, SpaceTogglesACheckColumn) {
    Grade.Columns().Add(QStringLiteral("NOME"));
    TColumn& ativo = Grade.Columns().Add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
    ativo.SetValueChecked(QStringLiteral("T"));
    ativo.SetValueUnchecked(QStringLiteral("F"));
    Ativar();
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(1, 0));
    Grade.setCurrentIndex(Grade.Model().index(1, 1));
    QTest::keyClick(&Grade, Qt::Key_Space);
    QTest::keyClick(&Grade, Qt::Key_Up);
    EXPECT_EQ(Produtos.State(), dsBrowse);
    Produtos.SetRecNo(2);
    EXPECT_EQ(Produtos.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("T"));
}

TEST_F(TDBGridTest, ColumnLayoutComesBackFromItsFile) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("ConProdutos.col"));
    Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código")).SetWidth(50);
    Grade.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Descrição")).SetWidth(200);
    Grade.Columns().Add(QStringLiteral("PRECO"), QStringLiteral("Preço")).SetVisible(false);
    Grade.SaveColumnsToFile(arquivo);

    // The screen of a later version: a check column added, the code's order and titles.
    Grade.Columns().Clear();
    Grade.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Nome"));
    Grade.Columns().Add(QStringLiteral("PRECO"), QStringLiteral("Preço")).SetReadOnly(true);
    TColumn& ativo = Grade.Columns().Add(QStringLiteral("ATIVO"), QStringLiteral("Ativo"));
    ativo.SetValueChecked(QStringLiteral("T"));
    Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Cód."));
    Grade.LoadColumnsFromFile(arquivo);

    EXPECT_EQ(Colunas(), QStringLiteral("CODIGO:Código:50:v|NOME:Descrição:200:v|PRECO:Preço:-1:-:ro|"
                                        "ATIVO:Ativo:-1:v:check"));
    EXPECT_EQ(Grade.columnWidth(1), 200);
    EXPECT_EQ(Grade.Model().columnCount(), 3);

    Grade.LoadColumnsFromFile(pasta.Arquivo(QStringLiteral("Nenhum.col")));  // no file: nothing changes
    EXPECT_EQ(Grade.Columns().Count(), 4);
}


// The rows selected with Ctrl travel together: pressing one of them keeps the
// selection, and the drag starts only past the threshold.
TEST_F(TDBGridArrastoTest, AutomaticDragStartsPastTheThresholdWithTheSelectedRows) {
    Arrastavel.SetDragMode(dmAutomatic);
    Arrastavel.SetDragThreshold(5);
    ASSERT_TRUE(QdTeste::Ativar(&Arrastavel));
    QTest::mouseClick(Arrastavel.viewport(), Qt::LeftButton, {}, Linha(2));
    QTest::mouseClick(Arrastavel.viewport(), Qt::LeftButton, Qt::ControlModifier, Linha(0));
    ASSERT_EQ(Arrastavel.SelectedRows().Count(), 2);

    const QPoint inicio = Linha(0);
    QTest::mousePress(Arrastavel.viewport(), Qt::LeftButton, {}, inicio);
    Mover(inicio + QPoint(4, 0));
    EXPECT_TRUE(Arrastavel.Arrastos.isEmpty());
    Mover(inicio + QPoint(5, 0));
    Mover(inicio + QPoint(9, 0));
    QTest::mouseRelease(Arrastavel.viewport(), Qt::LeftButton, {}, inicio + QPoint(9, 0));
    ASSERT_EQ(Arrastavel.Arrastos.size(), 1);
    EXPECT_EQ(Arrastavel.Arrastos[0].Dados, QStringLiteral("dbgArrastavel"));
    EXPECT_EQ(Arrastavel.Arrastos[0].Selecionadas, 2);
    EXPECT_EQ(Arrastavel.Arrastos[0].Origem, &Arrastavel);
}

TEST_F(TDBGridArrastoTest, ManualModeNeverStartsADrag) {
    ASSERT_TRUE(QdTeste::Ativar(&Arrastavel));
    const QPoint inicio = Linha(0);
    QTest::mousePress(Arrastavel.viewport(), Qt::LeftButton, {}, inicio);
    Mover(inicio + QPoint(40, 0));
    QTest::mouseRelease(Arrastavel.viewport(), Qt::LeftButton, {}, inicio + QPoint(40, 0));
    EXPECT_TRUE(Arrastavel.Arrastos.isEmpty());
}

// A new row typed at the end of the list: Down saves it there (the totals a
// screen keeps from its lines count it), a refused save keeps it typed.
TEST_F(TDBGridTest, DownOnATypedNewLastRowPostsIt) {
    Ativar();
    Produtos.Last();
    QTest::keyClick(&Grade, Qt::Key_Down);
    ASSERT_EQ(Produtos.State(), dsInsert);
    QTest::mouseClick(Grade.viewport(), Qt::LeftButton, {}, Celula(3, 1));
    QTest::keyClicks(&Grade, "P");
    QTest::keyClicks(QApplication::focusWidget(), "INO");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Produtos.State(), dsInsert);

    Produtos.BeforePost = [](TDataSet&) { throw Exception(QString::fromUtf8("Informe o código")); };
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Informe o código"));
    EXPECT_EQ(Produtos.State(), dsInsert);
    EXPECT_EQ(Nome(), QStringLiteral("PINO"));

    Produtos.BeforePost = nullptr;
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Produtos.RecordCount(), 4);
    EXPECT_EQ(Nome(), QStringLiteral("PINO"));
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsInsert);
}

// As DBGrid did: Insert opens a new row, Down past the last row appends one
// (once: an untouched new row stays the only one), an empty list gets its
// first row from Down; a read-only grid adds none.
TEST_F(TDBGridTest, InsertAndDownPastTheLastRowOpenANewRow) {
    Ativar();
    Produtos.Last();
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsInsert);
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsInsert);
    QTest::keyClicks(&Grade, "9");  // the code typed into the new row
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(&Grade, Qt::Key_Escape);
    EXPECT_EQ(Produtos.RecordCount(), 3);

    Produtos.First();
    QTest::keyClick(&Grade, Qt::Key_Insert);
    EXPECT_EQ(Produtos.State(), dsInsert);
    QTest::keyClick(&Grade, Qt::Key_Escape);

    while (!Produtos.IsEmpty()) Produtos.Delete();
    QTest::keyClick(&Grade, Qt::Key_Down);
    EXPECT_EQ(Produtos.State(), dsInsert);
    Produtos.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1);
    Produtos.Post();
    EXPECT_EQ(Produtos.RecordCount(), 1);

    Grade.SetReadOnly(true);
    QTest::keyClick(&Grade, Qt::Key_Down);
    QTest::keyClick(&Grade, Qt::Key_Insert);
    EXPECT_EQ(Produtos.State(), dsBrowse);
    EXPECT_EQ(Produtos.RecordCount(), 1);
}

// The bands and footers read against the cells the view lays out.
class TDBGridFaixasTest : public TDBGridTest {
protected:
    TDBGridFaixasTest() {
        Codigo = &Grade.Columns().Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        Codigo->SetWidth(60);
        Codigo->SetFaixa(QStringLiteral("Produto"));
        Grade.Columns().Add(QStringLiteral("NOME"), QStringLiteral("Nome")).SetWidth(150);
        Grade.Columns()[1].SetFaixa(QStringLiteral("Produto"));
        Preco = &Grade.Columns().Add(QStringLiteral("PRECO"), QStringLiteral("Preço"));
        Preco->SetWidth(80);
        Preco->SetFaixa(QStringLiteral("Venda"));
        Grade.Columns().Add(QStringLiteral("ATIVO"), QStringLiteral("Ativo")).SetWidth(40);
    }
    // The bands as painted: caption and horizontal extent in the grid.
    QString Faixas() {
        QStringList r;
        for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas())
            r << QStringLiteral("%1:%2-%3").arg(t.Titulo).arg(t.Retangulo.left()).arg(t.Retangulo.right());
        return r.join(u'|');
    }
    // A band worked out from the cells the view shows in its first row (each
    // cell with the grid line on its right).
    QString Trecho(const QString& Titulo, int Primeira, int Ultima) {
        const int x = Grade.viewport()->x();
        const QRect a = Grade.visualRect(Grade.Model().index(0, Primeira));
        const QRect b = Grade.visualRect(Grade.Model().index(0, Ultima));
        return QStringLiteral("%1:%2-%3").arg(Titulo).arg(x + a.left()).arg(x + b.right() + 1);
    }
    TColumn* Codigo;
    TColumn* Preco;
};

TEST_F(TDBGridFaixasTest, BandsSpanTheirGroupsOverResizedHiddenMovedAndScrolledColumns) {
    Ativar();
    const QString inteira = Trecho(QStringLiteral("Produto"), 0, 1) + u'|' + Trecho(QStringLiteral("Venda"), 2, 2) +
                            u'|' + Trecho(QString(), 3, 3);
    EXPECT_EQ(Faixas(), inteira);
    // The strip lies over the titles, the titles over the rows.
    ASSERT_TRUE(Grade.findChild<QWidget*>(QStringLiteral("pnlFaixas"))->isVisible());
    EXPECT_LE(Grade.findChild<QWidget*>(QStringLiteral("pnlFaixas"))->geometry().bottom(),
              Grade.horizontalHeader()->geometry().top());
    EXPECT_FALSE(Grade.findChild<QWidget*>(QStringLiteral("pnlRodape"))->isVisible());

    // The user widens a column by its title.
    Grade.horizontalHeader()->resizeSection(1, 230);
    EXPECT_EQ(Grade.Columns()[1].Width(), 230);
    EXPECT_EQ(Faixas(), Trecho(QStringLiteral("Produto"), 0, 1) + u'|' + Trecho(QStringLiteral("Venda"), 2, 2) + u'|' +
                            Trecho(QString(), 3, 3));

    Grade.Columns()[1].SetVisible(false);
    EXPECT_EQ(Faixas(), Trecho(QStringLiteral("Produto"), 0, 0) + u'|' + Trecho(QStringLiteral("Venda"), 1, 1) + u'|' +
                            Trecho(QString(), 2, 2));
    Grade.Columns()[1].SetVisible(true);

    // A layout saved with the price between code and name: the group splits
    // around it, and the columns keep the groups the screen gave them.
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("Produtos.col"));
    {
        TDBGrid outra{nullptr, QStringLiteral("dbgOutra")};
        outra.Columns().Add(QStringLiteral("CODIGO"));
        outra.Columns().Add(QStringLiteral("PRECO"));
        outra.Columns().Add(QStringLiteral("NOME"));
        outra.Columns().Add(QStringLiteral("ATIVO"));
        outra.SaveColumnsToFile(arquivo);
    }
    Grade.Columns()[Grade.Columns().IndexOf(QStringLiteral("PRECO"))].Title().SetHint(QStringLiteral("Preço de venda"));
    Grade.LoadColumnsFromFile(arquivo);
    ASSERT_EQ(Grade.Columns()[1].FieldName(), QStringLiteral("PRECO"));
    EXPECT_EQ(Grade.Columns()[1].Title().Hint(), QStringLiteral("Preço de venda")) << "the screen's hint stays";
    EXPECT_EQ(Faixas(), Trecho(QStringLiteral("Produto"), 0, 0) + u'|' + Trecho(QStringLiteral("Venda"), 1, 1) + u'|' +
                            Trecho(QStringLiteral("Produto"), 2, 2) + u'|' + Trecho(QString(), 3, 3));

    // Narrow and scrolled to the right: the bands move with the cells.
    Grade.resize(180, 200);
    QApplication::processEvents();
    Grade.horizontalScrollBar()->setValue(Grade.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(Grade.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Faixas(), Trecho(QStringLiteral("Produto"), 0, 0) + u'|' + Trecho(QStringLiteral("Venda"), 1, 1) + u'|' +
                            Trecho(QStringLiteral("Produto"), 2, 2) + u'|' + Trecho(QString(), 3, 3));
}

// A title dragged elsewhere moves its column in Columns (as DBGrid moved
// it): the header then stands in Columns' order, so the bands, the saved
// layout and whatever reads Columns (listing, export) see what the user sees.
TEST_F(TDBGridFaixasTest, ATitleDraggedElsewhereMovesItsColumn) {
    Grade.Columns()[1].SetVisible(false);  // NOME, between the code and the price
    Ativar();
    QHeaderView* cab = Grade.horizontalHeader();
    EXPECT_TRUE(cab->sectionsMovable());
    const auto ordem = [this] {
        QStringList r;
        for (int i = 0; i < Grade.Columns().Count(); ++i) r << Grade.Columns()[i].FieldName();
        return r.join(u',');
    };
    const auto naOrdem = [cab] {
        for (int l = 0; l < cab->count(); ++l)
            if (cab->visualIndex(l) != l) return false;
        return true;
    };
    const struct {
        int De, Para;  // as the user sees them: CODIGO, PRECO, ATIVO at first
        const char* Ordem;
    } arrastos[] = {
        {1, 0, "PRECO,CODIGO,NOME,ATIVO"},
        {2, 0, "ATIVO,PRECO,CODIGO,NOME"},
        {0, 2, "PRECO,CODIGO,ATIVO,NOME"},  // right: after the column it lands on
    };
    for (const auto& a : arrastos) {
        SCOPED_TRACE(a.Ordem);
        cab->moveSection(a.De, a.Para);
        EXPECT_EQ(ordem(), QLatin1String(a.Ordem));
        EXPECT_TRUE(naOrdem());
    }
    EXPECT_EQ(Grade.Model().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Preço"));
    EXPECT_EQ(Faixas(), Trecho(QStringLiteral("Venda"), 0, 0) + u'|' + Trecho(QStringLiteral("Produto"), 1, 1) + u'|' +
                            Trecho(QString(), 2, 2));
    EXPECT_EQ(Grade.Columns()[0].Width(), 80) << "the width goes with its column";

    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("Produtos.col"));
    Grade.SaveColumnsToFile(arquivo);
    TDBGrid outra{nullptr, QStringLiteral("dbgOutra")};
    for (const char* campo : {"CODIGO", "NOME", "PRECO", "ATIVO"}) outra.Columns().Add(QLatin1String(campo));
    outra.LoadColumnsFromFile(arquivo);
    QStringList lida;
    for (int i = 0; i < outra.Columns().Count(); ++i) lida << outra.Columns()[i].FieldName();
    EXPECT_EQ(lida.join(u','), QStringLiteral("PRECO,CODIGO,ATIVO,NOME"));

    // Without dgColumnResize the titles neither resize nor move.
    Grade.SetOptions(dgTitles | dgColLines | dgRowLines);
    EXPECT_FALSE(cab->sectionsMovable());
}

TEST_F(TDBGridFaixasTest, FooterSumIsCurrencyOfTheRowsShownThroughFiltersAndEdits) {
    Grade.Columns()[1].SetRodapeContagem(QStringLiteral("Qtde Reg.: %d"));
    Preco->SetRodapeSoma(QStringLiteral("%.2n"));
    Codigo->SetRodapeSoma();
    Grade.Columns()[3].SetRodapeTexto(QStringLiteral("Total"));
    Ativar();
    const auto moeda = [this] {
        const QVariant v = Grade.ValorRodape(*Preco);
        EXPECT_EQ(v.typeId(), qMetaTypeId<Currency>());
        return v.value<Currency>();
    };
    // 12,50 + 0,35 + 1,10
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,95")));
    EXPECT_EQ(Grade.TextoRodape(*Preco), QStringLiteral("13,95"));
    EXPECT_EQ(Grade.TextoRodape(Grade.Columns()[1]), QStringLiteral("Qtde Reg.: 3"));
    EXPECT_EQ(Grade.TextoRodape(*Codigo), QStringLiteral("44"));
    EXPECT_EQ(Grade.TextoRodape(Grade.Columns()[3]), QStringLiteral("Total"));

    Produtos.OnFilterRecord = [](TDataSet& D, bool& Aceitar) {
        Aceitar = D.FieldByName(QStringLiteral("ATIVO")).AsString() == QStringLiteral("T");
    };
    Produtos.SetFiltered(true);
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,60")));
    EXPECT_EQ(Grade.TextoRodape(Grade.Columns()[1]), QStringLiteral("Qtde Reg.: 2"));
    EXPECT_EQ(Grade.TextoRodape(*Codigo), QStringLiteral("37"));

    ASSERT_TRUE(Produtos.Locate(QStringLiteral("NOME"), QStringLiteral("PORCA")));
    Produtos.Edit();
    Produtos.FieldByName(QStringLiteral("PRECO")).SetAsString(QStringLiteral("2,25"));
    Produtos.Post();
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("14,75")));
    Inserir(3, "BUCHA", "0,01", "T");
    Inserir(4, "PINO", "9,99", "F");  // filtered out
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("14,76")));
    EXPECT_EQ(Grade.TextoRodape(Grade.Columns()[1]), QStringLiteral("Qtde Reg.: 3"));
    Produtos.SetFiltered(false);
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("25,10")));
    EXPECT_EQ(Grade.TextoRodape(*Preco), QStringLiteral("25,10"));

    // Painted under its own column, below the rows.
    QApplication::processEvents();
    const QRect celula = Grade.RetanguloRodape(*Preco);
    const QRect preco = Grade.visualRect(Grade.Model().index(0, 2));
    EXPECT_EQ(celula.left(), Grade.viewport()->x() + preco.left());
    EXPECT_EQ(celula.right(), Grade.viewport()->x() + preco.right() + 1);
    EXPECT_GE(celula.top(), Grade.viewport()->geometry().bottom());
    EXPECT_TRUE(Grade.findChild<QWidget*>(QStringLiteral("pnlRodape"))->isVisible());
}

// A sum keyed by a field counts each key once: the rows sharing a code
// (one product listed twice) add its price once, through a filter too.
TEST_F(TDBGridFaixasTest, FooterSumByKeyCountsEachKeyOnce) {
    Preco->SetRodapeSoma(QStringLiteral("%.2n"), QStringLiteral("CODIGO"));
    Ativar();
    const auto moeda = [this] { return Grade.ValorRodape(*Preco).value<Currency>(); };
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,95")));
    ASSERT_TRUE(Produtos.Locate(QStringLiteral("NOME"), QStringLiteral("PORCA")));
    const int codigo = Produtos.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    const QString preco = Produtos.FieldByName(QStringLiteral("PRECO")).AsString();
    Inserir(codigo, "PORCA", preco.toLatin1().constData(), "T");
    EXPECT_EQ(Grade.Model().rowCount(), 4);
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,95")));
    EXPECT_EQ(Grade.TextoRodape(*Preco), QStringLiteral("13,95"));
    Inserir(codigo + 100, "PORCA LARGA", preco.toLatin1().constData(), "T");
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,95")) + StrToCurr(preco));
    Produtos.OnFilterRecord = [](TDataSet& D, bool& Aceitar) {
        Aceitar = D.FieldByName(QStringLiteral("ATIVO")).AsString() == QStringLiteral("T");
    };
    Produtos.SetFiltered(true);
    EXPECT_EQ(moeda(), StrToCurr(QStringLiteral("13,60")) + StrToCurr(preco));
}

TEST_F(TDBGridFaixasTest, FooterOfATotalsQueryFollowsItsRow) {
    TClientDataSet totais;
    totais.FieldDefs().Add(QStringLiteral("TOTAL"), ftBCD, 2);
    totais.CreateDataSet();
    totais.Append();
    totais.FieldByName(QStringLiteral("TOTAL")).SetAsString(QStringLiteral("1234,5"));
    totais.Post();
    Preco->SetRodapeCampo(totais, QStringLiteral("TOTAL"), QStringLiteral("%12n"));
    Ativar();
    EXPECT_EQ(Grade.TextoRodape(*Preco), QStringLiteral("    1.234,50"));
    totais.Edit();
    totais.FieldByName(QStringLiteral("TOTAL")).SetAsString(QStringLiteral("7"));
    totais.Post();
    EXPECT_EQ(Grade.TextoRodape(*Preco), QStringLiteral("        7,00"));
    totais.Close();
    EXPECT_EQ(Grade.TextoRodape(*Preco), QString());
}

}  // namespace tst_DBGrids_impl
