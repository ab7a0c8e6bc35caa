// The production cost query against a hand sum: a three-level bill of
// materials (5000 uses the sub-assembly 1000, which uses 2001 and 2002) on a
// line of labour and indirect costs with depreciation.
#include "BancoProducao.h"

#include <uAppCoreExcecoes.h>
#include <uConsultaCustosProducao.h>

#include <gtest/gtest.h>

namespace tst_uConsultaCustosProducao_impl {

class TConsultaCustosTest : public TBancoProducao {
protected:
    TConsultaCustosTest() {
        // Last purchase / average cost per stock unit.
        Preco(QStringLiteral("2001"), 1.5, 1.2);
        Preco(QStringLiteral("2002"), 10, 9);
        Preco(QStringLiteral("1000"), 20, 18);
        NovoProduto(QStringLiteral("2003"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")},
                                             {QStringLiteral("nprecocompra_nf"), 0.75},
                                             {QStringLiteral("nprecocusto"), 0.5}});
        NovoProduto(QStringLiteral("5000"), {{QStringLiteral("adescricao"), QStringLiteral("CADEIRA")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        // The same codes in company 2 cost far more.
        for (const char* p : {"2001", "2002", "2003"})
            NovoProduto(QLatin1String(p), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                           {QStringLiteral("nprecocompra_nf"), 99},
                                           {QStringLiteral("nprecocusto"), 99}});
        Fator(QStringLiteral("1000"), QStringLiteral("UN"), 1);
        Fator(QStringLiteral("2003"), QStringLiteral("UN"), 1);
        Composicao(QStringLiteral("5000"), QStringLiteral("1000"), 2, QStringLiteral("UN"));
        Composicao(QStringLiteral("5000"), QStringLiteral("2003"), 3, QStringLiteral("UN"));
        Executar(QStringLiteral("update pcp_composicao set peso = iif(item_id = '1000', 2.5, 0.1) where acodproduto = "
                                "'5000'"));
        Executar(QStringLiteral("update produtos set nestoqatual = 20 where acodproduto = '2001' and acodempresa = "
                                "'1'"));
        // Line 1's stage: 30 minutes of a 30,00 the hour fitter. Another of
        // 15 minutes on an indirect cost of 12,00 the hour that depreciates
        // 6,00 the hour.
        Executar(QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo, "
                                "vr_depreciacao) values (2, 2, 'ENERGIA', 'HOR', 1, 12, 'CI', 6)"));
        Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                                "values (2, 'AQUECER', 1, 2, 15, 'MIN', 2)"));
    }
    void Preco(const QString& Produto, double Compra, double Custo) {
        Executar(QStringLiteral("update produtos set nprecocompra_nf = :n, nprecocusto = :c where acodproduto = :p "
                                "and acodempresa = '1'"),
                 {{QStringLiteral("c"), Custo}, {QStringLiteral("n"), Compra}, {QStringLiteral("p"), Produto}});
    }
    TCustoProducao Consulta(int Qtde, bool Ultima = true) {
        return TCustosProducao::Consultar(Sessao->Contexto(), QStringLiteral("5000"), Qtde, 1, Ultima);
    }
};

TEST_F(TConsultaCustosTest, FourUnitsAgainstAHandSum) {
    const TCustoProducao c = Consulta(4);
    ASSERT_EQ(c.Composicao.size(), 2);
    const TNoCustoComposicao& sub = c.Composicao[0];
    EXPECT_EQ(sub.Codigo, QStringLiteral("1000"));
    EXPECT_EQ(sub.Qtde, 8);
    EXPECT_EQ(sub.ValorUnitario, Currency(20));
    // The sub-assembly shows what its items cost: 16 × 1,50 + 4 × 10,00.
    EXPECT_EQ(sub.Custo, Currency(64));
    ASSERT_EQ(sub.Itens.size(), 2);
    EXPECT_EQ(sub.Itens[0].Qtde, 16);
    EXPECT_EQ(sub.Itens[0].Custo, Currency(24));
    EXPECT_EQ(sub.Itens[0].Estoque, 20);
    EXPECT_EQ(sub.Itens[1].Qtde, 4);
    EXPECT_EQ(sub.Itens[1].Custo, Currency(40));
    EXPECT_EQ(c.Composicao[1].Custo, Currency(9));
    // (A): the sub-assembly's own price as well as its items: 160 + 24 + 40 + 9.
    EXPECT_EQ(c.CustoMateriais, Currency(233));
    // Stages: 120 min of labour at 0,50 = 60; 60 min of energy at 0,20 = 12,
    // depreciating 6.
    ASSERT_EQ(c.Processos.size(), 1);
    ASSERT_EQ(c.Processos[0].Etapas.size(), 2);
    EXPECT_EQ(c.Processos[0].Etapas[0].Qtde, 120);
    EXPECT_EQ(c.Processos[0].Etapas[0].Custo, Currency(60));
    EXPECT_EQ(c.Processos[0].Etapas[1].Custo, Currency(12));
    EXPECT_EQ(c.QtdeProcessos, 3);
    EXPECT_EQ(c.CustoProcessos, Currency(72));
    EXPECT_EQ(c.Custos.MaoDeObra, Currency(60));
    EXPECT_EQ(c.Custos.CustoIndireto, Currency(12));
    EXPECT_EQ(c.Custos.Depreciacao, Currency(6));
    EXPECT_EQ(c.CustoProducao(), Currency(311));
    EXPECT_EQ(c.CustoUnitario(), Currency(77.75));
    EXPECT_DOUBLE_EQ(c.PesoUnitario, 2.6);
    const QStringList r = c.Resumo();
    ASSERT_EQ(r.size(), 22);
    EXPECT_EQ(r[0], QStringLiteral("             Produto: CADEIRA"));
    EXPECT_EQ(r[1], QStringLiteral("  Linha de Produção : LINHA MONTAGEM"));
    EXPECT_EQ(r[2], QStringLiteral("    Qtde a Produzir : 4 UN"));
    EXPECT_EQ(r[3], QStringLiteral("Peso Unit Aproximado(KG): 2,60    Peso Total(KG): 10,40"));
    EXPECT_EQ(r[7], QStringLiteral("(A)     Custo dos Materiais: R$ 233,00"));
    EXPECT_EQ(r[8], QStringLiteral("(B)     Custo dos Processos: R$ 78,00"));
    EXPECT_EQ(r[17], QStringLiteral("(A+B)     Custo de Produção: R$ 311,00"));
    EXPECT_EQ(r[20], QStringLiteral("             Custo Unitário: R$ 77,75"));
}

