/*
 * Runs a client dataset through a provider over a query and checks both ends: what the client
 * still holds as pending and what the tables store. Most tests seed rows, open Cds, post changes
 * that gather in its log, call ApplyUpdates, end the transaction and compare. The fixtures share
 * one Query, Provider and Cds, so the SQL, update mode and handlers must be in place before the
 * call that uses them. Seeded rows survive the rollbacks done here, while rows the provider wrote
 * do not.
 */
#include "IBBanco.h"

#include <IBUpdateSQL.h>
#include <Provider.h>
#include <QdTesting.h>

#include <Variants.h>

#include <QMap>

#include <memory>

namespace tst_Provider_impl {

// Columns are joined by a colon and rows by a semicolon, so "ID;CLIENTE" over two orders gives
// "1:ANA;2:BIA". The fields are read inside the callback, where they stand for row r. A dataset
// without rows gives an empty string.
QString Linhas(TDataSet& Ds, const QString& Campos) {
    QStringList rows;
    for (int r = 0; r < Ds.GridRowCount(); ++r)
        Ds.ReadGridRow(r, [&] {
            QStringList v;
            for (const QString& c : Campos.split(u';')) v << Ds.FieldByName(c).AsString();
            rows << v.join(u':');
        });
    return rows.join(u';');
}

// A client dataset fed by a provider on a query of the fixture, in a
// read-committed transaction: another station's commits are what it sees.
class TProviderTest : public TIBBancoTest {
protected:
    TProviderTest() {
        // With nowait a lock conflict comes back as an error at once instead of hanging the test;
        // rec_version lets a read take the last committed version of a row that has a newer
        // uncommitted one.
        Transacao.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
        Query.SetDatabase(&Database);
        Query.SQL().SetText(QStringLiteral("select * from ENCOMENDAS order by ID"));
        Cds.SetProvider(&Provider);
        // Only records the message and leaves the action as it came in, so failed rows stay
        // pending. A test that wants another outcome replaces this handler.
        Cds.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction&) {
            Reconciliados << E.Message();
        };
    }
    // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on without the
    // edit having been made.
    void Editar(int Id, const QString& Campo, const QVariant& Valor) {
        ASSERT_TRUE(Cds.Locate(QStringLiteral("ID"), Id));
        Cds.Edit();
        Cds.FieldByName(Campo).SetValue(Valor);
        Cds.Post();
    }
    // Fills only ID and CLIENTE, so MODIFY and OBS are posted as null. MODIFY reaches the client
    // as a required field, which is why the callers first clear Required on it.
    void Inserir(int Id, const QString& Cliente) {
        Cds.Append();
        Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(Id);
        Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(Cliente);
        Cds.Post();
    }

    TIBQuery Query;
    // Built from Query, so Query has to be declared before it. Members are destroyed in reverse
    // order, which makes Cds go first, then the provider, then the query.
    TDataSetProvider Provider{Query};
    TClientDataSet Cds;
    QStringList Reconciliados;
};

TEST_F(TProviderTest, GetDataFlagsOnlyColumnsOfTheUpdateTableAndKeysFromThePrimaryKey) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoItem(1, 1, QStringLiteral("PARAFUSO"));
    // Gives one column for each case: i.* from the table to be written, CLIENTE from the joined
    // one, DOBRO from no table. No handler names the table here; ITENS, first in the select list
    // and in the from clause, is the one expected to be written.
    Query.SQL().SetText(
        QStringLiteral("select i.*, p.CLIENTE, i.QTDE * 2 DOBRO from ITENS i join ENCOMENDAS p on p.ID = i.PEDIDO_ID"));
    Cds.Open();
    EXPECT_FALSE(Query.Active());  // opened for the packet and closed again
    ASSERT_EQ(Cds.RecordCount(), 1);
    const int todas = pfInUpdate | pfInWhere;
    struct {
        const char* Campo;
        int Flags;
        bool Obrigatorio;
        const char* Origem;
    } const casos[] = {
        {"PEDIDO_ID", todas | pfInKey, true, "ITENS.PEDIDO_ID"},
        {"ITEM", todas | pfInKey, true, "ITENS.ITEM"},
        {"PRODUTO", todas, true, "ITENS.PRODUTO"},
        {"QTDE", todas, false, "ITENS.QTDE"},
        {"CLIENTE", pfInWhere, false, "ENCOMENDAS.CLIENTE"},  // joined: compared, never written
        {"DOBRO", 0, false, ""},                              // an expression: neither
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        const TField& f = Cds.FieldByName(QString::fromLatin1(c.Campo));
        // The whole set of flags is compared, so a flag too many fails just as a missing one does.
        EXPECT_EQ(int(f.ProviderFlags()), c.Flags);
        EXPECT_EQ(f.Required(), c.Obrigatorio);
        EXPECT_EQ(f.Origin(), QString::fromLatin1(c.Origem));
    }
}

// Columns are matched to the table's in one pass when the list follows the
// table's order; a list in another order must find them all the same.
TEST_F(TProviderTest, GetDataFlagsColumnsListedOutOfTheTablesOrder) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoItem(1, 1, QStringLiteral("PARAFUSO"));
    // The key columns come last and CLIENTE of the other table stands among those of ITENS, so a
    // search that gave up at the first mismatch would leave the later columns without their flags.
    Query.SQL().SetText(
        QStringLiteral("select i.QTDE, p.CLIENTE, i.PRODUTO, i.ITEM, i.PEDIDO_ID from ITENS i join ENCOMENDAS p on "
                       "p.ID = i.PEDIDO_ID"));
    Cds.Open();
    ASSERT_EQ(Cds.RecordCount(), 1);
    const int todas = pfInUpdate | pfInWhere;
    const struct {
        const char* Campo;
        int Flags;
    } casos[] = {
        {"QTDE", todas},           {"CLIENTE", pfInWhere},         {"PRODUTO", todas},
        {"ITEM", todas | pfInKey}, {"PEDIDO_ID", todas | pfInKey},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        EXPECT_EQ(int(Cds.FieldByName(QString::fromLatin1(c.Campo)).ProviderFlags()), c.Flags);
    }
}

