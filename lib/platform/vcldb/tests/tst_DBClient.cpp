#include <DBClient.h>
#include <QdTesting.h>

#include <QThread>

namespace tst_DBClient_impl {

void CriarProdutos(TClientDataSet& Cds) {
    Cds.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger, 0, true);
    Cds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
    Cds.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD, 2);
    Cds.CreateDataSet();
}

void Inserir(TClientDataSet& Cds, int Codigo, const QString& Nome) {
    Cds.Append();
    Cds.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(Codigo);
    Cds.FieldByName(QStringLiteral("NOME")).SetAsString(Nome);
    Cds.Post();
}

// Three posted rows whose insertion was merged: the state after a provider load.
void CarregarTres(TClientDataSet& Cds) {
    CriarProdutos(Cds);
    Inserir(Cds, 15, QStringLiteral("PARAFUSO"));
    Inserir(Cds, 7, QStringLiteral("ARRUELA"));
    Inserir(Cds, 22, QStringLiteral("PORCA"));
    Cds.MergeChangeLog();
    Cds.First();
}

QString Linhas(TDataSet& Ds, const QString& Campo = QStringLiteral("NOME")) {
    QStringList rows;
    for (int r = 0; r < Ds.GridRowCount(); ++r) Ds.ReadGridRow(r, [&] { rows << Ds.FieldByName(Campo).AsString(); });
    return rows.join(u';');
}

// Every row of a packet as "Status:NOME", deleted rows included.
QString Estados(const QVariant& Data) {
    static const char* const Nomes[] = {"Unmodified", "Modified", "Inserted", "Deleted"};
    const TDataPacket p = TDataPacket::FromVariant(Data);
    QStringList out;
    for (int i = 0; i < p.RecordCount(); ++i)
        out << QString::fromLatin1(Nomes[p.Row(i).Status]) + u':' + p.Row(i).Values.value(1).toString();
    return out.join(u';');
}

template <class Fn>
QString MensagemDe(Fn&& F) {
    try {
        F();
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

// A provider that hands out a fixed packet and records what it was asked.
class TProvedorFalso : public TCustomProvider {
public:
    TDataPacket Pacote;
    QVariant ParametroVisto;
    int Aplicacoes = 0;
    TDataPacket GetData(const TParams& Params, const QString&) override {
        ParametroVisto = Params.Count() ? Params[0].Value() : QVariant();
        return Pacote;
    }
    int ApplyUpdates(TClientDataSet& Source, int) override {
        ++Aplicacoes;
        Source.MergeChangeLog();
        return 0;
    }
    void Execute(const TParams&, const QString& CommandText, QVariant& OwnerData) override {
        OwnerData = CommandText.size();
    }
};

// ---------------------------------------------------------------------------------------------------------------
TEST(TClientDataSet, ChangeLogRecordsInsertsModificationsAndDeletes) {
    TClientDataSet cds;
    CarregarTres(cds);
    ASSERT_EQ(cds.ChangeCount(), 0);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.Post();
    EXPECT_EQ(cds.UpdateStatus(), usModified);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).OldValue(), QVariant(QStringLiteral("PARAFUSO")));
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PINO"));
    cds.Post();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).OldValue(), QVariant(QStringLiteral("PARAFUSO")));
    cds.Next();
    cds.Delete();
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    EXPECT_EQ(cds.UpdateStatus(), usInserted);
    EXPECT_EQ(cds.ChangeCount(), 3);
    EXPECT_TRUE(cds.UpdatesPending());
    EXPECT_EQ(Estados(cds.Data()), QStringLiteral("Modified:PINO;Deleted:ARRUELA;Unmodified:PORCA;Inserted:BUCHA"));
}

TEST(TClientDataSet, UntouchedPostAndInsertedThenDeletedRowLeaveNoChange) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PARAFUSO"));
    cds.Post();
    EXPECT_EQ(cds.ChangeCount(), 0);
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    cds.Delete();
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(Estados(cds.Data()), QStringLiteral("Unmodified:PARAFUSO;Unmodified:ARRUELA;Unmodified:PORCA"));
}

TEST(TClientDataSet, CancelUpdatesRestoresTheLoadedRows) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.Post();
    cds.Last();
    cds.Delete();
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    cds.CancelUpdates();
    EXPECT_EQ(Linhas(cds), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(cds.UpdateStatus(), usUnmodified);
}

TEST(TClientDataSet, RevertRecordUndoesOnlyTheCurrentRow) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.Post();
    cds.Next();
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("TRAVA"));
    cds.Post();
    cds.RevertRecord();
    EXPECT_EQ(Linhas(cds), QStringLiteral("PREGO;ARRUELA;PORCA"));
    EXPECT_EQ(cds.ChangeCount(), 1);
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    cds.RevertRecord();
    EXPECT_EQ(Linhas(cds), QStringLiteral("PREGO;ARRUELA;PORCA"));
    EXPECT_EQ(cds.ChangeCount(), 1);
}

