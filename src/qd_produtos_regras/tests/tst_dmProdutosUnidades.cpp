/*
 * Runs the product-units dataset against a test database: the fixture inserts four rows for two
 * products, then one test reads them by product, by unit and as a full list, and the other appends
 * a unit, edits it and reads it back by key. Both tests work through the fixture's Unidades
 * object, so a lookup replaces the row set that the calls after it see.
 */
#include "BancoProdutos.h"

#include <dmProdutosUnidades.h>

#include <gtest/gtest.h>

namespace tst_dmProdutosUnidades_impl {

class TProdutosUnidadesTest : public TBancoProdutos {
protected:
    TProdutosUnidadesTest() {
        const struct {
            const char* Produto;
            const char* Unidade;
            double Fator;
        } linhas[] = {{"0001", "CX", 12}, {"0001", "PCT", 6}, {"0001", "", 1}, {"0002", "CX", 24}};
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values (:p, :u, :f)"),
                     {{QStringLiteral("p"), QString::fromLatin1(l.Produto)},
                      {QStringLiteral("u"), QString::fromLatin1(l.Unidade)},
                      {QStringLiteral("f"), l.Fator}});
    }
    // Members are built after the base class, whose Sessao this needs, and before the constructor
    // body inserts the rows; the tests query it only after that.
    TProdutosUnidades Unidades{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmProdutosUnidades_impl

using tst_dmProdutosUnidades_impl::TProdutosUnidadesTest;

TEST_F(TProdutosUnidadesTest, ListsAProductsUnitsOrOneOfThemWithItsFactor) {
    // A null unit asks for the whole product, three rows for 0001, while an empty but non-null
    // string asks for the row whose unit is blank. Fator 0 means that the factor is not compared.
    const struct {
        QVariant Unidade;
        int Linhas;
        double Fator;  // of the first row
    } casos[] = {{QVariant(), 3, 0}, {QStringLiteral("CX"), 1, 12}, {QString(QStringLiteral("")), 1, 1},
                 {QStringLiteral("KG"), 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Unidade.isNull() ? std::string("Null") : c.Unidade.toString().toStdString());
        EXPECT_EQ(Unidades.Localizar(QStringLiteral("0001"), c.Unidade), c.Linhas > 0);
        EXPECT_EQ(Unidades.RecordCount(), c.Linhas);
        if (c.Fator > 0) { EXPECT_DOUBLE_EQ(Unidades.GetFatorConv(), c.Fator); }
    }
    ASSERT_TRUE(Unidades.Localizar(QStringLiteral("0001"), QVariant()));
    ASSERT_TRUE(Unidades.LocalizarUnidade(QStringLiteral("pct")));  // case ignored
    EXPECT_EQ(Unidades.GetUnidade(), QStringLiteral("PCT"));
    EXPECT_DOUBLE_EQ(Unidades.GetFatorConv(), 6);
    EXPECT_FALSE(Unidades.LocalizarUnidade(QStringLiteral("KG")));
    EXPECT_TRUE(Unidades.FindAll(QStringLiteral("acodproduto, unidade"), 12345));  // the option is not used
    // Three rows of 0001 and one of 0002: the earlier restriction to one product is gone.
    EXPECT_EQ(Unidades.RecordCount(), 4);
}

TEST_F(TProdutosUnidadesTest, WritesANewUnitAndItsFactorChange) {
    Unidades.FindByKey(QVariant());
    Unidades.Append();
    Unidades.SetCodProduto(QStringLiteral("0003"));
    Unidades.SetUnidade(QStringLiteral("FD"));
    Unidades.SetFatorConv(10);
    Unidades.Post();
    ASSERT_TRUE(Unidades.Localizar(QStringLiteral("0003"), QStringLiteral("FD")));
    const QVariant id = Unidades.FieldByName(QStringLiteral("id")).Value();
    EXPECT_FALSE(id.isNull());  // from the table's generator
    Unidades.Edit();
    Unidades.SetFatorConv(20);
    Unidades.Post();
    // Looks the row up again by key, so the 20 is read back after the edit was posted.
    ASSERT_TRUE(Unidades.FindByKey(id));
    EXPECT_DOUBLE_EQ(Unidades.GetFatorConv(), 20);
    EXPECT_TRUE(Unidades.CheckExist(id));
    EXPECT_FALSE(Unidades.CheckExist(id.toInt() + 100));
}