TEST_F(TProviderTest, FieldPropertiesOfTheQueryReachTheClientWithIncFieldProps) {
    NovoPedido(1, QStringLiteral("ANA"));
    // Runs when the provider opens the query for a packet, so the properties are already on the
    // query's fields when the packet is described.
    Query.AfterOpen = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("CLIENTE")).SetDisplayLabel(QStringLiteral("Cliente"));
        D.FieldByName(QStringLiteral("CLIENTE")).SetEditMask(QStringLiteral(">ccc;0;_"));
        D.FieldByName(QStringLiteral("TOTAL")).SetDisplayFormat(QStringLiteral(",0.00"));
        D.FieldByName(QStringLiteral("OBS")).SetVisible(false);
        D.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    };
    Cds.Open();
    EXPECT_FALSE(Cds.FieldByName(QStringLiteral("MODIFY")).Required());  // always carried
    // Without poIncFieldProps the label set on the query is not carried and the client falls back
    // to the field name.
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("CLIENTE")).DisplayLabel(), QStringLiteral("CLIENTE"));
    // The properties travel with the packet, so the option shows only after closing and fetching a
    // new one.
    Cds.Close();
    Provider.SetOptions(poIncFieldProps);
    Cds.Open();
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("CLIENTE")).DisplayLabel(), QStringLiteral("Cliente"));
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("CLIENTE")).EditMask(), QStringLiteral(">ccc;0;_"));
    // The seeded TOTAL is 10, and two forced decimals make it "10,00". This goes through the
    // display format, so it fails if the format did not arrive.
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("TOTAL")).DisplayText(), QStringLiteral("10,00"));
    EXPECT_FALSE(Cds.FieldByName(QStringLiteral("OBS")).Visible());
}

// Another station changes a column of the row while this one edits CLIENTE:
// whether the write still finds the row is what the update mode decides.
TEST_F(TProviderTest, UpdateModeDecidesWhichConcurrentChangesMakeTheRowUnfound) {
    // Every case starts from the stored row 1:ANA:0:X and tries to write CLIENTE = 'BIA'. With
    // upWhereAll the old OBS 'X' is compared too, so a stored 'OUTRA' hides the row. With
    // upWhereChanged only the key and the old CLIENTE 'ANA' count, so a foreign OBS does no harm
    // but a foreign CLIENTE does. With upWhereKeyOnly the other station's CLIENTE is simply
    // overwritten.
    struct {
        const char* Caso;
        TUpdateMode Modo;
        const char* ColunaAlheia;  // changed by the other station; nullptr: none
        int Erros;
        // The stored order as ID:CLIENTE:MODIFY:OBS, the form PedidosGravados returns.
        const char* Gravado;
    } const casos[] = {
        {"all, other column", upWhereAll, "OBS", 1, "1:ANA:0:OUTRA"},
        {"changed, other column", upWhereChanged, "OBS", 0, "1:BIA:0:OUTRA"},
        {"changed, same column", upWhereChanged, "CLIENTE", 1, "1:OUTRA:0:X"},
        {"key only, same column", upWhereKeyOnly, "CLIENTE", 0, "1:BIA:0:X"},
        {"all, nobody", upWhereAll, nullptr, 0, "1:BIA:0:X"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from ENCOMENDAS"));
        NovoPedido(1, QStringLiteral("ANA"), QStringLiteral("X"));
        // Opening again reads the row just seeded; otherwise the client would still hold the rows
        // and pending changes of the case before.
        Cds.Close();
        Cds.Open();
        Editar(1, QStringLiteral("CLIENTE"), QStringLiteral("BIA"));
        // Has to come after Cds.Open: the client must already hold the old values for this change
        // to make them stale.
        if (c.ColunaAlheia)
            Executar(
                QStringLiteral("update ENCOMENDAS set %1 = 'OUTRA' where ID = 1").arg(QLatin1String(c.ColunaAlheia)));
        Provider.SetUpdateMode(c.Modo);
        Reconciliados.clear();
        // Returns the number of rows that failed. The limit -1 means no limit, so the call does
        // not undo its work because of an error.
        EXPECT_EQ(Cds.ApplyUpdates(-1), c.Erros);
        Transacao.CommitRetaining();
        EXPECT_EQ(PedidosGravados(), QString::fromLatin1(c.Gravado));
        EXPECT_EQ(Cds.ChangeCount(), c.Erros);  // a row that failed stays in the log
        if (c.Erros) {
            EXPECT_EQ(Reconciliados, QStringList{QStringLiteral("Record not found or changed by another user")});
        }
    }
}

TEST_F(TProviderTest, InsertWritesNonNullColumnsAndDeleteFindsTheRowByItsKey) {
    NovoPedido(1, QStringLiteral("ANA"), QStringLiteral("X"));
    NovoPedido(2, QStringLiteral("BIA"));
    Cds.Open();
    // The client would otherwise hold MODIFY as required, and the insert below leaves it null.
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    Inserir(3, QStringLiteral("CAIO"));  // MODIFY and OBS left Null: the table's default fills MODIFY
    ASSERT_TRUE(Cds.Locate(QStringLiteral("ID"), 1));
    Cds.Delete();
    // The delete then looks for ID = 1 alone and takes no notice of the other columns, such as OBS
    // = 'X'.
    Provider.SetUpdateMode(upWhereKeyOnly);
    ASSERT_EQ(Cds.ApplyUpdates(0), 0);
    EXPECT_EQ(Cds.ChangeCount(), 0);
    Transacao.CommitRetaining();
    // The 0 in the row of CAIO is the table's default, which applies only because the insert
    // leaves the null MODIFY out of its column list; an explicit null would be stored or refused
    // instead.
    EXPECT_EQ(PedidosGravados(), QStringLiteral("2:BIA:0:;3:CAIO:0:"));
}

// One apply keeps the statement of each shape of row: rows that come back to
// a shape seen before, one whose Null old value is compared by "is null",
// one whose handler takes a column out of the write, each still writes its
// own columns with its own values.
TEST_F(TProviderTest, EachRowOfAnApplyWritesItsOwnColumnsAndValues) {
    NovoPedido(1, QStringLiteral("ANA"), QStringLiteral("X"));
    NovoPedido(2, QStringLiteral("BIA"));
    NovoPedido(3, QStringLiteral("CAIO"), QStringLiteral("Y"));
    NovoPedido(4, QStringLiteral("DUDA"));
    NovoPedido(5, QStringLiteral("ENZO"));
    Cds.Open();
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    // The order of the rows matters, because it decides when a kept statement is used again: rows
    // 2, 4 and 5 share one shape with row 3 in between, and rows 6 and 9 share one with two other
    // inserts in between.
    struct {
        int Id;  // edited when it exists, else inserted
        const char* Campo;
        const char* Valor;
    } const mudancas[] = {
        {1, "CLIENTE", "ANA2"},                            // compares OBS = 'X'
        {2, "CLIENTE", "BIA2"},                            // the same columns, OBS is null
        {3, "OBS", "Z"},         {4, "CLIENTE", "DUDA2"},  // back to the second row's statement: fails, see below
        {5, "CLIENTE", "ENZO2"},                           // the same again, with its own values
        {6, "OBS", "W"},                                   // insert without CLIENTE
        {7, "CLIENTE", "GIL"},   {8, "OBS", "FORA"},       // the handler keeps OBS out of this one
        {9, "OBS", "V"},
    };
    for (const auto& m : mudancas) {
        // IDs 1 to 5 were seeded above, so they are edits. The rest are inserts with the ID and
        // one more column, which leaves CLIENTE or OBS null.
        if (m.Id <= 5) {
            Editar(m.Id, QString::fromLatin1(m.Campo), QString::fromLatin1(m.Valor));
            continue;
        }
        Cds.Append();
        Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(m.Id);
        Cds.FieldByName(QString::fromLatin1(m.Campo)).SetAsString(QString::fromLatin1(m.Valor));
        Cds.Post();
    }
    // Sets the flags in both branches, so a row does not depend on what the one before it left.
    // After row 8 has taken OBS out of the write, row 9 must get pfInUpdate back or its 'V' would
    // be lost.
    Provider.BeforeUpdateRecord = [](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind, bool&) {
        TField& obs = D.FieldByName(QStringLiteral("OBS"));
        obs.SetProviderFlags(obs.AsString() == QStringLiteral("FORA") ? TProviderFlags(pfInWhere)
                                                                      : TProviderFlags(pfInUpdate | pfInWhere));
    };
    // The client read TOTAL as 10. With upWhereAll the update of row 4 looks for that 10, finds 11
    // and matches no row.
    Executar(QStringLiteral("update ENCOMENDAS set TOTAL = 11 where ID = 4"));  // another station
    Provider.SetUpdateMode(upWhereAll);
    // Row 5 runs the same statement right after it failed for row 4, so a failure must not spoil
    // the kept statement or its values.
    EXPECT_EQ(Cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(Reconciliados, QStringList{QStringLiteral("Record not found or changed by another user")});
    EXPECT_EQ(Cds.ChangeCount(), 1);
    Transacao.CommitRetaining();
    // Row 4 keeps DUDA because its update found nothing. Row 8 was inserted without OBS, so the
    // text 'FORA' appears nowhere.
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA2:0:X;2:BIA2:0:;3:CAIO:0:Z;4:DUDA:0:;5:ENZO2:0:;"
                                                "6::0:W;7:GIL:0:;8::0:;9::0:V"));
}

