#include <Dinheiro.h>

#include <QdTesting.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tst_Dinheiro_impl {

using R = TRegraDinheiro;

Currency U(qint64 Units) { return Currency::FromUnits(Units); }

const char* Nome(R Regra) {
    switch (Regra) {
        case R::Truncar: return "Truncar";
        case R::TruncarComFolga: return "TruncarComFolga";
        case R::ABNT: return "ABNT";
        case R::MeioAcima: return "MeioAcima";
        case R::Teto: return "Teto";
    }
    return "?";
}

TEST(Dinheiro, EachRuleCutsTheStoredAmountAsStated) {
    // Amounts and results in units of 1/10 000.
    struct {
        qint64 Valor;
        int Casas;
        R Regra;
        qint64 Esperado;
    } const casos[] = {
        {29999, 2, R::Truncar, 29900},           {-29999, 2, R::Truncar, -29900},
        {11500, 2, R::Truncar, 11500},           {12345, 3, R::Truncar, 12340},
        {102395, 2, R::TruncarComFolga, 102400},  // 0.95 of a cent goes up
        {102394, 2, R::TruncarComFolga, 102300},  {-102395, 2, R::TruncarComFolga, -102400},
        {12396, 2, R::TruncarComFolga, 12400},    {12390, 2, R::TruncarComFolga, 12300},
        {79600, 0, R::TruncarComFolga, 80000},    {79400, 0, R::TruncarComFolga, 70000},
        {23450, 2, R::ABNT, 23400},               {23550, 2, R::ABNT, 23600},
        {1250, 2, R::ABNT, 1200},                 {1350, 2, R::ABNT, 1400},
        {23451, 2, R::ABNT, 23500},               {23449, 2, R::ABNT, 23400},
        {25000, 0, R::ABNT, 20000},               {35000, 0, R::ABNT, 40000},
        {-23450, 2, R::ABNT, -23400},             {-23550, 2, R::ABNT, -23600},
        {23450, 2, R::MeioAcima, 23500},          {-23450, 2, R::MeioAcima, -23500},
        {23449, 2, R::MeioAcima, 23400},          {12340000, -1, R::Truncar, 12300000},
        {12350000, -1, R::ABNT, 12400000},        {12345, 4, R::Truncar, 12345},
        {12345, 6, R::ABNT, 12345},
        {23401, 2, R::Teto, 23500},               {-23401, 2, R::Teto, -23400},
        {23400, 2, R::Teto, 23400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " " << c.Casas << " " << Nome(c.Regra));
        EXPECT_EQ(AjustarDinheiro(U(c.Valor), c.Casas, c.Regra).Units(), c.Esperado);
    }
}

TEST(Dinheiro, TheExtremesOfCurrencyStayExactOrOverflow) {
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(TruncarDinheiro(U(Max), 2).Units(), Max - Max % 100);
    EXPECT_EQ(TruncarDinheiro(U(Min), 2).Units(), Min - Min % 100);
    EXPECT_EQ(ArredondarDinheiroABNT(U(Min), 4).Units(), Min);
    EXPECT_THROW(ArredondarDinheiroMeioAcima(U(Max), 3), EOverflow);  // …807 → …810
    EXPECT_THROW(AplicarTaxa(U(Max), 2, R::Truncar), EOverflow);
    EXPECT_THROW(AplicarTaxa(Currency(1), 1e30, R::Truncar), EOverflow);
    EXPECT_THROW(AplicarTaxa(Currency(1), std::nan(""), R::Truncar), EOverflow);
    EXPECT_THROW(TruncarDinheiro(Currency(1), -5), EConvertError);
}

