/*
 * Checks the text of the price statement line by line. A calculator with fixed percentages goes in
 * with the cost, the cash price, the instalment price and a tax regime code; GerarDemonstrativo
 * builds the price up from its parts and then adds the profit analysis, twice when there is a
 * discount, and GerarAnaliseLucratividade gives an analysis alone. Column widths, decimal commas
 * and line ends are part of what is compared, so a change of layout fails here as much as a change
 * of sums.
 */
#include <uDemoCalcPrVenda.h>

#include <gtest/gtest.h>

namespace tst_uDemoCalcPrVenda_impl {

// Cost 100: ICMS 18, fixed expenses 10, losses 2, commission 0, margin 20,
// discount 5 give the cash price 200 and the instalment price Currency(210.5264).
ICalcPrecosPtr Calculadora() {
    // Each call gives a new calculator, so a test can alter its percentages without touching
    // another's.
    ICalcPrecosPtr c = GetCalcPrecosFactory()->CriarCalculadora();
    IBundle& p = c->GetParametros();
    p.SetFloat(ChavesCalcPrecos::PercIcmsVenda, 18);
    p.SetFloat(ChavesCalcPrecos::PercDespFixas, 10);
    p.SetFloat(ChavesCalcPrecos::PercPerdas, 2);
    p.SetFloat(ChavesCalcPrecos::PercComissoes, 0);
    p.SetFloat(ChavesCalcPrecos::PercMargemLucro, 20);
    p.SetFloat(ChavesCalcPrecos::PercDesc, 5);
    return c;
}

// The texts are UTF-8 because of accents such as those in Redução. Lines searched for keep their
// line ending where the end matters: a note added after the amount would then break the match.
QString Linha(const char* Texto) { return QString::fromUtf8(Texto); }

}  // namespace tst_uDemoCalcPrVenda_impl

using namespace tst_uDemoCalcPrVenda_impl;

// The profit subtracts amounts taken to cents (47.38, not Currency(210.5264) × 0.7 - 100 = 47.37).
TEST(TDemoCalcPrVenda, GerarDemonstrativoInTheSimplifiedRegime) {
    const ICalcPrecosPtr calc = Calculadora();
    QString texto;
    // Build-up on the cash price 200: 100 + 36 + 20 + 4 + 40. The 5 % discount then adds 10.5263,
    // which makes 210.5263 although the price passed in is 210.5264.
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, Currency(210.5264), QStringLiteral("1"));
    // In the first analysis the amounts are taken to cents but the price is not: 210.5264 - 37.89
    // - 21.05 - 4.21 - 100 = 47.3764, printed as 47,38, and 47.3764 / 210.5264 = 22.5038 %. In the
    // second, 200 - 36 - 20 - 4 - 100 = 40, which is 20 % of 200.
    const QString esperado = QString::fromUtf8(
        "Preço Base                                       R$ 100,0000\r\n"
        "(+) ICMS de Venda                   18,0000%      R$ 36,0000\r\n"
        "(+) Despesas Fixas                  10,0000%      R$ 20,0000\r\n"
        "(+) Perdas/Outros                    2,0000%       R$ 4,0000\r\n"
        "(+) Comissão                         0,0000%       R$ 0,0000\r\n"
        "(+) Margem                          20,0000%      R$ 40,0000\r\n"
        "                                             ---------------\r\n"
        "(=) Pr Venda AV                                  R$ 200,0000 -> (R$ 200,00)\r\n"
        "(+) Desconto                         5,0000%      R$ 10,5263\r\n"
        "                                             ---------------\r\n"
        "(=) Pr Venda AP                                  R$ 210,5263 -> (R$ 210,53)\r\n"
        "\r\n"
        "-------------------ANALISE DA LUCRATIVIDADE (S/ DESCONTO)------------------\r\n"
        "\r\n"
        "Preço de Venda                                     R$ 210,53\r\n"
        "(-) ICMS de Venda                   18,0000%        R$ 37,89\r\n"
        "(-) Despesas Fixas                  10,0000%        R$ 21,05\r\n"
        "(-) Perdas/Outros                    2,0000%         R$ 4,21\r\n"
        "(-) Comissão                         0,0000%         R$ 0,00\r\n"
        "(-) Custo da Merc Vendida(CMV)                     R$ 100,00\r\n"
        "                                             ---------------\r\n"
        "(=) Lucro                           22,5038%        R$ 47,38\r\n"
        "\r\n"
        "-------------------ANALISE DA LUCRATIVIDADE (C/ DESCONTO)------------------\r\n"
        "\r\n"
        "Preço de Venda Normal                              R$ 210,53\r\n"
        "(-) Desconto                         5,0000%        R$ 10,53\r\n"
        "Preço de Venda (c/ desconto)                       R$ 200,00\r\n"
        "(-) ICMS de Venda                   18,0000%        R$ 36,00\r\n"
        "(-) Despesas Fixas                  10,0000%        R$ 20,00\r\n"
        "(-) Perdas/Outros                    2,0000%         R$ 4,00\r\n"
        "(-) Comissão                         0,0000%         R$ 0,00\r\n"
        "(-) Custo da Merc Vendida(CMV)                     R$ 100,00\r\n"
        "                                             ---------------\r\n"
        "(=) Lucro                           20,0000%        R$ 40,00\r\n"
    );
    EXPECT_EQ(texto, esperado);
}