// The order screens keep a modify counter: the write looks for the counter
// the row was read with, so a row another station saved in between is not
// overwritten.
TEST_F(TProviderTest, ModifyCounterMakesAConcurrentSaveFailAndKeepsTheRowPending) {
    NovoPedido(1, QStringLiteral("ANA"));
    Cds.Open();
    // Runs at each post, so the counter goes from 0 to 1 in the same change that sets CLIENTE and
    // becomes one of the changed columns.
    Cds.BeforePost = [](TDataSet& D) {
        TField& m = D.FieldByName(QStringLiteral("MODIFY"));
        m.SetAsInteger(m.AsInteger() + 1);
    };
    Editar(1, QStringLiteral("CLIENTE"), QStringLiteral("BIA"));
    // The other station also takes the counter from 0 to 1. The new values are equal on both
    // sides, so only the old value 0 kept by the client can tell that the row was saved in
    // between.
    Executar(QStringLiteral("update ENCOMENDAS set CLIENTE = 'CAIO', MODIFY = MODIFY + 1 where ID = 1"));
    // The old values of the changed columns are compared: CLIENTE 'ANA' and MODIFY 0 against the
    // stored 'CAIO' and 1, so no row is found.
    Provider.SetUpdateMode(upWhereChanged);
    EXPECT_EQ(Cds.ApplyUpdates(0), 1);
    EXPECT_EQ(Reconciliados, QStringList{QStringLiteral("Record not found or changed by another user")});
    EXPECT_EQ(Cds.ChangeCount(), 1);
    // The user's text stays in the client after the failure, ready to be corrected or cancelled.
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("BIA"));
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:CAIO:1:"));
}

