#include "IBBanco.h"

#include <DBClient.h>
#include <IBUpdateSQL.h>
#include <Provider.h>
#include <QdTesting.h>

#include <QScopeGuard>

#include <functional>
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
        Cds.SetProvider(&Provider);
    }
    void Editar(int Id, const QString& Cliente) {
        ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), Id));
        Query.Edit();
        Query.FieldByName(QStringLiteral("CLIENTE")).SetAsString(Cliente);
        Query.Post();
    }
    // Orders 1 ANA and 2 BIA, open with cached updates.
    void AbrirPedidosEmCache() {
        NovoPedido(1, QStringLiteral("ANA"));
        NovoPedido(2, QStringLiteral("BIA"));
        Query.SetCachedUpdates(true);
        Query.Open();
        Query.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    }
    void Inserir(int Id, const QString& Cliente) {
        Query.Append();
        Query.FieldByName(QStringLiteral("ID")).SetAsInteger(Id);
        Query.FieldByName(QStringLiteral("CLIENTE")).SetAsString(Cliente);
        Query.Post();
    }
    // Itens opened on the items with cached updates, holding a new item 1 of Pedido.
    void NovoItemEmCache(TIBQuery& Itens, int Pedido) {
        Itens.SetDatabase(&Database);
        Itens.SetCachedUpdates(true);
        Itens.SQL().SetText(QStringLiteral("select * from ITENS"));
        Itens.Open();
        Itens.Append();
        Itens.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(Pedido);
        Itens.FieldByName(QStringLiteral("ITEM")).SetAsInteger(1);
        Itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PINO"));
        Itens.Post();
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
    TDataSetProvider Provider{Query};
    TClientDataSet Cds;  // the orders through Provider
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

// A transaction whose end raised committed nothing: whatever ends it (a
// commit or rollback, plain or retaining, a savepoint's rollback, the one-step
// save), the rows it had written are pending again, the error reaches the
// caller, and the save tried again after reconnecting writes them.
TEST_F(TIBQueryEscritaTest, AnEndCutByAnotherAttachmentPutsTheWrittenRowsBack) {
    const auto gravar = [&] { ASSERT_EQ(Cds.ApplyUpdates(0), 0); };
    const auto cortar = [&] {
        Executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> current_connection"));
    };
    const struct {
        const char* Nome;
        std::function<void()> Terminar;  // writes Cds's change, cuts the attachment and ends
    } casos[] = {
        {"Commit",
         [&] {
             gravar();
             cortar();
             Transacao.Commit();
         }},
        {"CommitRetaining",
         [&] {
             gravar();
             cortar();
             Transacao.CommitRetaining();
         }},
        {"Rollback",
         [&] {
             gravar();
             cortar();
             Transacao.Rollback();
         }},
        {"RollbackRetaining",
         [&] {
             gravar();
             cortar();
             Transacao.RollbackRetaining();
         }},
        {"TIBSavepoint::Rollback",
         [&] {
             TIBSavepoint ponto(Transacao);
             gravar();
             cortar();
             ponto.Rollback();
         }},
        {"TIBDatabase::ApplyUpdates",
         [&] {
             Provider.AfterApplyUpdates = [&](QObject*, QVariant&) { cortar(); };
             const auto limpar = qScopeGuard([&] { Provider.AfterApplyUpdates = nullptr; });
             Database.ApplyUpdates({&Cds});
         }},
    };
    int id = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        NovoPedido(++id, QStringLiteral("ANA"));
        Cds.Open();
        ASSERT_TRUE(Cds.Locate(QStringLiteral("ID"), id));
        Cds.Edit();
        Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("ANITA"));
        Cds.Post();

        const auto e = ErroDe(caso.Terminar);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->Message().contains(QLatin1String("shutdown"))) << e->Message().toStdString();
        EXPECT_FALSE(Transacao.InTransaction());
        EXPECT_EQ(Cds.ChangeCount(), 1);
        EXPECT_EQ(Cds.FieldByName(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("ANITA"));
        EXPECT_TRUE(PedidosGravados().endsWith(QStringLiteral("%1:ANA:0:").arg(id)));

        Database.Close();
        Database.Open();
        EXPECT_EQ(Cds.ApplyUpdates(0), 0);
        Transacao.Commit();
        EXPECT_TRUE(PedidosGravados().endsWith(QStringLiteral("%1:ANITA:0:").arg(id)));
        Cds.Close();
    }
}