TEST(Dinheiro, ARateIsTheDecimalNumberItWasTypedAs) {
    // Each of these goes wrong through a double product: 2.675, 1.005 and
    // 0.285 are below their decimal value in binary, 0.1 + 0.2 above 0.3.
    struct {
        qint64 Valor;
        double Taxa;
        bool Percentual;
        R Regra;
        int Casas;
        qint64 Esperado;
    } const casos[] = {
        {26750, 1, false, R::MeioAcima, 2, 26800},
        {10000, 2.675, false, R::MeioAcima, 2, 26800},
        {10000, 2.675, false, R::ABNT, 2, 26800},
        {10000, 2.675, false, R::Truncar, 2, 26700},
        {10000, 1.005, false, R::MeioAcima, 2, 10100},
        {10000, 0.005, false, R::MeioAcima, 2, 100},
        {10000, 0.005, false, R::ABNT, 2, 0},
        {10000, 0.285, false, R::ABNT, 2, 2800},
        {1000000, 0.1 + 0.2, true, R::Truncar, 2, 3000},  // 0.3 % of 100
        {102375, 18, true, R::TruncarComFolga, 2, 18400},  // 1.84275
        {102375, 18, true, R::ABNT, 2, 18400},
        {100, 123456.789, false, R::Truncar, 2, 12345600},   // 0.01 × 123 456.789 = 1 234.56789
        {1, 123456789.123, false, R::ABNT, 2, 123456800},     // 0.0001 × … = 12 345.6789123
        {-100000, 0.5, false, R::Truncar, 2, -50000},
        {100000, -0.125, false, R::ABNT, 1, -12000},       // -1.25 → -1.2
        {100000, 1e-30, false, R::MeioAcima, 2, 0},
        {123456, 0, false, R::MeioAcima, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " x " << c.Taxa << (c.Percentual ? "%" : "") << " "
                                        << Nome(c.Regra));
        const Currency r = c.Percentual ? AplicarPercentual(U(c.Valor), c.Taxa, c.Regra, c.Casas)
                                        : AplicarTaxa(U(c.Valor), c.Taxa, c.Regra, c.Casas);
        EXPECT_EQ(r.Units(), c.Esperado);
    }
}

// The exact product of Unidades and the decimal Texto, half to even to whole
// units: from the digits, in integers.
qint64 ProdutoExato(qint64 Unidades, const char* Texto) {
    __int128 mantissa = 0;
    __int128 den = 1;
    bool fracao = false;
    for (const char* p = Texto; *p; ++p) {
        if (*p == '.') {
            fracao = true;
            continue;
        }
        mantissa = mantissa * 10 + (*p - '0');
        if (fracao) den *= 10;
    }
    const __int128 num = __int128(Unidades) * mantissa;
    __int128 q = num / den;
    const __int128 r = num % den;
    const __int128 dobro = r < 0 ? -2 * r : 2 * r;
    if (dobro > den || (dobro == den && q % 2 != 0)) q += num < 0 ? -1 : 1;
    return qint64(q);
}

TEST(Dinheiro, AnAmountTimesARateIsRoundedOnceHalfToEven) {
    // Amounts in units of 1/10 000. Each product lands on half a unit or
    // holds more digits than a double: rounded once, half to even, where a
    // double product cut again later drifts to either side.
    struct {
        qint64 Valor;
        const char* Taxa;
    } const casos[] = {
        {199900, "0.335"},                 // 19.99 × 0.335 kg = 6.696650
        {12345, "0.1"},      {12355, "0.1"},  {-12345, "0.1"},
        {29900, "1.005"},    {5, "0.5"},      {15, "0.5"},
        {10000, "0.00005"},  {30000, "0.00005"},
        {1000000000000000001, "0.5"},       // beyond 2^53: not even a double holds the amount
        {1000000000000000003, "0.5"},
        {123456789012345678, "1.15"},
        {9223372036854775807, "0.9999"},
        {-9223372036854775807, "0.333333333333333"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " x " << c.Taxa);
        EXPECT_EQ(AplicarTaxa(U(c.Valor), std::strtod(c.Taxa, nullptr), R::ABNT, 4).Units(),
                  ProdutoExato(c.Valor, c.Taxa));
    }
    // The ties themselves, spelled out.
    EXPECT_EQ(ProdutoExato(199900, "0.335"), 66966);
    EXPECT_EQ(ProdutoExato(12355, "0.1"), 1236);
    EXPECT_EQ(ProdutoExato(1000000000000000001, "0.5"), 500000000000000000);
}