TEST_F(TProviderTest, ModifyCounterInAnUpdateObjectStatementGuardsTheSameWay) {
    NovoPedido(1, QStringLiteral("ANA"));
    TIBUpdateSQL atualizar;
    // A plain parameter takes the new value of a column and one with the OLD_ prefix the value the
    // row was read with. The guard is therefore the last condition: without it the statement would
    // find the row by ID whatever its counter.
    atualizar.ModifySQL().SetText(QStringLiteral(
        "update ENCOMENDAS set CLIENTE = :CLIENTE, MODIFY = :MODIFY where ID = :OLD_ID and MODIFY = :OLD_MODIFY"));
    Query.SetUpdateObject(&atualizar);
    Cds.Open();
    // Two posts on one row still make one update with the first old values: MODIFY = 1 and CLIENTE
    // = 'BIA' are written where MODIFY is still 0.
    Editar(1, QStringLiteral("MODIFY"), 1);
    Editar(1, QStringLiteral("CLIENTE"), QStringLiteral("BIA"));
    ASSERT_EQ(Cds.ApplyUpdates(0), 0);
    Transacao.CommitRetaining();
    // After the first apply the client's old value has to be 1, not 0. The statement now looks for
    // 1, the other station has stored 5, and the row is not found.
    Editar(1, QStringLiteral("MODIFY"), 2);
    Executar(QStringLiteral("update ENCOMENDAS set MODIFY = 5 where ID = 1"));
    EXPECT_EQ(Cds.ApplyUpdates(0), 1);
    EXPECT_EQ(Reconciliados, QStringList{QStringLiteral("Record not found or changed by another user")});
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:BIA:5:"));
}

// Constraint errors reach the handlers as the engine's errors, with its
// message; the rows stay pending and apply once corrected.
TEST_F(TProviderTest, ConstraintViolationsReachTheHandlersAndTheRowsApplyOnceCorrected) {
    NovoPedido(1, QStringLiteral("ANA"));
    Query.SQL().SetText(QStringLiteral("select * from ITENS"));
    Cds.Open();
    QStringList vistos;
    // Called for each row that fails, before the client's reconcile handler gets its message. The
    // cast checks that the engine's own error arrives here, with its code, and not a general
    // database error made from its text.
    Provider.OnUpdateError = [&](QObject*, TDeltaDataSet&, EDatabaseError& E, TUpdateKind, TResolverResponse&) {
        auto* ib = dynamic_cast<EIBInterBaseError*>(&E);
        ASSERT_NE(ib, nullptr);
        vistos << QStringLiteral("%1 unique=%2 fk=%3")
                      .arg(ib->SQLCode())
                      .arg(ib->IsUniqueViolation())
                      .arg(ib->IsForeignKeyViolation());
    };
    const auto item = [&](int Pedido, int Item) {
        Cds.Append();
        Cds.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(Pedido);
        Cds.FieldByName(QStringLiteral("ITEM")).SetAsInteger(Item);
        Cds.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PINO"));
        Cds.Post();
    };
    item(1, 1);
    item(1, 1);  // the same key again
    item(9, 1);  // no such order
    // The first item is written. The second breaks the primary key and the third the foreign key,
    // and the first failure does not keep the third row from being tried.
    EXPECT_EQ(Cds.ApplyUpdates(-1), 2);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("-803 unique=1 fk=0"), QStringLiteral("-530 unique=0 fk=1")}));
    ASSERT_EQ(Reconciliados.size(), 2);
    EXPECT_TRUE(Reconciliados[0].contains(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint")))
        << Reconciliados[0].toStdString();
    EXPECT_TRUE(Reconciliados[1].contains(QLatin1String("violation of FOREIGN KEY constraint")))
        << Reconciliados[1].toStdString();
    EXPECT_EQ(Cds.ChangeCount(), 2);
    // The error is still there to be asked for after ApplyUpdates has returned.
    EXPECT_NE(Provider.FirstApplyError(), nullptr);

    // The client holds 1/1, 1/1 and 9/1 in the order they were appended, so the second row is the
    // duplicate, which becomes 1/2.
    Cds.First();
    Cds.Next();
    Cds.Edit();
    Cds.FieldByName(QStringLiteral("ITEM")).SetAsInteger(2);
    Cds.Post();
    Cds.Last();
    // This row was inserted in the client and never reached the table. Deleting it must leave
    // nothing to write, so the next apply sends only the corrected item.
    Cds.Delete();
    EXPECT_EQ(Cds.ApplyUpdates(0), 0);
    EXPECT_EQ(Cds.ChangeCount(), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(ItensGravados(), QStringLiteral("1/1:PINO;1/2:PINO"));
}

// MaxErrors 0: one failure undoes the rows written before it, so the
// caller's commit cannot keep half of the changes.
TEST_F(TProviderTest, ErrorsBeyondMaxErrorsUndoEveryRowOfTheApply) {
    NovoPedido(1, QStringLiteral("ANA"));
    Cds.Open();
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    // The valid row has to come first: it is written before the duplicate fails, which gives the
    // provider something to undo.
    Inserir(2, QStringLiteral("BIA"));
    Inserir(1, QStringLiteral("DUPLICADO"));
    EXPECT_EQ(Cds.ApplyUpdates(0), 1);
    // Both rows are pending again, the valid one too, since its insert was undone. Taking it out
    // of the log would lose it.
    EXPECT_EQ(Cds.ChangeCount(), 2);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));

    // The same log is applied with no other change than the limit: BIA is now kept and only the
    // duplicate stays behind.
    EXPECT_EQ(Cds.ApplyUpdates(-1), 1);  // no limit: what can be written is
    EXPECT_EQ(Cds.ChangeCount(), 1);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:;2:BIA:0:"));
}

