#include "IBBanco.h"

#include <DBClient.h>
#include <IBUpdateSQL.h>
#include <Provider.h>
#include <QdTesting.h>

#include <memory>

namespace tst_IBUpdates_impl {

QString Clientes(TDataSet& Ds) {
    QStringList rows;
    for (int r = 0; r < Ds.GridRowCount(); ++r)
        Ds.ReadGridRow(r, [&] { rows << Ds.FieldByName(QStringLiteral("CLIENTE")).AsString(); });
    return rows.join(u';');
}

// A query on the orders, in a read-committed nowait transaction.
class TIBQueryEscritaTest : public TIBBancoTest {
protected:
    TIBQueryEscritaTest() {
        Transacao.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
        Query.SetDatabase(&Database);
        Query.SQL().SetText(QStringLiteral("select * from ENCOMENDAS order by ID"));
    }
    void Editar(int Id, const QString& Cliente) {
        ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), Id));
        Query.Edit();
        Query.FieldByName(QStringLiteral("CLIENTE")).SetAsString(Cliente);
        Query.Post();
    }
    template <class Fn>
    static std::unique_ptr<EIBInterBaseError> ErroDe(Fn&& F) {
        try {
            F();
        } catch (const EIBInterBaseError& e) {
            return std::make_unique<EIBInterBaseError>(e);
        }
        return nullptr;
    }
    TIBQuery Query;
};

TEST_F(TIBQueryEscritaTest, CachedUpdatesWaitForApplyUpdatesAndLeaveTheLog) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    EXPECT_FALSE(Query.CanModify());
    Query.SetCachedUpdates(true);
    Query.Open();
    Query.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    Editar(1, QStringLiteral("ANITA"));
    Query.Last();
    Query.Delete();
    Query.Append();
    Query.FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    Query.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("CAIO"));
    Query.Post();
    EXPECT_EQ(Query.ChangeCount(), 3);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:;2:BIA:0:"));  // nothing written yet
    Query.ApplyUpdates();
    EXPECT_EQ(Query.ChangeCount(), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:;3:CAIO:0:"));
    EXPECT_EQ(Clientes(Query), QStringLiteral("ANITA;CAIO"));
}

TEST_F(TIBQueryEscritaTest, WithoutCachedUpdatesTheUpdateObjectWritesEachPost) {
    NovoPedido(1, QStringLiteral("ANA"));
    TIBUpdateSQL atualizar;
    atualizar.ModifySQL().SetText(QStringLiteral("update ENCOMENDAS set CLIENTE = :CLIENTE where ID = :OLD_ID"));
    atualizar.DeleteSQL().SetText(QStringLiteral("delete from ENCOMENDAS where ID = :OLD_ID"));
    Query.SetUpdateObject(&atualizar);
    Query.Open();
    Editar(1, QStringLiteral("ANITA"));
    EXPECT_EQ(Query.ChangeCount(), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:"));

    // a write that fails leaves the edit open, as a failed post does
    Executar(QStringLiteral("delete from ENCOMENDAS"));
    Query.Edit();
    Query.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("SUMIU"));
    EXPECT_TRUE(QdTeste::Lanca<EDatabaseError>([&] { Query.Post(); },
                                               QStringLiteral("Record not found or changed by another user")));
    EXPECT_EQ(Query.State(), dsEdit);
    Query.Cancel();
    EXPECT_EQ(Clientes(Query), QStringLiteral("ANITA"));
}

TEST_F(TIBQueryEscritaTest, UpdateRecordHandlerAndUpdateErrorDecidePerRow) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    Query.SetCachedUpdates(true);
    QStringList visto;
    Query.OnUpdateRecord = [&](TDataSet& D, TUpdateKind Kind, TIBUpdateAction& Action) {
        visto << QStringLiteral("%1 %2>%3")
                     .arg(Kind)
                     .arg(D.FieldByName(QStringLiteral("CLIENTE")).OldValue().toString(),
                          D.FieldByName(QStringLiteral("CLIENTE")).NewValue().toString());
        if (D.FieldByName(QStringLiteral("ID")).AsInteger() == 1) Action = uaApplied;  // written by the handler
    };
    Query.OnUpdateError = [&](TDataSet&, EDatabaseError& E, TUpdateKind, TIBUpdateAction& Action) {
        visto << E.Message();
        Action = uaSkip;
    };
    Query.Open();
    Editar(1, QStringLiteral("ANITA"));
    Editar(2, QStringLiteral("BETO"));
    Executar(QStringLiteral("delete from ENCOMENDAS where ID = 2"));
    Query.ApplyUpdates();
    EXPECT_EQ(visto, (QStringList{QStringLiteral("0 ANA>ANITA"), QStringLiteral("0 BIA>BETO"),
                                  QStringLiteral("Record not found or changed by another user")}));
    EXPECT_EQ(Query.ChangeCount(), 1);  // the skipped row waits
    EXPECT_EQ(Query.UpdatesPending(), true);
}

