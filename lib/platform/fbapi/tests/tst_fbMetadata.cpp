#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <fbapi.h>

class FbMetadataTest : public QdFixtureBanco {
protected:
    FbMetadataTest() {
        Executar(R"(create table ITENS_M (
  PEDIDO integer not null,
  ITEM integer not null,
  PRODUTO varchar(20),
  DOBRO computed by (ITEM * 2),
  constraint PK_ITENS_M primary key (ITEM, PEDIDO)))");
    }
};

TEST_F(FbMetadataTest, RelationGivesKeyInKeyOrderAndColumnsInPositionOrder) {
    auto tra = Banco().Start();
    const fb::RelationMetadata& r = Banco().Metadata().Relation(*tra, "ITENS_M");
    EXPECT_TRUE(r.Exists);
    EXPECT_EQ(r.PrimaryKey, (QStringList{"ITEM", "PEDIDO"}));
    QStringList colunas;
    for (const auto& c : r.Columns)
        colunas << QStringLiteral("%1%2%3").arg(c.Name, c.NotNull ? "!" : "", c.Computed ? "=" : "");
    EXPECT_EQ(colunas, (QStringList{"PEDIDO!", "ITEM!", "PRODUTO", "DOBRO="}));
    EXPECT_FALSE(Banco().Metadata().Relation(*tra, "itens_m").Exists);  // stored names are exact
}

// Read once per attachment: a change made elsewhere is not seen until DDL
// through this attachment clears the cache.
TEST_F(FbMetadataTest, RelationIsReadOnceUntilThisAttachmentRunsDdl) {
    auto tra = Banco().Start();
    const fb::RelationMetadata* antes = &Banco().Metadata().Relation(*tra, "ITENS_M");
    tra->Commit();
    {
        auto outra = fb::Attachment::Open(Parametros());
        auto t = outra->Start();
        outra->ExecuteImmediate(*t, "alter table ITENS_M add OBS varchar(10)");
        t->Commit();
    }
    tra = Banco().Start();
    EXPECT_EQ(&Banco().Metadata().Relation(*tra, "ITENS_M"), antes);
    EXPECT_EQ(antes->Columns.size(), size_t(4));
    Banco().ExecuteImmediate(*tra, "create table OUTRA_M (ID integer)");
    EXPECT_EQ(Banco().Metadata().Relation(*tra, "ITENS_M").Columns.size(), size_t(5));
}