TEST(TClientDataSet, MergeChangeLogKeepsValuesAndForgetsHistory) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.Post();
    cds.Last();
    cds.Delete();
    cds.MergeChangeLog();
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(Estados(cds.Data()), QStringLiteral("Unmodified:PREGO;Unmodified:ARRUELA"));
    cds.First();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).OldValue(), QVariant(QStringLiteral("PREGO")));
    cds.CancelUpdates();
    EXPECT_EQ(Linhas(cds), QStringLiteral("PREGO;ARRUELA"));
}

TEST(TClientDataSet, WithoutLogChangesEditsLeaveNoHistory) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.SetLogChanges(false);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.Post();
    cds.Next();
    cds.Delete();
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(Estados(cds.Data()), QStringLiteral("Unmodified:PREGO;Unmodified:PORCA;Unmodified:BUCHA"));
}

TEST(TClientDataSet, EmptyDataSetDropsRowsLogAndBookmarks) {
    TClientDataSet cds;
    CarregarTres(cds);
    const TBookmark b = cds.GetBookmark();
    Inserir(cds, 30, QStringLiteral("BUCHA"));
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.ChangeCount(), 0);
    Inserir(cds, 40, QStringLiteral("PINO"));
    EXPECT_FALSE(cds.BookmarkValid(b));  // ids are never reused
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TClientDataSet, CloneCursorSharesRowsAndStartsOnTheSourceRow) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Next();
    TClientDataSet clone;
    clone.CloneCursor(cds, false);
    EXPECT_EQ(clone.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ARRUELA"));

    int linhasMudadas = 0;
    QObject::connect(&cds, &TDataSet::rowChanged, [&](int) { ++linhasMudadas; });
    clone.Edit();
    clone.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("TRAVA"));
    clone.Post();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("TRAVA"));
    EXPECT_EQ(linhasMudadas, 1);  // a grid on the source repaints the row
    EXPECT_EQ(cds.ChangeCount(), 1);

    Inserir(clone, 30, QStringLiteral("BUCHA"));
    cds.First();
    cds.Delete();
    EXPECT_EQ(Linhas(cds), QStringLiteral("TRAVA;PORCA;BUCHA"));
    EXPECT_EQ(Linhas(clone), QStringLiteral("TRAVA;PORCA;BUCHA"));
    EXPECT_EQ(clone.ChangeCount(), 3);
}

TEST(TClientDataSet, CloneCursorTakesOrResetsTheSourceSettings) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.SetIndexFieldNames(QStringLiteral("NOME"));
    cds.OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = d.FieldByName(QStringLiteral("CODIGO")).AsInteger() > 10;
    };
    cds.SetFiltered(true);

    TClientDataSet igual;
    igual.CloneCursor(cds, false);
    EXPECT_EQ(Linhas(igual), QStringLiteral("PARAFUSO;PORCA"));

    TClientDataSet limpo;
    limpo.CloneCursor(cds, true);
    EXPECT_EQ(Linhas(limpo), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));

    TClientDataSet proprio;
    proprio.SetIndexFieldNames(QStringLiteral("CODIGO"));
    proprio.CloneCursor(cds, false, true);
    EXPECT_EQ(Linhas(proprio), QStringLiteral("ARRUELA;PARAFUSO;PORCA"));
}

TEST(TClientDataSet, ClosingTheSourceLeavesTheCloneItsRows) {
    TClientDataSet cds;
    CarregarTres(cds);
    TClientDataSet clone;
    clone.CloneCursor(cds, true);
    cds.Close();
    EXPECT_EQ(Linhas(clone), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TClientDataSet, DataRoundTripKeepsRowsStructureAndChangeLog) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    cds.FieldByName(QStringLiteral("PRECO")).SetAsString(QStringLiteral("12,50"));
    cds.Post();

    TClientDataSet copia;
    copia.SetData(cds.Data());
    ASSERT_TRUE(copia.Active());
    EXPECT_EQ(copia.FieldByName(QStringLiteral("PRECO")).DataType(), ftBCD);
    EXPECT_TRUE(copia.FieldByName(QStringLiteral("CODIGO")).Required());
    EXPECT_EQ(copia.FieldByName(QStringLiteral("PRECO")).AsCurrency(), Currency(12.5));
    EXPECT_EQ(copia.ChangeCount(), 1);
    copia.CancelUpdates();
    EXPECT_EQ(Linhas(copia), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));
    EXPECT_EQ(Linhas(cds), QStringLiteral("PREGO;ARRUELA;PORCA"));  // the packet was a copy
    copia.SetData(QVariant());
    EXPECT_FALSE(copia.Active());
}