// The one-step save of the registration screens.
TEST_F(TIBQueryEscritaTest, DatabaseApplyUpdatesCommitsAllOrRollsBackAllAndRaises) {
    NovoPedido(1, QStringLiteral("ANA"));
    Query.SetCachedUpdates(true);
    Query.Open();
    Editar(1, QStringLiteral("ANITA"));
    TIBQuery itens;
    NovoItemEmCache(itens, 7);  // no such order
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
    Cds.Open();
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    Cds.Append();
    Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    Cds.Post();
    const auto e = ErroDe([&] { Database.ApplyUpdates({&Cds}); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsUniqueViolation());
    EXPECT_EQ(Cds.ChangeCount(), 1);
}

// What a failed save elsewhere on the shared transaction does (the contingency
// switch rolls back retaining): the changes a query had written come back to
// its log as they were, and go once a commit has them.
TEST_F(TIBQueryEscritaTest, WrittenRowsStayPendingUntilTheirTransactionCommits) {
    AbrirPedidosEmCache();
    Editar(1, QStringLiteral("ANITA"));
    Query.Last();
    Query.Delete();
    Inserir(3, QStringLiteral("CAIO"));
    Query.ApplyUpdates();
    ASSERT_EQ(Query.ChangeCount(), 0);
    // A second apply in the same transaction writes only what changed since
    // (writing the first changes again would find no row to update).
    Editar(3, QStringLiteral("CAIO SILVA"));
    Query.ApplyUpdates();
    Inserir(2, QStringLiteral("BETO"));  // not applied, and only writable after the deletion of the old 2

    Transacao.RollbackRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:;2:BIA:0:"));
    EXPECT_EQ(Query.ChangeCount(), 4);
    EXPECT_EQ(Clientes(Query), QStringLiteral("ANITA;CAIO SILVA;BETO"));
    ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), 1));
    EXPECT_EQ(Query.UpdateStatus(), usModified);
    EXPECT_EQ(Query.FieldByName(QStringLiteral("CLIENTE")).OldValue().toString(), QStringLiteral("ANA"));
    ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), 3));
    EXPECT_EQ(Query.UpdateStatus(), usInserted);

    Query.ApplyUpdates();  // the changes written before come first
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:;2:BETO:0:;3:CAIO SILVA:0:"));
    Transacao.RollbackRetaining();  // the commit had them: nothing comes back
    EXPECT_EQ(Query.ChangeCount(), 0);
}

TEST_F(TIBQueryEscritaTest, SavepointRollbackPutsBackOnlyTheRowsWrittenSinceIt) {
    AbrirPedidosEmCache();
    Editar(1, QStringLiteral("ANITA"));
    Query.ApplyUpdates();
    {
        TIBSavepoint ponto(Transacao);
        Editar(2, QStringLiteral("BETO"));
        Query.ApplyUpdates();
        ponto.Rollback();
    }
    EXPECT_EQ(Query.ChangeCount(), 1);
    ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(Query.UpdateStatus(), usModified);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:;2:BIA:0:"));
}

// A savepoint whose rollback the engine refuses (its transaction is gone)
// gives its place back once: the next savepoint must not take the name of
// one still live.
TEST_F(TIBQueryEscritaTest, AFailedSavepointRollbackLeavesLiveSavepointsTheirNames) {
    NovoPedido(1, QStringLiteral("ANA"));
    TIBTransaction outra;
    outra.SetDefaultDatabase(&Database);
    TIBSavepoint externo(Transacao);
    Query.SQL().SetText(QStringLiteral("update ENCOMENDAS set CLIENTE = 'ANITA' where ID = 1"));
    Query.ExecSQL();
    {
        TIBSavepoint interno(outra);
        outra.Commit();
    }
    TIBSavepoint seguinte(Transacao);
    seguinte.Release();
    EXPECT_NO_THROW(externo.Rollback());
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));
}

