// The material cost of a bill of materials and the price of an item per
// composition unit.
#include "BancoProducao.h"

#include <dmComposicaoProdutos.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

namespace tst_dmComposicaoCusto_impl {

// The fixture's product 1000 is 2 UN of 2001 and 0,5 KG of 2002. Here 2001
// costs 1,50 (last purchase 1,20) and 2002 costs 10,00 (purchase 8,00); the
// same codes in company 2 cost far more, so a roll-up that ignored the
// company would show it.
class TCustoComposicaoTest : public TBancoProducao {
protected:
    TCustoComposicaoTest() {
        Preco(QStringLiteral("2001"), 1.5, 1.2);
        Preco(QStringLiteral("2002"), 10, 8);
        Preco(QStringLiteral("1000"), 20, 20);
        for (const char* p : {"1000", "2001", "2002"})
            NovoProduto(QString::fromLatin1(p), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                                 {QStringLiteral("nprecocusto"), 99},
                                                 {QStringLiteral("nprecocompra_nf"), 99}});
        Fator(QStringLiteral("1000"), QStringLiteral("UN"), 1);
    }
    void Preco(const QString& Produto, double Custo, double Compra) {
        Executar(QStringLiteral("update produtos set nprecocusto = :c, nprecocompra_nf = :n where acodproduto = :p "
                                "and acodempresa = '1'"),
                 {{QStringLiteral("c"), Custo}, {QStringLiteral("n"), Compra}, {QStringLiteral("p"), Produto}});
    }
    // A raw material of company 1 with its price and one conversion.
    void Materia(const QString& Codigo, double Preco, const QString& Unid, double FatorConv) {
        NovoProduto(Codigo, {{QStringLiteral("nprecocusto"), Preco}, {QStringLiteral("nprecocompra_nf"), Preco}});
        Fator(Codigo, Unid, FatorConv);
    }
    Currency Custo(const char* Produto, double Fator, const char* Tipo = "C") {
        return TComposicaoProdutos::CalcularCusto(QLatin1String(Produto), QLatin1String(Tipo), Fator,
                                                  Sessao->Contexto());
    }
};

TEST_F(TCustoComposicaoTest, RollUpOverTheLevels) {
    // 5000: 6000 MM of wire stocked in metres at 2,50 the metre (0,0025 the
    // millimetre) and 2 of the sub-assembly 1000.
    Materia(QStringLiteral("2003"), 2.5, QStringLiteral("MM"), 0.001);
    Composicao(QStringLiteral("5000"), QStringLiteral("2003"), 6000, QStringLiteral("MM"));
    Composicao(QStringLiteral("5000"), QStringLiteral("1000"), 2, QStringLiteral("UN"));
    // 5100: a row of quantity 0 adds nothing of its own, and what is below it
    // is costed as for one unit.
    Composicao(QStringLiteral("5100"), QStringLiteral("1000"), 0, QStringLiteral("UN"));
    // 5200: three items of 0,33333 each cost 0,3333 per unit; kept to four
    // places they add up to 0,9999, one centavo more than rounding each row.
    for (const char* p : {"2011", "2012", "2013"}) {
        Materia(QLatin1String(p), 0.33333, QStringLiteral("UN"), 1);
        Composicao(QStringLiteral("5200"), QLatin1String(p), 1, QStringLiteral("UN"));
    }
    // 5300: 0,125 rounds half to even, to 0,12.
    Materia(QStringLiteral("2020"), 0.125, QStringLiteral("UN"), 1);
    Composicao(QStringLiteral("5300"), QStringLiteral("2020"), 1, QStringLiteral("UN"));

    struct {
        const char* Produto;
        double Fator;
        const char* Tipo;
        Currency Esperado;
    } casos[] = {
        // 2 × 1,50 + 0,5 × 10,00.
        {"1000", 1, "C", Currency(8)},
        // A factor not above 0 counts as 1.
        {"1000", 0, "C", Currency(8)},
        {"1000", -3, "C", Currency(8)},
        // The last purchase price: 2 × 1,20 + 0,5 × 8,00.
        {"1000", 1, "A", Currency(6.4)},
        {"1000", 10, "C", Currency(80)},
        // 6000 × 0,0025 + 2 × 20,00 + 2 × 8,00.
        {"5000", 1, "C", Currency(71)},
        {"5000", 3, "C", Currency(213)},
        {"5100", 1, "C", Currency(8)},
        {"5200", 1, "C", Currency(1)},
        {"5300", 1, "C", Currency(0.12)},
        // Nothing composed: nothing costs.
        {"2001", 1, "C", Currency()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Custo(c.Produto, c.Fator, c.Tipo), c.Esperado) << c.Produto << " × " << c.Fator << ' ' << c.Tipo;
}

TEST_F(TCustoComposicaoTest, AnItemWithoutAPriceForItsUnitStopsTheRollUp) {
    Materia(QStringLiteral("2030"), 0, QStringLiteral("UN"), 1);           // no cost price
    Materia(QStringLiteral("2031"), 0.00004, QStringLiteral("UN"), 1);     // rounds to 0 per unit
    Materia(QStringLiteral("2032"), 5, QStringLiteral("UN"), 1);           // no factor for "CX"
    struct {
        const char *Item, *Unid;
    } casos[] = {{"2030", "UN"}, {"2031", "UN"}, {"2032", "CX"}};
    int n = 0;
    for (const auto& c : casos) {
        const QString produto = QStringLiteral("60%1").arg(++n);
        Composicao(produto, QLatin1String(c.Item), 1, QLatin1String(c.Unid));
        EXPECT_EQ(Erro<uAppCore::EValidationError>(
                      [&] { TComposicaoProdutos::CalcularCusto(produto, QStringLiteral("C"), 1, Sessao->Contexto()); }),
                  QStringLiteral("A unidade de transformação para produção '%1', da matéria-prima %2, não está "
                                 "cadastrada")
                      .arg(QLatin1String(c.Unid), QLatin1String(c.Item)))
            << c.Item;
    }
    // A sub-assembly's missing price is found below the top level too.
    Composicao(QStringLiteral("6100"), QStringLiteral("601"), 1, QStringLiteral("UN"));
    Materia(QStringLiteral("601"), 3, QStringLiteral("UN"), 1);
    EXPECT_THROW(Custo("6100", 1), uAppCore::EValidationError);
}

TEST_F(TCustoComposicaoTest, PricePerCompositionUnit) {
    Fator(QStringLiteral("2003"), QStringLiteral("MM"), 0.001);
    struct {
        const char *Item, *Unid;
        Currency Preco, Esperado;
    } casos[] = {
        {"2001", "UN", Currency(1.23456), Currency(1.2346)},
        {"2003", "MM", Currency(2.5), Currency(0.0025)},
        {"2001", "CX", Currency(10), Currency()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TComposicaoProdutos::ConverterPrecoUnidadeComposicao(QLatin1String(c.Item), QLatin1String(c.Unid),
                                                                       c.Preco, Sessao->Contexto()),
                  c.Esperado)
            << c.Item << ' ' << c.Unid;
}

TEST_F(TCustoComposicaoTest, ACycleStopsTheRollUp) {
    Composicao(QStringLiteral("2001"), QStringLiteral("1000"), 1, QStringLiteral("UN"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Custo("1000", 1); }),
              QStringLiteral("A composição do produto 1000 volta a conter o próprio produto"));
}

}  // namespace tst_dmComposicaoCusto_impl