TEST(TClientDataSet, DataPacketCrossesThreads) {
    QVariant pacote;
    QThread* worker = QThread::create([&pacote] {
        TClientDataSet cds;  // created and destroyed on the worker
        CriarProdutos(cds);
        for (int i = 1; i <= 500; ++i) Inserir(cds, i, QStringLiteral("ITEM %1").arg(i));
        pacote = cds.Data();
    });
    worker->start();
    const bool acabou = worker->wait(30000);
    // A wait that gives up early must not leave the worker writing into this
    // frame after the test has returned (it crashed the next test once).
    if (!acabou) worker->wait();
    delete worker;
    ASSERT_TRUE(acabou);

    TClientDataSet cds;
    cds.SetData(pacote);
    EXPECT_EQ(cds.RecordCount(), 500);
    cds.Last();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ITEM 500"));
    EXPECT_EQ(cds.ChangeCount(), 500);
}

// ---------------------------------------------------------------------------------------------------------------
TEST(TClientDataSet, WithoutProviderOpenAfterCloseAndServerCallsFail) {
    TClientDataSet cds;
    CarregarTres(cds);
    cds.Close();  // a client dataset's rows go with Close
    const QString semProvedor = QStringLiteral("Missing data provider or data packet");
    EXPECT_EQ(MensagemDe([&] { cds.Open(); }), semProvedor);
    EXPECT_FALSE(cds.Active());
    CriarProdutos(cds);
    EXPECT_EQ(MensagemDe([&] { cds.ApplyUpdates(0); }), semProvedor);
    EXPECT_EQ(MensagemDe([&] { cds.Execute(); }), semProvedor);
    cds.setObjectName(QStringLiteral("cdsDados"));
    EXPECT_EQ(MensagemDe([&] { cds.Execute(); }), QStringLiteral("cdsDados: ") + semProvedor);
}

TEST(TClientDataSet, ProviderFeedsOpenExecuteAndApplyUpdates) {
    TClientDataSet fonte;
    CarregarTres(fonte);
    TProvedorFalso provedor;
    provedor.Pacote = TDataPacket::FromVariant(fonte.Data());

    TClientDataSet cds;
    cds.SetProvider(&provedor);
    cds.SetCommandText(QStringLiteral("select * from produtos"));
    cds.Params().CreateParam(ftInteger, QStringLiteral("acodemp")).SetAsInteger(3);
    cds.Open();
    EXPECT_EQ(provedor.ParametroVisto.toInt(), 3);
    EXPECT_EQ(Linhas(cds), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));

    QVariant visto;
    cds.AfterExecute = [&](QObject*, QVariant& OwnerData) { visto = OwnerData; };
    cds.Execute();
    EXPECT_EQ(visto.toInt(), 22);

    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PREGO"));
    EXPECT_EQ(MensagemDe([&] { cds.Refresh(); }), QStringLiteral("Must apply updates before refreshing data"));
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(provedor.Aplicacoes, 1);
    EXPECT_EQ(cds.ChangeCount(), 0);
    cds.Next();
    cds.Refresh();  // back to what the provider returns; the position stays
    EXPECT_EQ(Linhas(cds), QStringLiteral("PARAFUSO;ARRUELA;PORCA"));
    EXPECT_EQ(cds.RecNo(), 2);
}

TEST(TClientDataSet, CreateDataSetNeedsFieldsAndUsesPersistentOnes) {
    TClientDataSet cds;
    EXPECT_EQ(MensagemDe([&] { cds.CreateDataSet(); }), QStringLiteral("No fields defined. Cannot create dataset"));
    cds.AddField(QStringLiteral("VALOR"), ftFloat).SetDisplayFormat(QStringLiteral(",0.00"));
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName(QStringLiteral("VALOR")).SetAsFloat(1234.5);
    EXPECT_EQ(cds.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("1.234,50"));
}

// ---------------------------------------------------------------------------------------------------------------
class TAninhadoTest : public ::testing::Test {
protected:
    TAninhadoTest() {
        Pedidos.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        TFieldDef& itens = Pedidos.FieldDefs().AddFieldDef();
        itens.SetName(QStringLiteral("ITENS"));
        itens.SetDataType(ftDataSet);
        itens.ChildDefs().Add(QStringLiteral("PRODUTO"), ftString, 20);
        itens.ChildDefs().Add(QStringLiteral("QTDE"), ftInteger);
        Pedidos.CreateDataSet();
        for (int id : {10, 20}) {
            Pedidos.Append();
            Pedidos.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            Pedidos.Post();
        }
        Pedidos.MergeChangeLog();
        Pedidos.First();
    }
    void Item(const char* Produto) {
        TClientDataSet& itens = Pedidos.NestedDataSet(QStringLiteral("ITENS"));
        itens.Append();
        itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QString::fromLatin1(Produto));
        itens.Post();
    }
    QString Itens() { return Linhas(Pedidos.NestedDataSet(QStringLiteral("ITENS")), QStringLiteral("PRODUTO")); }
    TClientDataSet Pedidos;
};