// The rule ArredondarDinheiroABNT stands for, ABNT NBR 5891, on amounts.
TEST(Dinheiro, ABNTRoundsHalvesToTheEvenDigit) {
    struct {
        int Casas;
        double Valor;
        double Esperado;
    } const casos[] = {
        {2, 2.345, 2.34},   {2, 2.355, 2.36},   {2, 0.125, 0.12},       {2, 0.135, 0.14},
        {2, 2.3451, 2.35},  {2, 2.3449, 2.34},  {2, 0.285, 0.28},       {2, 1234.565, 1234.56},
        {0, 2.5, 2},        {0, 3.5, 4},  // at 0 decimals the integer's last digit decides
        {2, 10, 10},        {3, 1.0005, 1.0},   {2, -2.346, -2.35},     {2, -2.345, -2.34},
        {2, -2.355, -2.36},  // negative amounts mirror positive ones
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Casas << " " << c.Valor);
        EXPECT_EQ(ArredondarDinheiroABNT(Currency(c.Valor), c.Casas), Currency(c.Esperado));
    }
}

TEST(Dinheiro, ALineDiscountIsCutOnceOnTheExactProduct) {
    // 3 × 3.35 × 15 % is 1.5075 exactly; 0.1 × 0.7 × 10 % is 0.007.
    EXPECT_EQ(AplicarPercentual(Currency(3.35), 3, 15, R::TruncarComFolga).Units(), 15000);
    EXPECT_EQ(AplicarPercentual(Currency(3.35), 3, 15, R::MeioAcima).Units(), 15100);
    EXPECT_EQ(AplicarPercentual(Currency(3.35), 3, 15, R::ABNT, 3).Units(), 15080);  // 1.5075 → 1.508
    EXPECT_EQ(AplicarPercentual(Currency(0.7), 0.1, 10, R::MeioAcima, 3).Units(), 70);
    EXPECT_EQ(AplicarPercentual(Currency(10), -2, 5, R::Truncar).Units(), -10000);
}

TEST(Dinheiro, ADivisionByARateIsExactBeforeItsCut) {
    // 0.95, 0.45 and 0.97 are not binary fractions: a double quotient lands a
    // hair above or below, and rounding up would then gain a unit.
    struct {
        qint64 Valor;
        double Taxa;
        R Regra;
        int Casas;
        qint64 Esperado;
    } const casos[] = {
        {2000000, 0.95, R::Teto, 4, 2105264},  // 210.526315…
        {90000, 0.45, R::Teto, 4, 200000},     // exactly 20
        {90000, 1 - 0.55, R::Teto, 4, 200000}, // the same rate from a binary subtraction
        {10000, 0.9, R::Teto, 4, 11112},       // 1.1111…
        {10000, 0.9, R::Truncar, 4, 11111},
        {100000, 0.97, R::Teto, 4, 103093},    // 10.309278…
        {100000, -0.5, R::Truncar, 2, -200000},
        {-100000, 3, R::ABNT, 2, -33300},
        {100000, 1e30, R::Truncar, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " / " << c.Taxa << " " << Nome(c.Regra));
        EXPECT_EQ(DividirPorTaxa(U(c.Valor), c.Taxa, c.Regra, c.Casas).Units(), c.Esperado);
    }
    EXPECT_THROW(DividirPorTaxa(Currency(1), 0, R::ABNT), EZeroDivide);
    EXPECT_THROW(DividirPorTaxa(U(std::numeric_limits<qint64>::max()), 0.5, R::Truncar), EOverflow);
}

// A purchase's tax carried to a part of its quantity: the double product
// 247.99 × 1 % × 0.5 is 1.23995 give or take a hair, which four places round
// to 1.2400; cut once on the exact value it truncates to 1.23. And a third of
// a quantity is divided last, so 300 × 10 % × 1 / 3 is 10.00, not 9.99.
TEST(Dinheiro, APartOfAPercentageIsExactBeforeItsCut) {
    struct {
        qint64 Valor;
        double Percentual, Parte, Todo;
        R Regra;
        qint64 Esperado;
    } const casos[] = {
        {2479900, 1, 0.5, 1, R::Truncar, 12300},    {2479900, 1, 0.5, 1, R::ABNT, 12400},
        {3000000, 10, 1, 3, R::Truncar, 100000},    {1000000, 18, 2, 3, R::Truncar, 120000},
        {1000000, 18, 1, 7, R::ABNT, 25700},        {1000000, 18, 1, 7, R::Truncar, 25700},
        {1000000, 12, 0.001, 1000, R::ABNT, 0},     {1000000, 17.5, 2.5, 0.25, R::Truncar, 1750000},
        {-1000000, 18, 1, 3, R::MeioAcima, -60000}, {1000000, 18, -1, 3, R::Truncar, -60000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " x " << c.Percentual << "% x " << c.Parte << "/" << c.Todo << " "
                                        << Nome(c.Regra));
        EXPECT_EQ(ParteDoPercentual(U(c.Valor), c.Percentual, c.Parte, c.Todo, c.Regra).Units(), c.Esperado);
    }
    // What the binary product gave for the first case.
    EXPECT_EQ(TruncarDinheiro(Currency(247.99 * 1 / 100 * 0.5 / 1), 2).Units(), 12400);
    EXPECT_THROW(ParteDoPercentual(Currency(1), 18, 1, 0, R::ABNT), EZeroDivide);
}