TEST(TDemoCalcPrVenda, FederalTaxesAppearOutsideTheSimplifiedRegime) {
    const ICalcPrecosPtr calc = Calculadora();
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercPis, 1.65);
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercCofins, 7.6);
    QString texto;
    // The parts add up to 200 + 3.30 + 15.20 = 218.50, while the figure in brackets stays the
    // price passed in, 200,00. In the analysis the profit falls from 47.3764 by 3.47 and 16.00 to
    // 27.9064, which is 13.2555 % of 210.5264. IRPJ, with no percentage set, is printed as zero.
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, Currency(210.5264), QStringLiteral("3"));
    for (const char* l : {"(+) PIS                              1,6500%       R$ 3,3000\r\n",
                          "(+) COFINS                           7,6000%      R$ 15,2000\r\n",
                          "(+) IRPJ                             0,0000%       R$ 0,0000\r\n",
                          "(=) Pr Venda AV                                  R$ 218,5000 -> (R$ 200,00)\r\n",
                          "(-) PIS                              1,6500%         R$ 3,47\r\n",
                          "(-) Contrb Social                    0,0000%         R$ 0,00\r\n",
                          "(=) Lucro                           13,2555%        R$ 27,91\r\n"}) {
        SCOPED_TRACE(l);
        EXPECT_TRUE(texto.contains(Linha(l)));
    }
    // PIS and COFINS are still set in the calculator; the regime code alone drops them. Finding no
    // trace of them also shows that the text is replaced, not appended to.
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, Currency(210.5264), QStringLiteral("1"));
    EXPECT_FALSE(texto.contains(QStringLiteral("PIS")));
    EXPECT_FALSE(texto.contains(QStringLiteral("COFINS")));
    EXPECT_TRUE(texto.contains(Linha("(=) Pr Venda AV                                  R$ 200,0000 -> (R$ 200,00)\r\n")));
}

TEST(TDemoCalcPrVenda, AReducedIcmsBaseShowsTheReductionUnlessTheFactorIsOne) {
    const ICalcPrecosPtr calc = Calculadora();
    QString texto;
    // 200 × 18 % × 0.5 = 18 in the build-up and 210.5264 × 9 % = 18.95 in the analysis; the
    // percentage column goes on showing the full 18.
    calc->GetParametros().SetFloat(ChavesCalcPrecos::FatorRed, 0.5);
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, Currency(210.5264), QStringLiteral("1"));
    EXPECT_TRUE(texto.contains(
        Linha("(+) ICMS de Venda                   18,0000%      R$ 18,0000 (Redução na base de 50,00%)\r\n")));
    TDemoCalcPrVenda::GerarAnaliseLucratividade(*calc, texto, 100, Currency(210.5264), 0, QStringLiteral("1"));
    EXPECT_TRUE(texto.contains(
        Linha("(-) ICMS de Venda                   18,0000%        R$ 18,95 (Redução na base de 50,00%)\r\n")));

    calc->GetParametros().SetFloat(ChavesCalcPrecos::FatorRed, 1);
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, Currency(210.5264), QStringLiteral("1"));
    EXPECT_TRUE(texto.contains(Linha("(+) ICMS de Venda                   18,0000%      R$ 36,0000\r\n")));
    EXPECT_FALSE(texto.contains(Linha("Redução")));
}

TEST(TDemoCalcPrVenda, WithoutDiscountThereIsOneAnalysisAndNoInstalmentTotal) {
    const ICalcPrecosPtr calc = Calculadora();
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercDesc, 0);
    QString texto;
    // With no discount the cash and instalment prices are the same 200, and the single analysis
    // closes the text: 200 - 60 - 100 = 40.
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, 100, 200, 200, QStringLiteral("1"));
    EXPECT_FALSE(texto.contains(QStringLiteral("Pr Venda AP")));
    EXPECT_FALSE(texto.contains(QStringLiteral("(+) Desconto")));
    EXPECT_EQ(texto.count(QStringLiteral("ANALISE DA LUCRATIVIDADE")), 1);
    EXPECT_TRUE(texto.endsWith(Linha("(=) Lucro                           20,0000%        R$ 40,00\r\n")));
}

// Left open by the rule: a price of zero shows a profit percentage of 0.
TEST(TDemoCalcPrVenda, APriceOfZeroShowsNoProfitPercentage) {
    const ICalcPrecosPtr calc = Calculadora();
    QString texto;
    // The cost of 100 is a plain loss here, but there is no price to divide it by; only the
    // percentage is matched, not the amount.
    TDemoCalcPrVenda::GerarAnaliseLucratividade(*calc, texto, 100, 0, 0, QStringLiteral("1"));
    EXPECT_TRUE(texto.contains(Linha("(=) Lucro                            0,0000%")));
}