TEST_F(TProviderTest, RecordHandlersSetKeysSkipRowsAndChooseTheColumns) {
    NovoPedido(1, QStringLiteral("ANA"), QStringLiteral("X"));
    // Fixes the starting point of the generator, so the two new orders are expected to get exactly
    // 41 and 42.
    Executar(QStringLiteral("alter sequence GEN_PEDIDOS restart with 40"));
    Cds.Open();
    // The orders are appended without an ID, which the record handler supplies only during the
    // apply, so the client must accept null until then.
    Cds.FieldByName(QStringLiteral("ID")).SetRequired(false);
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    QStringList ordem;
    // Works on the delta as a whole: the flags set here hold for its rows, so the edit of OBS in
    // order 1 finds no column to write. It still counts as applied, without an error.
    Provider.OnUpdateData = [&](QObject*, TDeltaDataSet& D) {
        D.FieldByName(QStringLiteral("OBS")).SetProviderFlags(pfInWhere);  // never written
    };
    Provider.BeforeUpdateRecord = [&](QObject*, TDataSet& Source, TDeltaDataSet& D, TUpdateKind Kind, bool& Applied) {
        EXPECT_EQ(&Source, &Query);
        ordem << QStringLiteral("before %1 %2").arg(Kind).arg(D.FieldByName(QStringLiteral("CLIENTE")).AsString());
        // The key is taken only for an insert that has no ID yet, so an ID the user typed would be
        // kept. The value put into the delta goes back to the client, which shows 41 and 42 after
        // the apply.
        if (Kind == ukInsert && VarIsClear(D.FieldByName(QStringLiteral("ID")).NewValue()))
            D.FieldByName(QStringLiteral("ID"))
                .SetNewValue(Database.Attachment().GenId(Transacao.Handle(), QStringLiteral("GEN_PEDIDOS"), 1));
        // True tells the provider that the handler has dealt with the row, so no statement is run
        // for it. PULAR still gets its ID and its "after" call, and leaves the log, but never
        // reaches the table.
        Applied = D.FieldByName(QStringLiteral("CLIENTE")).AsString() == QStringLiteral("PULAR");
    };
    Provider.AfterUpdateRecord = [&](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind Kind) {
        ordem << QStringLiteral("after %1 %2").arg(Kind).arg(D.FieldByName(QStringLiteral("ID")).AsString());
    };
    Cds.Append();
    Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("NOVO"));
    Cds.Post();
    Cds.Append();
    Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("PULAR"));
    Cds.Post();
    Editar(1, QStringLiteral("OBS"), QStringLiteral("IGNORADA"));
    ASSERT_EQ(Cds.ApplyUpdates(0), 0);
    // The number after "before" or "after" is the update kind, 1 for an insert and 0 for a change.
    // Each row has both calls before the next one begins, in the order the changes were made.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("before 1 NOVO"), QStringLiteral("after 1 41"),
                                  QStringLiteral("before 1 PULAR"), QStringLiteral("after 1 42"),
                                  QStringLiteral("before 0 ANA"), QStringLiteral("after 0 1")}));
    EXPECT_EQ(Linhas(Cds, QStringLiteral("ID;CLIENTE")), QStringLiteral("1:ANA;41:NOVO;42:PULAR"));
    Transacao.CommitRetaining();
    // Order 42 is in the client but not here, and order 1 keeps OBS = 'X'.
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:X;41:NOVO:0:"));
}

TEST_F(TProviderTest, JoinQueryWritesOnlyTheNamedTable) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoItem(1, 1, QStringLiteral("PARAFUSO"));
    Query.SQL().SetText(QStringLiteral("select p.CLIENTE, i.* from ENCOMENDAS p join ITENS i on i.PEDIDO_ID = p.ID"));
    // Needed because the query starts with ENCOMENDAS. The name is given in lower case on purpose
    // for the check: it must match the table ITENS all the same. It is set before Open because the
    // packet's flags depend on the table.
    Provider.OnGetTableName = [](QObject*, TDataSet&, QString& Nome) { Nome = QStringLiteral("itens"); };
    Provider.SetUpdateMode(upWhereKeyOnly);
    Cds.Open();
    Cds.Edit();
    // Both columns are changed in the client, but CLIENTE belongs to the joined table, so it is
    // left out of the update and the order keeps ANA.
    Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("NAO GRAVA"));
    Cds.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QStringLiteral("PREGO"));
    Cds.Post();
    ASSERT_EQ(Cds.ApplyUpdates(0), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(ItensGravados(), QStringLiteral("1/1:PREGO"));
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));
}

// One packet carries each order with its items; one apply writes orders
// before their items and removes items before their order.
class TProviderAninhadoTest : public TProviderTest {
protected:
    // Links the queries as master and detail: the :ID of Itens takes its value from the current
    // row of Query through MasterSource. The name given to AddNestedDetail is the one
    // NestedDataSet looks up in the client.
    TProviderAninhadoTest() {
        MasterSource.SetDataSet(&Query);
        Itens.SetDatabase(&Database);
        Itens.SQL().SetText(QStringLiteral("select * from ITENS where PEDIDO_ID = :ID order by ITEM"));
        Itens.SetDataSource(&MasterSource);
        Provider.AddNestedDetail(Itens, QStringLiteral("qryItens"));
        Provider.SetUpdateMode(upWhereKeyOnly);
    }
    // The rows are those of the order Cds stands on, so the result depends on the master's
    // position at the time of the call.
    TClientDataSet& CdsItens() { return Cds.NestedDataSet(QStringLiteral("qryItens")); }
    // The caller gives the order number itself; it is not copied from the master. It must be the
    // ID of the order Cds stands on.
    void Item(int Pedido, int Numero, const char* Produto) {
        TClientDataSet& i = CdsItens();
        i.Append();
        i.FieldByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(Pedido);
        i.FieldByName(QStringLiteral("ITEM")).SetAsInteger(Numero);
        i.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QString::fromLatin1(Produto));
        i.Post();
    }
    // In the client, not applied: the order 1 (in the database with its
    // item) goes with its item; the order 2 comes with two.
    void TrocarPedido() {
        NovoPedido(1, QStringLiteral("ANA"));
        NovoItem(1, 1, QStringLiteral("PARAFUSO"));
        Cds.Open();
        Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
        // The item goes before its order, while Cds still stands on order 1 and the nested dataset
        // still shows its rows.
        CdsItens().First();
        CdsItens().Delete();
        Cds.Delete();
        Cds.Append();
        Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(2);
        Cds.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("BIA"));
        // The items are added while order 2 is still being inserted, before its own post, so both
        // levels enter the log as one new order.
        Item(2, 1, "PINO");
        Item(2, 2, "BUCHA");
        Cds.Post();
    }
    TDataSource MasterSource;
    TIBQuery Itens;
};