TEST(Dinheiro, AProportionIsExactBeforeItsCut) {
    struct {
        qint64 Valor, Parte, Todo;
        R Regra;
        qint64 Esperado;
    } const casos[] = {
        {1000000, 1, 3, R::ABNT, 333300},   {1000000, 2, 3, R::ABNT, 666700},
        {1000000, 2, 3, R::Truncar, 666600}, {100, 1, 2, R::ABNT, 0},
        {100, 1, 2, R::MeioAcima, 100},     {300, 1, 2, R::ABNT, 200},
        {-1000000, 2, 3, R::ABNT, -666700}, {1000000, 2, -3, R::MeioAcima, -666700},
        {std::numeric_limits<qint64>::max(), 3, 7, R::Truncar, 3952873730080618200},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " x " << c.Parte << "/" << c.Todo << " " << Nome(c.Regra));
        EXPECT_EQ(Proporcao(U(c.Valor), U(c.Parte), U(c.Todo), c.Regra).Units(), c.Esperado);
    }
    EXPECT_THROW(Proporcao(Currency(1), Currency(1), Currency(), R::ABNT), EZeroDivide);
}

// The difference of the two products is exact and meets the rule once: a
// product is never cut to four places first (1 496,61 at 20,5 % is
// 306,80505, which rounds to 306,81; cut to 306,8050 first it went to even,
// 306,80).
TEST(Dinheiro, ATaxOverAnotherCutsItsDifferenceOnce) {
    struct {
        const char* Caso;
        qint64 B1;
        double P1;
        qint64 B2;
        double P2;
        R Regra;
        int Casas;
        qint64 Esperado;
    } const casos[] = {
        {"ST over own ICMS", 12345600, 18, 10000000, 12, R::ABNT, 2, 1022200},  // 222.2208 - 120
        {"the same, truncated", 12345600, 18, 10000000, 12, R::Truncar, 2, 1022200},
        {"four places kept", 12345600, 18, 10000000, 12, R::ABNT, 4, 1022208},
        {"own tax higher", 1000000, 18, 2000000, 12, R::ABNT, 2, -60000},
        {"half unit per product", 1250, 1, 0, 0, R::ABNT, 4, 12},  // 0.00125 -> 0.0012
        {"cut at cents up", 1005000, 0.05, 0, 0, R::MeioAcima, 2, 500},  // 0.05025 -> 0.05
        {"ST of five places, rounded once", 14966100, 20.5, 0, 0, R::ABNT, 2, 3068100},  // 306.80505
        {"the same, truncated", 14966100, 20.5, 0, 0, R::Truncar, 2, 3068000},
        // 1 000,05 at 18 % is 180,009; 100,01 at 12,5 % is 12,50125: 167,50775.
        {"both products of five places", 10000500, 18, 1000100, 12.5, R::ABNT, 2, 1675100},
        {"a rate of many places", 1000000, 17.123456789, 1000000, 0.000000001, R::ABNT, 4, 171235},  // 17.123456788
        {"own tax higher, rounded once", 1000000, 12.345, 2000000, 12, R::ABNT, 2, -116600},  // 12.345 - 24 = -11.655, to even
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(DiferencaDePercentuais(U(c.B1), c.P1, U(c.B2), c.P2, c.Regra, c.Casas).Units(), c.Esperado);
    }
}

}  // namespace tst_Dinheiro_impl
