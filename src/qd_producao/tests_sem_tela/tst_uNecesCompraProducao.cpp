// The purchase needs of production: the bill of materials of every product
// listed, summed per raw material in its purchase unit against the stock of
// sector 6; the unit changed, the order typed, the summary per supplier and
// the list kept in its file.
#include "BancoProducao.h"

#include <QdTesting.h>
#include <uAppCoreExcecoes.h>
#include <uNecesCompraProducao.h>

#include <gtest/gtest.h>

namespace tst_uNecesCompraProducao_impl {

QString Mensagem(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const uAppCore::EValidationError& e) {
        return e.Message();
    }
    return {};
}

// Besides the fixture's 1000 (2 UN of 2001, 0,5 KG of 2002): the finished
// 1100 made of 2 UN of 2001 and 3 of the semi-finished 1300, itself 4 KG of
// 2002. Stock in sector 6: 12 of 2001, 50 of 2002.
class TNecesCompraTest : public TBancoProducao {
protected:
    TNecesCompraTest() {
        NovoProduto(QStringLiteral("1100"), {{QStringLiteral("tipoproduto"), QStringLiteral("A")}}, {1, 6});
        NovoProduto(QStringLiteral("1300"), {{QStringLiteral("tipoproduto"), QStringLiteral("S")}}, {1, 6});
        Composicao(QStringLiteral("1100"), QStringLiteral("2001"), 2, QStringLiteral("UN"));
        Composicao(QStringLiteral("1100"), QStringLiteral("1300"), 3, QStringLiteral("UN"));
        Composicao(QStringLiteral("1300"), QStringLiteral("2002"), 4, QStringLiteral("KG"));
        Estoque(QStringLiteral("2001"), 6, 12);
        Executar(QStringLiteral("update produtos set nprecocompra = 1.25, nqtdeultcompra = 48, icodforn = 7 where "
                                "acodproduto = '2001'"));
        NovoFornecedor(7, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
        NovoFornecedor(8, QStringLiteral("FERRAGENS SUL"));
        Gravar();
    }
    TNecesCompraProducao Analisada(std::initializer_list<std::pair<const char*, double>> Produtos) {
        TNecesCompraProducao n(Sessao->Contexto());
        for (const auto& [codigo, qtde] : Produtos) {
            TProdutoProduzir p = n.ProdutoAcabado(QLatin1String(codigo), 2026, 12);
            p.QtdProduzir = qtde;
            n.LancarProduto(p);
        }
        n.Analisar();
        return n;
    }
};

TEST_F(TNecesCompraTest, TheMaterialsOfEveryProductAgainstTheStock) {
    // 2001: 10 × 2 + 5 × 2 = 30 against 12 → 18. 2002: 10 × 0,5 + 5 × 3 × 4 = 65 against 50 → 15.
    const TNecesCompraProducao n = Analisada({{"1000", 10}, {"1100", 5}});
    ASSERT_EQ(n.Necessidades.size(), 2);
    const TNecesCompra& a = n.Necessidades[0];
    EXPECT_EQ(a.CodProd, QStringLiteral("2001"));
    EXPECT_EQ(a.QtdComposicao, 30);
    EXPECT_EQ(a.QtdAtual, 12);
    EXPECT_EQ(a.QtdNecessaria, 18);
    EXPECT_EQ(a.UndMedida, QStringLiteral("UN"));
    EXPECT_EQ(a.QtdUltCompra, 48);
    EXPECT_EQ(a.VrUltCompra, Currency(1.25));
    EXPECT_EQ(a.CodFornecedor, 7);
    EXPECT_EQ(a.DescFornecedor, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    EXPECT_EQ(n.Necessidades[1].QtdComposicao, 65);
    EXPECT_EQ(n.Necessidades[1].QtdNecessaria, 15);
    EXPECT_EQ(n.Necessidades[1].IdNecesCompra, 2);
    // Enough stock needs nothing.
    EXPECT_EQ(Analisada({{"1000", 2}}).Necessidades[0].QtdNecessaria, 0);
}

TEST_F(TNecesCompraTest, PurchaseUnitsConvertTheRowBothWays) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('2001', 'CX', 6)"));
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('2001', 'DZ', 12)"));
    Gravar();
    TNecesCompraProducao n = Analisada({{"1000", 10}, {"1100", 5}});
    TNecesCompra& a = n.Necessidades[0];
    // The first purchase unit: boxes of 6.
    EXPECT_EQ(a.UndMedida, QStringLiteral("CX"));
    EXPECT_EQ(a.QtdComposicao, 5);
    EXPECT_EQ(a.QtdAtual, 2);
    EXPECT_EQ(a.QtdNecessaria, 3);
    EXPECT_EQ(a.QtdUltCompra, 8);
    EXPECT_EQ(a.VrUltCompra, Currency(7.5));
    n.TrocarUnidade(0, QStringLiteral("DZ"));
    EXPECT_EQ(a.QtdComposicao, 2.5);
    EXPECT_EQ(a.QtdAtual, 1);
    EXPECT_EQ(a.QtdNecessaria, 1.5);
    EXPECT_EQ(a.QtdUltCompra, 4);
    EXPECT_EQ(a.VrUltCompra, Currency(15));
    EXPECT_EQ(n.Unidades(0), (QStringList{QStringLiteral("CX"), QStringLiteral("DZ")}));
    EXPECT_EQ(Mensagem([&] { n.TrocarUnidade(0, QStringLiteral("KG")); }), QStringLiteral("Unidade de Medida inválida"));
    EXPECT_EQ(a.UndMedida, QStringLiteral("DZ"));
}

TEST_F(TNecesCompraTest, WhatStopsTheAnalysis) {
    TNecesCompraProducao vazia(Sessao->Contexto());
    EXPECT_EQ(Mensagem([&] { vazia.Analisar(); }), QStringLiteral("Não há itens para analisar"));
    EXPECT_EQ(Mensagem([&] { vazia.LancarProduto({QStringLiteral("1000"), {}, {}, 0}); }),
              QStringLiteral("Quantidade inválida!"));
    // A component for resale, and a production unit without its conversion.
    NovoProduto(QStringLiteral("3001"), {{QStringLiteral("tipoproduto"), QStringLiteral("1")}});
    Composicao(QStringLiteral("1100"), QStringLiteral("3001"), 1, QStringLiteral("UN"));
    Gravar();
    // 1000 is analysed first and its rows go too.
    TNecesCompraProducao n(Sessao->Contexto());
    n.LancarProduto({QStringLiteral("1000"), {}, {}, 1});
    n.LancarProduto({QStringLiteral("1100"), {}, {}, 1});
    EXPECT_EQ(Mensagem([&] { n.Analisar(); }),
              QStringLiteral("O ítem 3001 do produto 1100 não é matéria-prima. A análise desta necessidade de compra "
                             "será anulada!"));
    EXPECT_TRUE(n.Necessidades.isEmpty());
    Executar(QStringLiteral("update pcp_composicao set unid = 'MM' where acodproduto = '1300'"));
    Executar(QStringLiteral("delete from pcp_composicao where item_id = '3001'"));
    Gravar();
    EXPECT_EQ(Mensagem([&] { n.Analisar(); }),
              QStringLiteral("No produto 1100, a unidade de transformação para produção 'MM' da matéria-prima 2002, "
                             "não está cadastrada"));
    EXPECT_TRUE(n.Necessidades.isEmpty());
    // A listed product at 0 leaves the list.
    n.LancarProduto({QStringLiteral("1100"), {}, {}, 0});
    ASSERT_EQ(n.Produtos.size(), 1);
    EXPECT_EQ(n.Produtos[0].CodProd, QStringLiteral("1000"));
}

TEST_F(TNecesCompraTest, OrderTypedSummedPerSupplierAndKeptInItsFile) {
    TNecesCompraProducao n = Analisada({{"1000", 10}, {"1100", 5}});
    EXPECT_EQ(Mensagem([&] { n.DefinirPedido(0, -1, Currency(2), 0); }), QStringLiteral("Quantidade inválida"));
    EXPECT_EQ(n.Necessidades[0].QtdAPedir, 0);
    EXPECT_EQ(Mensagem([&] { n.DefinirPedido(0, 18, Currency(-2), 0); }), QStringLiteral("Preço inválido"));
    EXPECT_EQ(Mensagem([&] { n.DefinirPedido(0, 18, Currency(2), -5); }), QStringLiteral("IPI inválido"));
    EXPECT_EQ(Mensagem([&] { n.DefinirFornecedor(1, 99); }), QStringLiteral("Fornecedor inválido"));
    // 18 × 1,3333 = 23,9994, plus 10 % IPI: 26,39934 → 26,3993.
    n.DefinirPedido(0, 18, Currency(1.3333), 10);
    n.Necessidades[0].RefProdForn = QStringLiteral("TB-30");
    n.DefinirFornecedor(1, 8);
    n.DefinirPedido(1, 15, Currency(4), 0);
    EXPECT_EQ(n.Necessidades[0].SubTotal(), Currency(26.3993));
    const QList<TFornecedorResumo> r = n.MontarResumo();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].DescFornecedor, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    EXPECT_EQ(r[0].SubTotal, Currency(26.3993));
    EXPECT_EQ(r[1].CodFornecedor, 8);
    EXPECT_EQ(r[1].SubTotal, Currency(60));
    EXPECT_EQ(n.Total(), Currency(86.3993));
    // A row without a subtotal is in no summary.
    n.DefinirPedido(1, 0, Currency(4), 0);
    EXPECT_EQ(n.MontarResumo().size(), 1);

    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("2026-12 - Necessidade de Compra.cds"));
    n.Salvar(arquivo);
    TNecesCompraProducao lida(Sessao->Contexto());
    lida.Recuperar(arquivo);
    EXPECT_EQ(lida.Necessidades, n.Necessidades);
    QdTeste::GravarArquivo(arquivo, "{\"formato\": \"outro\"}");
    EXPECT_EQ(Mensagem([&] { lida.Recuperar(arquivo); }),
              QStringLiteral("Arquivo de necessidade de compra inválido"));
    EXPECT_EQ(lida.Necessidades, n.Necessidades);

    // A file the list cannot reach whole is refused, not reported as saved.
    for (const QString& destino : {QStringLiteral("/dev/full"), pasta.Arquivo(QStringLiteral("falta/lista.cds"))}) {
        SCOPED_TRACE(destino.toStdString());
        EXPECT_TRUE(Mensagem([&] { n.Salvar(destino); })
                        .startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + destino + u':'));
    }
}