TEST_F(TProviderAninhadoTest, PacketNestsTheItemsOfEachOrder) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    NovoItem(1, 1, QStringLiteral("PARAFUSO"));
    NovoItem(1, 2, QStringLiteral("PORCA"));
    NovoItem(2, 1, QStringLiteral("PINO"));
    Cds.Open();
    EXPECT_EQ(Linhas(CdsItens(), QStringLiteral("ITEM;PRODUTO")), QStringLiteral("1:PARAFUSO;2:PORCA"));
    // Moving the master is enough to change the nested rows; nothing is fetched again.
    Cds.Next();
    EXPECT_EQ(Linhas(CdsItens(), QStringLiteral("ITEM;PRODUTO")), QStringLiteral("1:PINO"));
}

TEST_F(TProviderAninhadoTest, OneApplyWritesMastersBeforeDetailsAndDeletesDetailsFirst) {
    TrocarPedido();
    // The delta mixes both directions: order 1 can go only after its item because of the foreign
    // key, and the items of order 2 can be written only once that order exists.
    ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
    EXPECT_EQ(Cds.ChangeCount(), 0);
    EXPECT_EQ(CdsItens().ChangeCount(), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("2:BIA:0:"));
    EXPECT_EQ(ItensGravados(), QStringLiteral("2/1:PINO;2/2:BUCHA"));
}

TEST_F(TProviderAninhadoTest, AFailingDetailLeavesNothingOfThePacketWritten) {
    Cds.Open();
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    Cds.Append();
    Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    Item(3, 1, "PINO");
    // Repeats the key 3/1, so the order and its first item are already written when this one
    // fails.
    Item(3, 1, "REPETIDO");
    Cds.Post();
    // Only the failing item is counted. The limit 0 then undoes the order and the first item too,
    // so one order and two items stay pending.
    EXPECT_EQ(Cds.ApplyUpdates(0), 1);
    EXPECT_EQ(Cds.ChangeCount(), 1);
    EXPECT_EQ(CdsItens().ChangeCount(), 2);
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QString());
    EXPECT_EQ(ItensGravados(), QString());

    // the caller corrects the item and applies again: all of it goes
    CdsItens().Last();
    CdsItens().Edit();
    CdsItens().FieldByName(QStringLiteral("ITEM")).SetAsInteger(2);
    CdsItens().Post();
    // The nested row is posted first and then the order that holds it, so neither level is left in
    // edit when the apply starts.
    Cds.Post();
    ASSERT_EQ(Cds.ApplyUpdates(0), 0);
    Transacao.CommitRetaining();
    EXPECT_EQ(ItensGravados(), QStringLiteral("3/1:PINO;3/2:REPETIDO"));
}

TEST_F(TProviderTest, ReconcileCancelUndoesTheFailedChangeInTheClient) {
    NovoPedido(1, QStringLiteral("ANA"));
    Cds.Open();
    Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
    Inserir(1, QStringLiteral("DUPLICADO"));
    // Replaces the fixture's handler. raCancel drops the failed change, so the inserted row
    // vanishes from the client and the log is empty, yet the apply still returns the 1 error.
    Cds.OnReconcileError = [](TClientDataSet&, EReconcileError&, TUpdateKind Kind, TReconcileAction& Action) {
        EXPECT_EQ(Kind, ukInsert);
        Action = raCancel;
    };
    EXPECT_EQ(Cds.ApplyUpdates(0), 1);
    EXPECT_EQ(Cds.ChangeCount(), 0);
    EXPECT_EQ(Linhas(Cds, QStringLiteral("ID;CLIENTE")), QStringLiteral("1:ANA"));
}

TEST_F(TProviderTest, ExecuteRunsTheStatementAndRetainingEndsKeepDatasetsOpen) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    Cds.Open();
    // Changes the statement under an open client. That works because the provider closes the query
    // once the packet is made and the client lives on its own copy of the rows.
    Query.SQL().SetText(QStringLiteral("update ENCOMENDAS set OBS = :OBS where ID >= :ID"));
    // The client's parameters are matched to those of the statement by name and are sent along
    // with Execute.
    Cds.Params().CreateParam(ftString, QStringLiteral("OBS")).SetAsString(QStringLiteral("LIDO"));
    Cds.Params().CreateParam(ftInteger, QStringLiteral("ID")).SetAsInteger(1);
    QVariant linhas;
    // OwnerData carries the row count out of the execution; both orders have an ID of at least 1,
    // so it is 2.
    Cds.AfterExecute = [&](QObject*, QVariant& OwnerData) {
        OwnerData = Query.RowsAffected();
        linhas = OwnerData;
    };
    Cds.Execute();
    EXPECT_EQ(linhas, QVariant(2));
    Transacao.CommitRetaining();
    EXPECT_TRUE(Cds.Active());
    Editar(2, QStringLiteral("CLIENTE"), QStringLiteral("BETO"));
    // The select has to be back before the apply, since the provider works out the table and key
    // to write from the query.
    Query.SQL().SetText(QStringLiteral("select * from ENCOMENDAS order by ID"));
    Provider.SetUpdateMode(upWhereKeyOnly);  // OBS changed under the client: the key alone finds the row
    ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
    // Undoes only what came after the commit above: the OBS texts stay, while BETO is gone from
    // the table but still shown by the client.
    Transacao.RollbackRetaining();
    EXPECT_TRUE(Cds.Active());
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:LIDO;2:BIA:0:LIDO"));
    EXPECT_EQ(Linhas(Cds, QStringLiteral("CLIENTE")), QStringLiteral("ANA;BETO"));
}

