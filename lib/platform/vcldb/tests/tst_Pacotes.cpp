// A client dataset that reads its provider's rows in packets: what it shows
// before the last row is read, and that whatever needs every row gets them.
#include "IBBanco.h"

#include <DataSetModel.h>
#include <Provider.h>
#include <QdTesting.h>

#include <QStringList>

#include <functional>

namespace tst_Pacotes_impl {

class TPacotesTest : public TIBBancoTest {
protected:
    static constexpr int Pedidos = 250;

    TPacotesTest() {
        Executar(QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= 250) do
  begin
    insert into ENCOMENDAS (ID, CLIENTE, TOTAL) values (:i, 'CLIENTE ' || :i, :i * 1.25);
    i = i + 1;
  end
end)"));
        Query.SetDatabase(&Database);
        Query.SQL().SetText(QStringLiteral("select ID, CLIENTE, TOTAL from ENCOMENDAS order by ID"));
        Cds.SetProvider(&Provider);
        Cds.SetPacketRecords(100);
    }

    // The ids as the cursor walks them, from the first row.
    QStringList Ids() { return Ids(Cds); }
    static QStringList Ids(TDataSet& D) {
        QStringList ids;
        for (D.First(); !D.Eof(); D.Next()) ids << D.FieldByName(QStringLiteral("ID")).AsString();
        return ids;
    }

    static QStringList Esperados() {
        QStringList ids;
        for (int i = 1; i <= Pedidos; ++i) ids << QString::number(i);
        return ids;
    }

    TIBQuery Query;
    TDataSetProvider Provider{Query};
    TClientDataSet Cds;
};

TEST_F(TPacotesTest, TheFirstPacketShowsAndTheRestComesAsTheCursorAndTheGridAskForIt) {
    Cds.Open();
    EXPECT_EQ(Cds.GridRowCount(), 100);
    EXPECT_TRUE(Cds.MoreRows());
    EXPECT_EQ(Cds.FieldByName(QStringLiteral("ID")).AsInteger(), 1);

    TDataSource fonte;
    fonte.SetDataSet(&Cds);
    TDataSetModel modelo;
    modelo.SetDataSource(&fonte);
    EXPECT_EQ(modelo.rowCount(), 100);
    ASSERT_TRUE(modelo.canFetchMore({}));
    modelo.fetchMore({});
    EXPECT_EQ(modelo.rowCount(), 200);
    EXPECT_EQ(modelo.data(modelo.index(199, 0)).toInt(), 200);

    // The count comes from the database: nothing more is read for it.
    EXPECT_EQ(Cds.RecordCount(), Pedidos);
    EXPECT_EQ(Cds.GridRowCount(), 200);

    EXPECT_EQ(Ids(), Esperados());
    EXPECT_FALSE(Cds.MoreRows());
    EXPECT_FALSE(modelo.canFetchMore({}));
    EXPECT_EQ(modelo.rowCount(), Pedidos);
}

