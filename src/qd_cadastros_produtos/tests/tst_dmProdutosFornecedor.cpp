#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmProdutosFornecedor.h>

#include <gtest/gtest.h>

namespace tst_dmProdutosFornecedor_impl {

class TProdutosFornecedorTest : public TBancoNegocio {
protected:
    TProdutosFornecedorTest() {
        // Supplier's code, tax number, our product.
        const char* const linhas[][3] = {
            {"X-10", "45678901000175", "0001"},
            {"X-10", "11222333000181", "0002"},  // the same code at another supplier
            {"0001", "45678901000175", "0003"},  // a supplier's code that is one of ours
        };
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into produtos_fornecedor (acodproduto_fornecedor, cnpj_fornecedor, "
                                    "acodproduto) values (:f, :c, :p)"),
                     {{QStringLiteral("f"), QString::fromLatin1(l[0])},
                      {QStringLiteral("c"), QString::fromLatin1(l[1])},
                      {QStringLiteral("p"), QString::fromLatin1(l[2])}});
    }
    // Our product for the supplier's code, or "<nenhum>".
    QString Produto(TProdutosFornecedor& Objeto, const QVariant& Codigo, const QVariant& CNPJ) {
        return Objeto.Localizar(Codigo, CNPJ) ? Objeto.GetCodProduto() : QStringLiteral("<nenhum>");
    }
};

TEST_F(TProdutosFornecedorTest, FindsOurProductByTheSuppliersCodeAndTaxNumber) {
    TProdutosFornecedor objeto;
    const struct {
        const char* Nome;
        QVariant Codigo, CNPJ;
        QString Produto;
    } casos[] = {
        {"first supplier", QStringLiteral("X-10"), QStringLiteral("45678901000175"), QStringLiteral("0001")},
        {"second supplier, same code", QStringLiteral("X-10"), QStringLiteral("11222333000181"), QStringLiteral("0002")},
        {"a code that is ours too", QStringLiteral("0001"), QStringLiteral("45678901000175"), QStringLiteral("0003")},
        {"another supplier", QStringLiteral("X-10"), QStringLiteral("99999999000191"), QStringLiteral("<nenhum>")},
        {"a quote is text", QStringLiteral("X-10' or '1'='1"), QStringLiteral("45678901000175"),
         QStringLiteral("<nenhum>")},
        {"longer than the column", QString(70, u'X'), QStringLiteral("45678901000175"), QStringLiteral("<nenhum>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Produto(objeto, c.Codigo, c.CNPJ), c.Produto);
    }
}

// As the pre-entry does: a new match is appended, a changed one edited; the
// next note of the supplier finds it.
TEST_F(TProdutosFornecedorTest, AMatchWrittenIsFoundByTheSuppliersNextNote) {
    auto sessao = Connection->NovaSessao();
    {
        TProdutosFornecedor objeto(nullptr, sessao->Contexto());
        ASSERT_FALSE(objeto.Localizar(QStringLiteral("Y-20"), QStringLiteral("45678901000175")));
        objeto.Append();
        objeto.SetCodProduto(QStringLiteral("0004"));
        objeto.SetCodProdutoFornecedor(QStringLiteral("Y-20"));
        objeto.SetCNPJFornecedor(QStringLiteral("45678901000175"));
        objeto.Post();
        ASSERT_TRUE(objeto.Localizar(QStringLiteral("X-10"), QStringLiteral("45678901000175")));
        objeto.Edit();
        objeto.SetCodProduto(QStringLiteral("0005"));
        objeto.Post();
        sessao->Commit();
    }
    TProdutosFornecedor outro;
    EXPECT_EQ(Produto(outro, QStringLiteral("Y-20"), QStringLiteral("45678901000175")), QStringLiteral("0004"));
    EXPECT_EQ(Produto(outro, QStringLiteral("X-10"), QStringLiteral("45678901000175")), QStringLiteral("0005"));
    // The other supplier's row of the same code is untouched.
    EXPECT_EQ(Produto(outro, QStringLiteral("X-10"), QStringLiteral("11222333000181")), QStringLiteral("0002"));
    const QVariant id = outro.FieldByName(QStringLiteral("id")).Value();
    EXPECT_TRUE(outro.FindByKey(id));
    EXPECT_TRUE(outro.CheckExist(id));
    EXPECT_FALSE(outro.CheckExist(id.toInt() + 1000));
    EXPECT_TRUE(outro.FindAll(QStringLiteral("id"), 0));
    EXPECT_EQ(outro.RecordCount(), 4);
}

}  // namespace tst_dmProdutosFornecedor_impl