// Plain or retaining, a rollback of the query's transaction leaves the rows
// the provider wrote pending in the client again (which stays open), ready
// to be applied once more.
TEST_F(TProviderTest, RollbackPutsTheWrittenRowsBackInTheClientsLog) {
    struct {
        const char* Nome;
        // A pointer to the method that ends the transaction, so both kinds of rollback go through
        // the same steps.
        void (TIBTransaction::*Fim)();
    } const casos[] = {
        {"retaining", &TIBTransaction::RollbackRetaining},
        {"plain", &TIBTransaction::Rollback},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from ENCOMENDAS"));
        NovoPedido(1, QStringLiteral("ANA"));
        Cds.Close();
        Cds.Open();
        Cds.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
        Editar(1, QStringLiteral("CLIENTE"), QStringLiteral("ANITA"));
        Inserir(2, QStringLiteral("BIA"));
        ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
        // The log is empty although nothing is committed yet, so the two changes counted after the
        // rollback can only have been put back by it.
        ASSERT_EQ(Cds.ChangeCount(), 0);
        (Transacao.*c.Fim)();
        EXPECT_TRUE(Cds.Active());
        EXPECT_EQ(Cds.ChangeCount(), 2);
        EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));
        // Shows that the changes came back in a usable form: the edit still finds the row it was
        // read from and the new order is still an insert.
        ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
        Transacao.CommitRetaining();
        EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:;2:BIA:0:"));
    }
}

// The rows are the store's, not a cursor's: a client destroyed before the
// rollback leaves them pending in the clone sharing them, and a store gone
// before the transaction ends is simply passed over.
TEST_F(TProviderTest, WrittenRowsFollowTheirStoreWhenTheClientGoesFirst) {
    NovoPedido(1, QStringLiteral("ANA"));
    // Held by a pointer so that the client can be destroyed in the middle of the transaction.
    auto cliente = std::make_unique<TClientDataSet>();
    cliente->SetProvider(&Provider);
    cliente->Open();
    cliente->Edit();
    cliente->FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("ANITA"));
    cliente->Post();
    ASSERT_EQ(cliente->ApplyUpdates(0), 0);
    TClientDataSet clone;
    // The clone shares the rows and the log with the client, and keeps the store alive once the
    // client is gone.
    clone.CloneCursor(*cliente, true);
    cliente.reset();
    Transacao.RollbackRetaining();
    EXPECT_EQ(clone.ChangeCount(), 1);

    // The clone is handed to the provider directly, and the row is written a second time so that
    // there is again something to put back.
    ASSERT_EQ(Provider.ApplyUpdates(clone, 0), 0);
    // Closing the last dataset on the store lets it go while its written row is still waiting for
    // the transaction to end. The rollback then has no log to refill and must not touch it.
    clone.Close();
    Transacao.RollbackRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));
}

// A written packet comes back whole: the orders with their items, in an
// order that writes again (an order's items go before the order).
TEST_F(TProviderAninhadoTest, RollbackPutsAWrittenPacketBackWithItsDetails) {
    TrocarPedido();
    ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();

    Transacao.RollbackRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANA:0:"));
    EXPECT_EQ(ItensGravados(), QStringLiteral("1/1:PARAFUSO"));
    // The deletion of order 1 and the insertion of order 2.
    EXPECT_EQ(Cds.ChangeCount(), 2);
    // Counts the two new items of order 2, on which Cds stands. The deleted item of order 1 is not
    // among them.
    EXPECT_EQ(CdsItens().ChangeCount(), 2);
    EXPECT_EQ(Linhas(CdsItens(), QStringLiteral("ITEM;PRODUTO")), QStringLiteral("1:PINO;2:BUCHA"));

    // Fails if the deleted order 1 came back ahead of its item, since the foreign key would then
    // refuse the deletion.
    ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
    Transacao.CommitRetaining();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("2:BIA:0:"));
    EXPECT_EQ(ItensGravados(), QStringLiteral("2/1:PINO;2/2:BUCHA"));
}

}  // namespace tst_Provider_impl

namespace tst_Provider_impl {

// A value as text, its type named: dates by the millisecond (the engine keeps
// ten-thousandths of a second), bytes in hex.
QString Texto(const QVariant& V) {
    if (!V.isValid()) return QStringLiteral("null");
    // A TDateTime counts days, so times 86400000 gives milliseconds: 0.4375 becomes 37800000.
    // Rounding hides the small differences left by the engine's coarser unit.
    if (V.userType() == qMetaTypeId<TDateTime>())
        return QStringLiteral("data %1").arg(qRound64(V.value<TDateTime>().Value() * 86400000.0));
    // The whole units are compared, four decimal places to one, so no digit is lost to formatting.
    if (V.userType() == qMetaTypeId<Currency>()) return QStringLiteral("moeda %1").arg(V.value<Currency>().Units());
    if (V.userType() == QMetaType::QByteArray)
        return QStringLiteral("bytes %1").arg(QString::fromLatin1(V.toByteArray().toHex()));
    // The type name is part of the text, so a 1 that comes back with another type than the client
    // holds is a difference.
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(V.typeName()), V.toString());
}

