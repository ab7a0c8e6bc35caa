/*
 * Checks the sale price calculator: from cost to price by mark-up, and from cost and price back to
 * margin. Each calculator carries a bundle of percentages keyed by name, which the helper fills
 * and a test may then alter; a changed key takes effect on the next calculation. Expected prices
 * are compared exactly, to the four places of Currency, and margins to 1e-9.
 */
#include <uCalcPrecos.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_uCalcPrecos_impl {

// The percentages the product object fills, with the discount.
ICalcPrecosPtr Calculadora(double Icms, double DespFixas, double Perdas, double Comissoes, double Margem,
                           double Desconto) {
    ICalcPrecosPtr c = GetCalcPrecosFactory()->CriarCalculadora();
    // A reference into the calculator's own bundle, so the values set here go with the returned
    // pointer.
    IBundle& p = c->GetParametros();
    p.SetFloat(ChavesCalcPrecos::PercIcmsVenda, Icms);
    p.SetFloat(ChavesCalcPrecos::PercDespFixas, DespFixas);
    p.SetFloat(ChavesCalcPrecos::PercPerdas, Perdas);
    p.SetFloat(ChavesCalcPrecos::PercComissoes, Comissoes);
    p.SetFloat(ChavesCalcPrecos::PercMargemLucro, Margem);
    p.SetFloat(ChavesCalcPrecos::PercDesc, Desconto);
    return c;
}

}  // namespace tst_uCalcPrecos_impl

using namespace tst_uCalcPrecos_impl;

TEST(TCalcPrecos, MarkUpRoundsUpToFourPlacesAndLeavesRoomForTheDiscount) {
    // With S the sum of the percentages, the price is cost / (1 - S / 100), and the discounted
    // form divides that by (1 - discount / 100); both are rounded up to four places. First row:
    // 100 / 0.5 = 200, then 200 / 0.95 gives 210.5264.
    const struct {
        double Custo, Icms, DespFixas, Perdas, Margem, Desconto;
        double SemDesconto, ComDesconto;
    } casos[] = {
        {100, 18, 10, 2, 20, 5, 200.0, 210.5264},   // S = 50; 200 / 0.95 = 210.526315…
        {9, 18, 10, 2, 25, 0, 20.0, 20.0},          // 9 / 0.45: no extra 0.0001 from binary error
        {1, 10, 0, 0, 0, 0, 1.1112, 1.1112},        // 1.1111…: upwards, not to the nearest
        {10, 3, 0, 0, 0, 3, 10.3093, 10.6282},      // 10.309278…; 10.3093 / 0.97 = 10.628144…
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Custo);
        const ICalcPrecosPtr calc = Calculadora(c.Icms, c.DespFixas, c.Perdas, 0, c.Margem, c.Desconto);
        EXPECT_EQ(calc->CalcularPrecoVendaSemDesconto(Currency(c.Custo)), Currency(c.SemDesconto));
        EXPECT_EQ(calc->CalcularPrecoVenda(Currency(c.Custo)), Currency(c.ComDesconto));
    }
}

TEST(TCalcPrecos, MargemLeavesOutTheOtherKeysAndAppliesTheDiscount) {
    // The margin is L / P in percent: 40.000056 / 200.00008. The 30 % taken off is ICMS, fixed
    // expenses and losses; the 20 of the margin key does not count.
    const ICalcPrecosPtr calc = Calculadora(18, 10, 2, 0, 20, 5);
    // P = 200.00008, L = P - 100 - 0.3 P.
    EXPECT_NEAR(calc->CalcularMargem(Currency(100), Currency(210.5264)), 20.000019999992, 1e-9);
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercDesc, 0);
    EXPECT_NEAR(calc->CalcularMargem(Currency(100), Currency(200)), 20.0, 1e-9);
    // Any "calc.outros." key is left out of the margin, any "calc." key counts.
    calc->GetParametros().SetFloat(QStringLiteral("calc.outros.qualquer"), 50);
    calc->GetParametros().SetFloat(QStringLiteral("calc.tributos.perc_pis"), 1.5);
    calc->GetParametros().SetFloat(QStringLiteral("outros.parametro"), 40);
    // The deductions are now 31.5 %: 200 - 100 - 63 = 37, and 37 / 200 = 18.5 %. The 50 and the 40
    // change nothing. In the mark-up below, 100 / -0.015 = -6666.666…, and rounding up a negative
    // price goes towards zero.
    EXPECT_NEAR(calc->CalcularMargem(Currency(100), Currency(200)), 18.5, 1e-9);
    // The mark-up takes both calc keys: S = 50 + 50 + 1.5.
    EXPECT_EQ(calc->CalcularPrecoVendaSemDesconto(Currency(100)), Currency(-6666.6666));
}