// The analytic summary picks its rows by the supplier's code: two suppliers
// of one legal name (two branches of a firm) are two entries, each with its
// own rows, and each one's order goes to its own code.
TEST_F(TNecesCompraTest, AnalyticSummaryBySupplierCode) {
    NovoFornecedor(9, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    NovoProduto(QStringLiteral("2003"),
                {{QStringLiteral("tipoproduto"), QStringLiteral("P")}, {QStringLiteral("aunidade"), QStringLiteral("UN")}},
                {1, 6});
    Fator(QStringLiteral("2003"), QStringLiteral("UN"), 1);
    Composicao(QStringLiteral("1000"), QStringLiteral("2003"), 1, QStringLiteral("UN"));
    Gravar();
    TNecesCompraProducao n = Analisada({{"1000", 10}, {"1100", 5}});
    ASSERT_EQ(n.Necessidades.size(), 3);
    n.DefinirPedido(0, 18, Currency(2), 10);  // 2001, supplier 7 from its product
    n.DefinirPedido(1, 15, Currency(4), 0);   // 2002
    n.DefinirFornecedor(1, 8);
    n.DefinirPedido(2, 10, Currency(1), 0);   // 2003
    n.DefinirFornecedor(2, 9);
    const QString madeireira = QStringLiteral("MADEIREIRA D'OESTE LTDA");
    EXPECT_EQ(n.FornecedoresResumo(), (QStringList{madeireira, QStringLiteral("FERRAGENS SUL"), madeireira}));
    const auto codigos = [](const QList<TNecesCompra>& Linhas) {
        QStringList c;
        for (const TNecesCompra& l : Linhas) c << l.CodProd;
        return c.join(u',');
    };
    // 18 × 2 × 1,1 for supplier 7 and 10 × 1 for supplier 9, never one order of both.
    const struct {
        int Fornecedor;
        const char* Produtos;
        Currency Total;
    } casos[] = {{7, "2001", Currency(39.6)}, {8, "2002", Currency(60)}, {9, "2003", Currency(10)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Fornecedor);
        EXPECT_EQ(codigos(n.ResumoAnalitico(c.Fornecedor)), QLatin1String(c.Produtos));
        const TPedidoCompraNecessidade p = n.PedidoCompra(c.Fornecedor);
        EXPECT_EQ(p.CodFornecedor, c.Fornecedor);
        EXPECT_EQ(codigos(p.Itens), QLatin1String(c.Produtos));
        EXPECT_EQ(p.Total, c.Total);
    }
    EXPECT_TRUE(n.ResumoAnalitico(5).isEmpty());
    EXPECT_EQ(Mensagem([&] { n.PedidoCompra(5); }),
              QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um valor na coluna 'Preço "
                             "Unt.'"));
}

}  // namespace tst_uNecesCompraProducao_impl