// Every column type the provider writes, in one table: an insert no handler
// sees goes from the client's packed row straight into the statement; one a
// handler sees goes through the delta's values. Both must store what the
// client holds, value for value: nulls, Latin-1 and Windows-1252 text,
// texts growing and shrinking from row to row, blobs and bytes.
class TProviderTiposTest : public TProviderTest {
protected:
    TProviderTiposTest() {
        Executar(QStringLiteral(R"(create table TIPOS (
  ID integer not null primary key,
  PEQ smallint, INTEIRO integer, GRANDE bigint,
  PRECO numeric(15,2), TAXA numeric(18,4), PESO double precision,
  DIA date, HORA time, MOMENTO timestamp,
  SIGLA char(3) character set ISO8859_1, NOME varchar(300) character set ISO8859_1,
  ATIVO boolean, OBS blob sub_type text character set ISO8859_1, FOTO blob sub_type binary,
  CODIGO varchar(8) character set OCTETS))"));
        Query.SQL().SetText(QStringLiteral("select * from TIPOS order by ID"));
    }
    // The order binds three places together: the values in the test's rows, the select list of
    // Gravados and the lists compared at the end. ID is left out because it is the key of the
    // maps.
    static QStringList Colunas() {
        return {QStringLiteral("PEQ"),     QStringLiteral("INTEIRO"), QStringLiteral("GRANDE"), QStringLiteral("PRECO"),
                QStringLiteral("TAXA"),    QStringLiteral("PESO"),    QStringLiteral("DIA"),    QStringLiteral("HORA"),
                QStringLiteral("MOMENTO"), QStringLiteral("SIGLA"),   QStringLiteral("NOME"),   QStringLiteral("ATIVO"),
                QStringLiteral("OBS"),     QStringLiteral("FOTO"),    QStringLiteral("CODIGO")};
    }
    // Each row's columns as the client holds them, by ID.
    QMap<int, QStringList> NoCliente() {
        QMap<int, QStringList> out;
        // Walks the real cursor, so Cds is left at the end of its rows.
        for (Cds.First(); !Cds.Eof(); Cds.Next()) {
            QStringList v;
            for (const QString& c : Colunas()) v << Texto(Cds.FieldByName(c).Value());
            out.insert(Cds.FieldByName(QStringLiteral("ID")).AsInteger(), v);
        }
        return out;
    }
    // Reads the table with a query of its own, past the provider and the client, so an error made
    // in the same way on reading and writing cannot hide. Column 0 is the ID, and the values start
    // at 1.
    QMap<int, QStringList> Gravados() {
        QMap<int, QStringList> out;
        for (const fb::Row& r : Consultar(QStringLiteral("select ID, ") + Colunas().join(u',') +
                                          QStringLiteral(" from TIPOS order by ID"))) {
            QStringList v;
            for (qsizetype i = 1; i < r.size(); ++i) v << Texto(r[i]);
            out.insert(r[0].toInt(), v);
        }
        return out;
    }
};

TEST_F(TProviderTiposTest, InsertsWithAndWithoutHandlersStoreEveryValueTheClientHolds) {
    // 250 characters fit the column's 300 at one byte each, but would take 500 bytes in UTF-8, so
    // the length must be counted in the column's character set.
    const QString longo = QString(250, u'Ç');
    // The length is given because the first byte is zero and would otherwise end the text at once.
    const QByteArray bytes("\x00\xff\x80\x01", 4);
    // The values sit at the edges: 12345600 units are 1234.56, 0.999988425925926 is 23:59:59, and
    // the negative dates fall before day zero. Zero money and empty bytes stand apart from null.
    // The 70000 bytes exceed the 65535 one blob segment can hold.
    const QList<QList<QVariant>> linhas = {
        {7, 100000, qint64(9000000000), QVariant::fromValue(Currency::FromUnits(12345600)),
         QVariant::fromValue(Currency::FromUnits(-12345)), 0.1, QVariant::fromValue(TDateTime(46000)),
         QVariant::fromValue(TDateTime(0.4375)), QVariant::fromValue(TDateTime(46000.75)), QStringLiteral("ABC"),
         QStringLiteral("AÇÃO ÁGUA"), true, QStringLiteral("memo com acentuação"), bytes, QByteArray("\x01\x02", 2)},
        {},  // every column null
        {-7, -1, qint64(-1), QVariant::fromValue(Currency()), QVariant::fromValue(Currency::FromUnits(1)), -2.5e300,
         QVariant::fromValue(TDateTime(-700.0)), QVariant::fromValue(TDateTime(0.999988425925926)),
         QVariant::fromValue(TDateTime(-1.25)), QStringLiteral("€žŒ"), QStringLiteral("“Aspas” – 10 € …"), false,
         QStringLiteral("texto com “aspas” e — travessão"), QByteArray(), QByteArray()},
        {QVariant(), 1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         longo, QVariant(), QString(20000, u'x'), QByteArray(70000, 'b'), QVariant()},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QStringLiteral("é"), QVariant(), QVariant(), QVariant(), QVariant()},  // shorter after longer
    };
    // The handler path's copies go to IDs 101 on.
    for (const int base : {0, 100}) {
        Provider.BeforeUpdateRecord = nullptr;
        // The handler does nothing; its mere presence sends the rows through the delta's values
        // instead of straight from the packed row.
        if (base) Provider.BeforeUpdateRecord = [](QObject*, TDataSet&, TDeltaDataSet&, TUpdateKind, bool&) {};
        // The second turn reads the first turn's rows back, so its comparison covers those five as
        // well as the new ones.
        Cds.Close();
        Cds.Open();
        for (int i = 0; i < linhas.size(); ++i) {
            Cds.Append();
            Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(base + i + 1);
            // A row with an empty list sets no column at all, which leaves everything but the ID
            // null.
            for (int c = 0; c < linhas[i].size(); ++c) Cds.FieldByName(Colunas()[c]).SetValue(linhas[i][c]);
            Cds.Post();
        }
        // Taken before the apply, so the expected values are what the user posted, not something
        // the apply may have brought back.
        const QMap<int, QStringList> cliente = NoCliente();
        ASSERT_EQ(Cds.ApplyUpdates(0), 0) << Reconciliados.join(u'\n').toStdString();
        Transacao.CommitRetaining();
        const QMap<int, QStringList> gravados = Gravados();
        // A row missing from the table yields an empty list here and fails the comparison.
        for (auto it = cliente.cbegin(); it != cliente.cend(); ++it)
            EXPECT_EQ(gravados.value(it.key()), it.value()) << "ID " << it.key();
    }
    // Five rows from each path; this also catches rows too many, which the loop above would not
    // see.
    EXPECT_EQ(Gravados().size(), 2 * linhas.size());
}

}  // namespace tst_Provider_impl