TEST(TCalcPrecos, ReductionFactorHalvesTheIcmsOnACopy) {
    const ICalcPrecosPtr calc = Calculadora(18, 0, 0, 0, 11, 0);
    // The factor scales the ICMS inside the calculation, 18 × 0.5 = 9; the bundle still holds 18
    // afterwards.
    calc->GetParametros().SetFloat(ChavesCalcPrecos::FatorRed, 0.5);
    EXPECT_EQ(calc->CalcularPrecoVendaSemDesconto(Currency(100)), Currency(125.0));   // S = 9 + 11
    EXPECT_NEAR(calc->CalcularMargem(Currency(100), Currency(125)), 11.0, 1e-9);              // 25 - 125 × 9 %
    EXPECT_DOUBLE_EQ(calc->GetParametros().GetFloat(ChavesCalcPrecos::PercIcmsVenda), 18.0);
}

TEST(TCalcPrecos, RefusesCostsAndPricesAtZeroAndAMarkUpOfAHundredPercent) {
    const ICalcPrecosPtr calc = Calculadora(18, 10, 2, 0, 20, 0);
    // 0.00005 does not survive the four places of Currency: it becomes zero and is refused as
    // such.
    for (double custo : {0.0, 0.00005, -1.0}) {
        SCOPED_TRACE(custo);
        try {
            calc->CalcularPrecoVenda(Currency(custo));
            ADD_FAILURE() << "no error";
        } catch (const EArgumentoInvalido& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("O preço de custo não pode ser menor ou igual a zero"));
        }
        EXPECT_THROW(calc->CalcularMargem(Currency(custo), Currency(10)), EArgumentoInvalido);
    }
    try {
        calc->CalcularMargem(Currency(10), Currency(0.00005));
        ADD_FAILURE() << "no error";
    } catch (const EArgumentoInvalido& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("O preço de venda não pode ser menor ou igual a zero"));
    }

    // The divisor would be 0.0000005, which counts as zero.
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercMargemLucro, 69.99995);   // S = 99.99995
    try {
        calc->CalcularPrecoVendaSemDesconto(Currency(100));
        ADD_FAILURE() << "no error";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Mark-up resultou zero. Soma dos percentuais de cálculo próximos de 100%"));
    }
    calc->GetParametros().SetFloat(ChavesCalcPrecos::PercMargemLucro, 70.5);   // S = 100.5: accepted
    EXPECT_EQ(calc->CalcularPrecoVendaSemDesconto(Currency(10)), Currency(-2000.0));
}

TEST(TCalcPrecos, AValueThatIsNotANumberRaisesTheConversionError) {
    const ICalcPrecosPtr calc = Calculadora(18, 10, 2, 0, 20, 0);
    // The text is stored as it is; the conversion is tried, and fails, only when a calculation
    // reads the key.
    calc->GetParametros().SetString(ChavesCalcPrecos::PercPerdas, QStringLiteral("dois"));
    EXPECT_THROW(calc->CalcularPrecoVendaSemDesconto(Currency(100)), EConvertError);
    EXPECT_THROW(calc->CalcularMargem(Currency(100), Currency(200)), EConvertError);
}

TEST(GetCalcPrecosFactory, EachCalculatorHasItsOwnBundle) {
    const ICalcPrecosFactoryPtr fabrica = GetCalcPrecosFactory();
    // fabrica is still held, so the second factory cannot have reused its address.
    EXPECT_NE(fabrica, GetCalcPrecosFactory());
    const ICalcPrecosPtr a = fabrica->CriarCalculadora();
    const ICalcPrecosPtr b = fabrica->CriarCalculadora();
    EXPECT_EQ(&a->GetParametros(), &a->GetParametros());
    a->GetParametros().SetFloat(ChavesCalcPrecos::PercMargemLucro, 50);
    // A new calculator starts with an empty bundle and sees nothing of a's.
    EXPECT_EQ(b->GetParametros().Count(), 0);
}