TEST_F(TConsultaCustosTest, ThePriceChosenAndAQuantityOfZero) {
    const struct {
        int Qtde;
        bool Ultima;
        Currency Materiais;
        QString Preco;
        QString Unitario;
    } casos[] = {
        // Average costs: 8 × 18 + 16 × 1,2 + 4 × 9 + 12 × 0,5.
        {4, false, Currency(205.2), QStringLiteral("Preço de compra utilizado: Custo Médio"), QStringLiteral("R$ 70,80")},
        {4, true, Currency(233), QStringLiteral("Preço de compra utilizado: Ultima Aquisição"), QStringLiteral("R$ 77,75")},
        // None to make: no unit cost, never a division by zero.
        {0, true, Currency(58.25), QStringLiteral("Preço de compra utilizado: Ultima Aquisição"), QStringLiteral("-")},
    };
    for (const auto& k : casos) {
        const TCustoProducao c = Consulta(k.Qtde, k.Ultima);
        EXPECT_EQ(c.CustoMateriais, k.Materiais) << k.Qtde << k.Ultima;
        EXPECT_EQ(c.Resumo().value(5), k.Preco);
        EXPECT_EQ(c.Resumo().value(20), QStringLiteral("             Custo Unitário: ") + k.Unitario);
    }
}

TEST_F(TConsultaCustosTest, AComponentWithoutItsUnitIsRefusedByName) {
    Composicao(QStringLiteral("5000"), QStringLiteral("2002"), 1, QStringLiteral("CX"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Consulta(1); }),
              QStringLiteral("A unidade de transformação para produção 'CX', da matéria-prima 2002, não está "
                             "cadastrada"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { TCustosProducao::Consultar(Sessao->Contexto(), QStringLiteral("7777"), 1, 1, true); }),
              QStringLiteral("Produto não cadastrado"));
}

// A stage's value and cost are money cut to four places, as the line's
// totals are: 10,00 the hour is 0,1667 the minute and 7 minutes cost 1,1667
// (not the 0,16666… and 1,16666… of a double).
TEST_F(TConsultaCustosTest, StageCostsAreMoneyLikeTheirTotals) {
    Executar(QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo, "
                            "vr_depreciacao) values (3, 3, 'SOLDADOR', 'HOR', 1, 10, 'MO', 0)"));
    Executar(QStringLiteral("update pcp_etapas set recurso_id = 3, qtde = 7, un = 'MIN' where id = 1"));
    Executar(QStringLiteral("delete from pcp_etapas where id = 2"));
    const TCustoProducao c = Consulta(1);
    ASSERT_EQ(c.Processos.size(), 1);
    ASSERT_EQ(c.Processos[0].Etapas.size(), 1);
    const TEtapaCusto& e = c.Processos[0].Etapas[0];
    EXPECT_EQ(e.Qtde, 7);
    EXPECT_EQ(e.ValorUnitario, Currency(0.1667));
    EXPECT_EQ(e.Custo, Currency(1.1667));
    EXPECT_EQ(c.Processos[0].Custo, Currency(1.1667));
    EXPECT_EQ(c.CustoProcessos, Currency(1.17));
    EXPECT_EQ(c.Custos.MaoDeObra, c.CustoProcessos);
}

}  // namespace tst_uConsultaCustosProducao_impl