// Each of these needs every row: each reads the rest first, and its answer
// is the whole result's.
TEST_F(TPacotesTest, WhatNeedsEveryRowReadsTheRestFirst) {
    struct {
        const char* Nome;
        std::function<QString(TClientDataSet&)> Fazer;
        QString Esperado;
    } const casos[] = {
        {"Last",
         [](TClientDataSet& C) {
             C.Last();
             return C.FieldByName(QStringLiteral("ID")).AsString();
         },
         QStringLiteral("250")},
        {"Locate past the packet",
         [](TClientDataSet& C) {
             const bool achou = C.Locate(QStringLiteral("ID"), 240);
             return QString::number(achou) + C.FieldByName(QStringLiteral("CLIENTE")).AsString();
         },
         QStringLiteral("1CLIENTE 240")},
        {"Lookup past the packet",
         [](TClientDataSet& C) { return C.Lookup(QStringLiteral("ID"), 249, QStringLiteral("CLIENTE")).toString(); },
         QStringLiteral("CLIENTE 249")},
        {"descending index",
         [](TClientDataSet& C) {
             C.AddIndex(QStringLiteral("desc"), QStringLiteral("ID"), ixDescending);
             C.SetIndexName(QStringLiteral("desc"));
             C.First();
             return C.FieldByName(QStringLiteral("ID")).AsString();
         },
         QStringLiteral("250")},
        {"filter",
         [](TClientDataSet& C) {
             C.OnFilterRecord = [](TDataSet& D, bool& Aceita) {
                 Aceita = D.FieldByName(QStringLiteral("ID")).AsInteger() % 50 == 0;
             };
             C.SetFiltered(true);
             return QString::number(C.RecordCount());
         },
         QStringLiteral("5")},
        {"aggregate",
         [](TClientDataSet& C) {
             C.Aggregates().Add(QStringLiteral("soma"), QStringLiteral("SUM(TOTAL)"));
             C.SetAggregatesActive(true);
             return QString::number(C.Aggregates().Find(QStringLiteral("soma"))->Value().value<Currency>().ToDouble(),
                                    'f', 2);
         },
         QStringLiteral("39218.75")},
        {"data packet",
         [](TClientDataSet& C) { return QString::number(TDataPacket::FromVariant(C.Data()).RecordCount()); },
         QStringLiteral("250")},
        {"append",
         [](TClientDataSet& C) {
             C.Append();
             C.FieldByName(QStringLiteral("ID")).SetAsInteger(251);
             C.Post();
             C.Last();
             return QString::number(C.RecNo());
         },
         QStringLiteral("251")},
        {"clone",
         [](TClientDataSet& C) {
             TClientDataSet clone;
             clone.CloneCursor(C, true);
             clone.Last();
             return clone.FieldByName(QStringLiteral("ID")).AsString();
         },
         QStringLiteral("250")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Cds.Close();
        Cds.IndexDefs().Clear();
        Cds.SetIndexName({});
        Cds.SetFiltered(false);
        Cds.OnFilterRecord = nullptr;
        Cds.Aggregates().Clear();
        Cds.Open();
        ASSERT_TRUE(Cds.MoreRows());
        EXPECT_EQ(caso.Fazer(Cds), caso.Esperado);
        EXPECT_FALSE(Cds.MoreRows());
    }
}

// The engine closes a cursor when its transaction ends: the rows left are
// read before, and the client still walks every row afterwards.
TEST_F(TPacotesTest, RowsLeftAreReadBeforeTheTransactionEnds) {
    for (void (TIBTransaction::*fim)() : {&TIBTransaction::Commit, &TIBTransaction::Rollback}) {
        Cds.Close();
        Cds.Open();
        ASSERT_EQ(Cds.GridRowCount(), 100);
        (Transacao.*fim)();
        EXPECT_TRUE(Cds.Active());
        EXPECT_EQ(Ids(), Esperados());
        EXPECT_EQ(Cds.RecordCount(), Pedidos);
    }
}

// A result no larger than a packet comes whole, and an empty one is empty.
TEST_F(TPacotesTest, ASmallResultComesWhole) {
    Query.SQL().SetText(QStringLiteral("select ID from ENCOMENDAS where ID > :DESDE order by ID"));
    for (const auto& [desde, linhas] : {std::pair{150, 100}, std::pair{200, 50}, std::pair{250, 0}}) {
        Cds.Close();
        Cds.Params().Clear();
        Cds.Params().CreateParam(ftInteger, QStringLiteral("DESDE")).SetAsInteger(desde);
        Cds.Open();
        EXPECT_FALSE(Cds.MoreRows()) << desde;
        EXPECT_EQ(Cds.RecordCount(), linhas) << desde;
        EXPECT_EQ(Cds.IsEmpty(), linhas == 0) << desde;
    }
}

// The query itself may read its rows in packets: the first packet shows, the
// count is the database's, a search past the packet and the walk to the end
// read the rest, in the statement's order; a refresh reads every row; the
// commit that closes the query leaves nothing of its cursor behind.
TEST_F(TPacotesTest, AQueryWithPacketsReadsItsOwnRowsAsTheyAreAskedFor) {
    Query.SetPacketRecords(100);
    Query.Open();
    EXPECT_EQ(Query.GridRowCount(), 100);
    EXPECT_TRUE(Query.MoreRows());
    EXPECT_EQ(Query.RecordCount(), Pedidos);
    EXPECT_EQ(Query.GridRowCount(), 100);
    ASSERT_TRUE(Query.Locate(QStringLiteral("ID"), 240));
    EXPECT_EQ(Query.FieldByName(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("CLIENTE 240"));
    EXPECT_EQ(Ids(Query), Esperados());
    EXPECT_FALSE(Query.MoreRows());

    Query.Close();
    Query.Open();
    ASSERT_TRUE(Query.MoreRows());
    Query.Refresh();
    EXPECT_FALSE(Query.MoreRows());
    EXPECT_EQ(Query.GridRowCount(), Pedidos);

    Query.Close();
    Query.Open();
    ASSERT_TRUE(Query.MoreRows());
    Transacao.Commit();
    EXPECT_FALSE(Query.Active());
    Query.Open();
    EXPECT_EQ(Ids(Query), Esperados());
}

}  // namespace tst_Pacotes_impl