// Unapplied detail rows stay with their master row while the user moves
// between master rows: one ApplyUpdates later writes them all.
TEST_F(TAninhadoTest, DetailRowsStayWithTheirMasterRow) {
    Item("PARAFUSO");
    Item("PORCA");
    EXPECT_EQ(Pedidos.State(), dsEdit);  // a detail change edits its master row
    Pedidos.Next();
    EXPECT_EQ(Pedidos.ChangeCount(), 1);
    Item("ARRUELA");
    Pedidos.First();
    EXPECT_EQ(Itens(), QStringLiteral("PARAFUSO;PORCA"));
    Pedidos.Next();
    EXPECT_EQ(Itens(), QStringLiteral("ARRUELA"));
    EXPECT_EQ(Pedidos.ChangeCount(), 2);
    EXPECT_EQ(Pedidos.UpdateStatus(), usModified);
}

TEST_F(TAninhadoTest, MasterCancelDropsTheDetailChangesOfTheEdit) {
    Item("PARAFUSO");
    Pedidos.Post();
    Item("PORCA");
    Pedidos.NestedDataSet(QStringLiteral("ITENS")).First();
    Pedidos.NestedDataSet(QStringLiteral("ITENS")).Delete();
    EXPECT_EQ(Itens(), QStringLiteral("PORCA"));
    Pedidos.Cancel();
    EXPECT_EQ(Itens(), QStringLiteral("PARAFUSO"));
}

TEST_F(TAninhadoTest, CancelUpdatesOfTheMasterUndoesTheDetails) {
    Item("PARAFUSO");
    Pedidos.Post();
    Pedidos.CancelUpdates();
    EXPECT_EQ(Itens(), QString());
    EXPECT_EQ(Pedidos.ChangeCount(), 0);
}

TEST_F(TAninhadoTest, DataCarriesTheDetailRowsOfEveryMasterRow) {
    Item("PARAFUSO");
    Pedidos.Next();
    Item("ARRUELA");
    Item("PINO");
    Pedidos.Post();
    TClientDataSet copia;
    copia.SetData(Pedidos.Data());
    TClientDataSet itens;  // bound the Delphi way, to the master's dataset field
    itens.SetDataSetField(&copia.FieldByName(QStringLiteral("ITENS")));
    EXPECT_EQ(Linhas(itens, QStringLiteral("PRODUTO")), QStringLiteral("PARAFUSO"));
    copia.Next();
    EXPECT_EQ(Linhas(itens, QStringLiteral("PRODUTO")), QStringLiteral("ARRUELA;PINO"));
    EXPECT_EQ(itens.ChangeCount(), 2);
}

TEST_F(TAninhadoTest, InsertingADetailIntoAnEmptyMasterAppendsTheMaster) {
    TClientDataSet vazio;
    vazio.FieldDefs() = Pedidos.FieldDefs();
    vazio.CreateDataSet();
    TClientDataSet& itens = vazio.NestedDataSet(QStringLiteral("ITENS"));
    itens.Append();
    EXPECT_EQ(vazio.State(), dsInsert);
    itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PARAFUSO"));
    itens.Post();
    vazio.FieldByName(QStringLiteral("ID")).SetAsInteger(30);
    vazio.Post();
    EXPECT_EQ(Linhas(itens, QStringLiteral("PRODUTO")), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(vazio.RecordCount(), 1);
}

TEST_F(TAninhadoTest, FilteredCloneOfANestedDataSetSeesItsRows) {
    Item("PARAFUSO");
    Item("PORCA");
    TClientDataSet& itens = Pedidos.NestedDataSet(QStringLiteral("ITENS"));
    TClientDataSet so;
    so.CloneCursor(itens, true);
    so.OnFilterRecord = [](TDataSet& d, bool& Accept) {
        Accept = d.FieldByName(QStringLiteral("PRODUTO")).AsString() == QStringLiteral("PORCA");
    };
    so.SetFiltered(true);
    EXPECT_EQ(Linhas(so, QStringLiteral("PRODUTO")), QStringLiteral("PORCA"));
    Item("PORCA");
    EXPECT_EQ(Linhas(so, QStringLiteral("PRODUTO")), QStringLiteral("PORCA;PORCA"));
}

}  // namespace tst_DBClient_impl