// The one-step save of a client dataset and a query: the query's row breaks a
// foreign key after the client's row was written. The rollback leaves the
// client's row pending, not gone from both the database and the log.
TEST_F(TIBQueryEscritaTest, DatabaseApplyUpdatesKeepsAClientsWrittenRowWhenAnotherDataSetFails) {
    NovoPedido(1, QStringLiteral("ANA"));
    Cds.Open();
    Cds.Edit();
    Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("ANITA"));
    Cds.Post();
    TIBQuery itens;
    NovoItemEmCache(itens, 7);  // no such order
    const auto e = ErroDe([&] { Database.ApplyUpdates({&Cds, &itens}); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsForeignKeyViolation());
    EXPECT_EQ(Cds.ChangeCount(), 1);
    EXPECT_EQ(itens.ChangeCount(), 1);
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));

    itens.Edit();
    itens.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(1);
    Database.ApplyUpdates({&Cds, &itens});
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:"));
    EXPECT_EQ(ItensGravados(), QStringLiteral("1/1:PINO"));
}

}  // namespace tst_IBUpdates_impl

// What another transaction handed out for this one is given back whenever
// this one's work is undone, and only then; the action may use the database
// (here it writes, in a transaction of its own, what it gave back).
TEST_F(TIBBancoTest, UndoActionsRunWhenTheWorkIsUndoneAndOnlyThen) {
    Database.Open();
    const auto devolver = [](int Id) {
        return [Id](TIBDatabase& Banco) {
            TIBTransaction propria;
            propria.SetDefaultDatabase(&Banco);
            propria.StartTransaction();
            Banco.Attachment().ExecuteImmediate(propria.Handle(),
                                                QStringLiteral("insert into ENCOMENDAS (ID, CLIENTE) values (%1, "
                                                               "'DEVOLVIDO')")
                                                    .arg(Id));
            propria.Commit();
        };
    };
    const struct {
        const char* Nome;
        std::function<void(TIBTransaction&, int)> Fazer;  // the action for the given id registered inside
        bool Devolvido;
    } casos[] = {
        {"commit", [&](TIBTransaction& T, int Id) { T.OnUndo(devolver(Id)); T.Commit(); }, false},
        {"commit retaining", [&](TIBTransaction& T, int Id) { T.OnUndo(devolver(Id)); T.CommitRetaining(); T.Rollback(); },
         false},
        {"rollback", [&](TIBTransaction& T, int Id) { T.OnUndo(devolver(Id)); T.Rollback(); }, true},
        {"rollback retaining",
         [&](TIBTransaction& T, int Id) {
             T.OnUndo(devolver(Id));
             T.RollbackRetaining();
             T.Commit();
         },
         true},
        {"a savepoint taken before it, rolled back",
         [&](TIBTransaction& T, int Id) {
             TIBSavepoint ponto(T);
             T.OnUndo(devolver(Id));
             ponto.Rollback();
             T.Commit();
         },
         true},
        {"a savepoint taken after it, rolled back",
         [&](TIBTransaction& T, int Id) {
             T.OnUndo(devolver(Id));
             TIBSavepoint ponto(T);
             ponto.Rollback();
             T.Commit();
         },
         false},
        {"a savepoint released, then the commit",
         [&](TIBTransaction& T, int Id) {
             TIBSavepoint ponto(T);
             T.OnUndo(devolver(Id));
             ponto.Release();
             T.Commit();
         },
         false},
        {"destroyed while running", [&](TIBTransaction& T, int Id) { T.OnUndo(devolver(Id)); }, true},
    };
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        ++id;
        {
            TIBTransaction t;
            t.SetDefaultDatabase(&Database);
            t.StartTransaction();
            c.Fazer(t, id);
        }
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from ENCOMENDAS where ID = :id"), {{"id", id}})
                      .value(0)
                      .value(0)
                      .toInt(),
                  c.Devolvido ? 1 : 0);
    }
}
