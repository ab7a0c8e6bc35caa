#include <Math.h>

#include <QdTesting.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace tst_Math_impl {

TEST(Math, RoundGoesHalfToEven) {
    struct {
        double Valor;
        qint64 Esperado;
    } const casos[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999999999996, 2},  // the double just below 2.5
        {1000000000000000.5, 1000000000000000},
        {1e18, 1000000000000000000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.Valor);
        EXPECT_EQ(Round(c.Valor), c.Esperado);
    }
}

TEST(Math, IntegerConversionsRaiseInvalidOpOutsideInt64) {
    EXPECT_THROW(Round(1e19), EInvalidOp);
    EXPECT_THROW(Round(std::nan("")), EInvalidOp);
    EXPECT_THROW(Trunc(-HUGE_VAL), EInvalidOp);
    EXPECT_THROW(Floor(-1e19), EInvalidOp);
}

TEST(Math, TruncIntFracCeilFloorFollowTheirDirections) {
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_EQ(Trunc(2.7), 2);
    EXPECT_EQ(Int(-2.7), -2.0);
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(2.75), 0.75);
    EXPECT_EQ(Ceil(-2.5), -2);
    EXPECT_EQ(Ceil(2.1), 3);
    EXPECT_EQ(Floor(-2.5), -3);
    EXPECT_EQ(Floor(2.9), 2);
    EXPECT_EQ(Trunc(TDateTime(46369.75)), 46369);
    EXPECT_EQ(Frac(TDateTime(46369.75)), 0.75);
}

TEST(Math, RoundToUsesBankersRoundingOnTheStoredValue) {
    // The Delphi help lists RoundTo(1.245, -2) = 1.24, but 1.245 is stored as
    // 1.2450000000000001066, above the half, and later Delphi help says 1.25:
    // only values that are exact halves in binary (0.125, 0.375, 2.5) go to
    // the even neighbour; 1.005 is stored as 1.00499999999999989….
    struct {
        double Valor;
        int Digito;
        double Esperado;
    } const casos[] = {
        {1234567, 3, 1235000},   {1.234, -2, 1.23}, {1.235, -2, 1.24},
        {1.245, -2, 1.25},       {0.125, -2, 0.12}, {0.375, -2, 0.38},
        {-0.125, -2, -0.12},     {2.5, 0, 2},       {3.5, 0, 4},
        {1250, 2, 1200},         {1350, 2, 1400},   {1.005, -2, 1.0},
        {1234.567, -2, 1234.57},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.Valor << " digit " << c.Digito);
        EXPECT_EQ(RoundTo(c.Valor, c.Digito), c.Esperado);
    }
}

TEST(Math, SimpleRoundToRoundsHalvesAwayFromZero) {
    // 2.675 is stored as 2.67499999999999982…, below the half.
    struct {
        double Valor;
        int Digito;
        double Esperado;
    } const casos[] = {
        {1.235, -2, 1.24}, {-1.235, -2, -1.24}, {0.125, -2, 0.13},     {-0.125, -2, -0.13}, {2.5, 0, 3},
        {-2.5, 0, -3},     {1250, 2, 1300},     {1234567, 3, 1235000}, {2.675, -2, 2.67},   {-1.236, -2, -1.24},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.Valor << " digit " << c.Digito);
        EXPECT_EQ(SimpleRoundTo(c.Valor, c.Digito), c.Esperado);
    }
    EXPECT_EQ(SimpleRoundTo(1.005), 1.0);
}

TEST(Math, IsZeroAndSameValueUseDelphiTolerances) {
    EXPECT_TRUE(IsZero(1e-13));
    EXPECT_FALSE(IsZero(1e-11));
    EXPECT_TRUE(IsZero(0.001, 0.01));
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(1.0, 1.0 + 1e-9));
    EXPECT_TRUE(SameValue(1e6, 1e6 + 1e-7));  // the default tolerance is relative
    EXPECT_TRUE(SameValue(1.0, 1.05, 0.1));
}