TEST_F(TIBQueryEscritaTest, StatementErrorsComeAsEngineErrorsWithTheServersMessage) {
    Query.SQL().SetText(QStringLiteral("update PEDIDOZ set CLIENTE = 'X'"));
    const auto e = ErroDe([&] { Query.ExecSQL(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->SQLCode(), -204);
    EXPECT_TRUE(e->Message().contains(QLatin1String("Table unknown"))) << e->Message().toStdString();
    EXPECT_TRUE(e->Message().contains(QLatin1String("PEDIDOZ")));
    Query.SQL().SetText(QStringLiteral("select count(*) from ENCOMENDAS"));
    Query.Open();  // the transaction is still usable
    EXPECT_EQ(Query.Fields()[0].AsInteger(), 0);
}

// Another station holds the row: a nowait transaction fails at once, the row
// waits in the log, and goes once the other station has committed.
TEST_F(TIBQueryEscritaTest, LockConflictUnderNowaitKeepsTheRowPendingForALaterApply) {
    NovoPedido(1, QStringLiteral("ANA"));
    Query.SetCachedUpdates(true);
    Query.Open();
    Editar(1, QStringLiteral("ANITA"));
    auto outra = fb::Attachment::Open(Parametros());
    auto tra = outra->Start();
    outra->Prepare(*tra, QStringLiteral("update ENCOMENDAS set OBS = 'OUTRA' where ID = 1"))->Execute(*tra);
    const auto e = ErroDe([&] { Query.ApplyUpdates(); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsLockConflict());
    // what Firebird 3 says of a record another transaction holds
    EXPECT_TRUE(e->Message().contains(QLatin1String("concurrent transaction number is"))) << e->Message().toStdString();
    EXPECT_EQ(Query.ChangeCount(), 1);
    EXPECT_EQ(Query.State(), dsBrowse);
    tra->Commit();
    Query.ApplyUpdates();
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:OUTRA"));
}

TEST_F(TIBQueryEscritaTest, UpdateConflictOfASnapshotIsALockConflict) {
    NovoPedido(1, QStringLiteral("ANA"));
    Transacao.Params().SetText(QStringLiteral("concurrency,nowait"));
    Query.SetCachedUpdates(true);
    Query.Open();  // the snapshot starts here
    Executar(QStringLiteral("update ENCOMENDAS set OBS = 'OUTRA' where ID = 1"));
    Editar(1, QStringLiteral("ANITA"));
    const auto e = ErroDe([&] { Query.ApplyUpdates(); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsLockConflict());
    EXPECT_TRUE(e->Message().contains(QLatin1String("update conflicts with concurrent update")))
        << e->Message().toStdString();
    EXPECT_EQ(Query.ChangeCount(), 1);
}

TEST_F(TIBQueryEscritaTest, LostConnectionReachesTheCallerAsAnEngineError) {
    NovoPedido(1, QStringLiteral("ANA"));
    Query.Open();
    // Another attachment of the same user ends this one, as a server shutdown would.
    Executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> current_connection"));
    const auto e = ErroDe([&] { Query.Refresh(); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Message().contains(QLatin1String("shutdown"))) << e->Message().toStdString();
    EXPECT_EQ(Clientes(Query), QStringLiteral("ANA"));  // the rows fetched stay readable
}

// The one-step save of the registration screens.
TEST_F(TIBQueryEscritaTest, DatabaseApplyUpdatesCommitsAllOrRollsBackAllAndRaises) {
    NovoPedido(1, QStringLiteral("ANA"));
    Query.SetCachedUpdates(true);
    Query.Open();
    TIBQuery itens;
    itens.SetDatabase(&Database);
    itens.SetCachedUpdates(true);
    itens.SQL().SetText(QStringLiteral("select * from ITENS"));
    itens.Open();
    Editar(1, QStringLiteral("ANITA"));
    itens.Append();
    itens.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(7);  // no such order
    itens.FieldByName(QStringLiteral("ITEM")).SetAsInteger(1);
    itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PINO"));
    itens.Post();
    const auto e = ErroDe([&] { Database.ApplyUpdates({&Query, &itens}); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsForeignKeyViolation());
    EXPECT_EQ(Query.ChangeCount(), 1);
    EXPECT_EQ(itens.ChangeCount(), 1);
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));

    itens.Edit();
    itens.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(1);  // left in edit: ApplyUpdates posts it
    Database.ApplyUpdates({&Query, &itens});
    EXPECT_EQ(Query.ChangeCount(), 0);
    EXPECT_EQ(itens.ChangeCount(), 0);
    EXPECT_TRUE(Transacao.InTransaction());
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:"));  // committed: another station sees it
    EXPECT_EQ(ItensGravados(), QStringLiteral("1/1:PINO"));
}

TEST_F(TIBQueryEscritaTest, DatabaseApplyUpdatesRaisesTheProvidersErrorForAClientDataSet) {
    NovoPedido(1, QStringLiteral("ANA"));
    TDataSetProvider provider(Query);
    TClientDataSet cds;
    cds.SetProvider(&provider);
    cds.Open();
    cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    cds.Append();
    cds.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    cds.Post();
    const auto e = ErroDe([&] { Database.ApplyUpdates({&cds}); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsUniqueViolation());
    EXPECT_EQ(cds.ChangeCount(), 1);
}

}  // namespace tst_IBUpdates_impl