TEST(Math, PowerFollowsDelphiSpecialCases) {
    EXPECT_EQ(Power(2, 10), 1024.0);
    EXPECT_EQ(Power(2, -1), 0.5);
    EXPECT_EQ(Power(9, 0.5), 3.0);
    EXPECT_EQ(Power(0, 0), 1.0);
    EXPECT_EQ(Power(-2, 3), -8.0);
    EXPECT_EQ(IntPower(10, -2), 0.01);
    EXPECT_THROW(Power(-8, 1.0 / 3), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
}

TEST(Math, MinMaxPickTheSmallerAndLarger) {
    EXPECT_EQ(Min(3, -2), -2);
    EXPECT_EQ(Max(3.5, 7.25), 7.25);
}

// FormatFloat reads the double at 15 significant digits and then rounds half
// away from zero on those decimal digits, as Delphi does. So 1.005 (stored as
// 1.00499999999999989…) and 2.675 (2.67499999999999982…) show as typed,
// "1,01" and "2,68", and the exact half 0.125 shows "0,13" (printf's binary
// rounding would print 1.00, 2.67 and 0.12).
TEST(Math, FormatFloatFollowsDelphiFormatStrings) {
    struct {
        const char* Formato;
        double Valor;
        const char* Esperado;
    } const casos[] = {
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 0, "0,00"},
        {"###,###,##0.00", 1234.5, "1.234,50"},
        {"##,###,##0.00", 999999.995, "1.000.000,00"},
        {",0.00", 1234.5, "1.234,50"},
        {"0.00;-0.00;zero", 1.5, "1,50"},
        {"0.00;-0.00;zero", -1.5, "-1,50"},
        {"0.00;-0.00;zero", 0, "zero"},
        {"0.00;-0.00;zero", 0.001, "zero"},  // rounds to zero: the zero section
        {"0.00;-0.00;zero", -0.001, "zero"},
        {"0.00;(0.00)", -1.5, "(1,50)"},
        {"0.00;(0.00)", -0.001, "0,00"},  // never a negative-looking zero
        {"0.00", -0.001, "0,00"},
        {"0.00;;zero", -2, "-2,00"},  // empty negative section: the positive one
        {"000", 5, "005"},
        {"000", -5, "-005"},
        {"000", 12345, "12345"},  // extra digits go before the first placeholder
        {"000", 2.5, "003"},
        {"00-00", 1234, "12-34"},
        {"#.##", 0.5, ",5"},
        {"#.##", 1, "1"},
        {"#.##", 1.006, "1,01"},
        {"#.##", 0, ""},
        {"0.0#", 1.5, "1,5"},
        {"0.0#", 1.256, "1,26"},
        {"0.###E+00", 12345, "1,235E+04"},
        {"0.###E+00", 0.000123, "1,23E-04"},
        {"0.00E-0", 1234, "1,23E3"},
        {"0.00E-0", 0.01234, "1,23E-2"},
        {"0.0E+00", 0, "0,0E+00"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"Total: \"0", 7, "Total: 7"},
        {"0' kg'", 7, "7 kg"},
        {"'#;0'0", 7, "#;07"},  // placeholders and ';' inside quotes are text
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.125, "-0,13"},
        {"0.00", 2.675, "2,68"},
        {"0.00", 1.005, "1,01"},
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0", 2.5, "3"},
        {"0.00", 1e17, "100000000000000000,00"},
        {"0", 1e20, "1E20"},  // more than 18 integer digits: general format
        {"", 1.5, "1,5"},
        {";0", 1.5, "1,5"},  // empty positive section: general format
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Formato << " / " << std::setprecision(17) << c.Valor);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.Formato), c.Valor), QString::fromUtf8(c.Esperado));
    }
}

TEST(Math, FormatFloatUsesTheSeparatorsOfFormatSettings) {
    const TFormatSettings salvo = FormatSettings;
    FormatSettings.DecimalSeparator = u'.';
    FormatSettings.ThousandSeparator = u',';
    const QString texto = FormatFloat(QStringLiteral("#,##0.00"), 1234.5);
    FormatSettings = salvo;
    EXPECT_EQ(texto, QStringLiteral("1,234.50"));
}

TEST(Math, FormatCurrWorksOnTheExactUnits) {
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    struct {
        const char* Formato;
        qint64 Units;
        const char* Esperado;
    } const casos[] = {
        {"#,##0.00", 12345678900, "1.234.567,89"},
        {"0.00", 1250, "0,13"},  // 0.125: half away from zero
        {"0.00", -1250, "-0,13"},
        {"0.00", 1249, "0,12"},
        // No double on the way: these need all 19 digits.
        {"#,##0.00", Max, "922.337.203.685.477,58"},
        {"0.0000", Min, "-922337203685477,5808"},
        {"0.00;(0.00);-", 0, "-"},
        {"0.00;(0.00);-", -40, "-"},  // -0.004 rounds to zero
        {"0.00;(0.00);-", -50, "(0,01)"},
        {"0.###E+00", 123450000, "1,235E+04"},
        {"", 125000, "12,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Formato << " / " << c.Units);
        EXPECT_EQ(FormatCurr(QString::fromUtf8(c.Formato), Currency::FromUnits(c.Units)),
                  QString::fromUtf8(c.Esperado));
    }
}

}  // namespace tst_Math_impl
