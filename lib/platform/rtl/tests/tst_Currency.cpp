#include <Currency.h>

#include <QdTesting.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace tst_Currency_impl {
constexpr qint64 MaxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 MinUnits = std::numeric_limits<qint64>::min();

Currency U(qint64 Units) { return Currency::FromUnits(Units); }

TEST(Currency, FromDoubleRoundsTheExactProductTiesToEven) {
    // Expected units come from the exact binary value of each double (decimal
    // expansion, rounded half to even), not from a double product.
    struct {
        double Valor;
        qint64 Units;
    } const casos[] = {
        {0.1, 1000},     // just above 0.1: not a tie
        {0.03125, 312},  // 1/32 is exact: 312.5 is a true tie, 312 is even
        {0.09375, 938},  // 937.5 → 938
        {-0.03125, -312},
        // The double product v*1e4 lands exactly on .5 here, but the exact
        // product does not: a plain nearbyint(v*1e4) gets these wrong.
        {0.00025, 3},  // exact 2.50000000000000005…
        {-0.00025, -3},
        {0.00035, 3},      // exact 3.49999999999999996…
        {1.00005, 10001},  // exact 10000.5000000000010…
        // Beyond 2^53 units the product's error is many units wide.
        {100000000000000.03125, 1000000000000000312},  // exact tie …312.5
        {100000000000000.09375, 1000000000000000938},  // exact tie …937.5
        {922337203685477.0, 9223372036854770000},
        {-922337203685477.0, -9223372036854770000},
        {500000000000.09375, 5000000000000938},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.Valor);
        EXPECT_EQ(Currency(c.Valor).Units(), c.Units);
    }
}

TEST(Currency, FromDoubleRaisesOverflowOutsideTheRange) {
    for (double v : {1e15, -1e15, 922337203685477.6, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(v);
        try {
            Currency c(v);
            ADD_FAILURE() << "no exception, units " << c.Units();
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Floating point overflow"));
        }
    }
}

TEST(Currency, SumIsExactWhereDoublesDrift) {
    Currency total;
    for (int i = 0; i < 10; ++i) total += Currency(0.1);
    EXPECT_EQ(total, Currency(1));
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ((Currency(5) - Currency(0.0001)).Units(), 49999);
}

TEST(Currency, AdditionSubtractionAndNegationRaiseOnOverflow) {
    EXPECT_THROW(U(MaxUnits) + U(1), EOverflow);
    EXPECT_THROW(U(MinUnits) - U(1), EOverflow);
    EXPECT_THROW(-U(MinUnits), EOverflow);
    EXPECT_EQ((-U(MaxUnits)).Units(), -MaxUnits);
    EXPECT_EQ((U(MaxUnits) + U(MinUnits)).Units(), -1);
}

TEST(Currency, FromInt64ChecksTheRange) {
    EXPECT_EQ(Currency::FromInt64(922337203685477).Units(), 9223372036854770000);
    EXPECT_THROW(Currency::FromInt64(922337203685478), EOverflow);
    EXPECT_THROW(Currency::FromInt64(-922337203685478), EOverflow);
}

TEST(Currency, ProductRoundsTiesToEven) {
    struct {
        qint64 A, B, Units;
    } const casos[] = {
        {5, 5000, 2},   // 0.0005 × 0.5 = 0.00025: 2.5 units → 2
        {15, 5000, 8},  // 7.5 units → 8
        {-15, 5000, -8},
        {12345, 11000, 13580},  // 1.2345 × 1.1 = 1.35795: 13579.5 → 13580
        {12355, 11000, 13590},  // 1.35905: 13590.5 → 13590
        {33333, 30000, 99999},  // exact
        // The intermediate (4.5e22) doesn't fit 64 bits; the result does.
        {9000000000000000000, 5000, 4500000000000000000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.A << " x " << c.B);
        EXPECT_EQ((U(c.A) * U(c.B)).Units(), c.Units);
    }
}

TEST(Currency, ProductByIntegerIsExactAndChecked) {
    EXPECT_EQ(U(33333) * 3, U(99999));
    EXPECT_EQ(3 * U(33333), U(99999));
    EXPECT_EQ(U(-12345) * qint64(1000), U(-12345000));
    EXPECT_THROW(Currency::FromInt64(100000000000000) * 100, EOverflow);
    EXPECT_THROW(Currency::FromInt64(100000000000000) * Currency(100), EOverflow);
}

TEST(Currency, QuotientRoundsTiesToEven) {
    struct {
        qint64 A, B, Units;
    } const casos[] = {
        {10000, 30000, 3333},                   // 1/3
        {20000, 30000, 6667},                   // 2/3
        {10000, 80000, 1250},                   // 1/8 exact
        {1, 20000, 0},                          // 0.0001/2: half a unit → 0
        {3, 20000, 2},                          // 1.5 units → 2
        {-3, 20000, -2},      {5, -20000, -2},  // 2.5 → 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.A << " / " << c.B);
        EXPECT_EQ((U(c.A) / U(c.B)).Units(), c.Units);
    }
    EXPECT_EQ((U(1) / 2).Units(), 0);
    EXPECT_EQ((U(3) / 2).Units(), 2);
    EXPECT_EQ((U(-7) / qint64(2)).Units(), -4);  // -3.5 → -4
    EXPECT_EQ((U(100000) / 3).Units(), 33333);
}

TEST(Currency, DivisionByZeroRaisesZeroDivide) {
    try {
        (void)(Currency(1) / Currency());
        ADD_FAILURE() << "no exception";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Floating point division by zero"));
    }
    EXPECT_THROW((void)(Currency(1) / 0), EZeroDivide);
    EXPECT_THROW((void)(Currency::FromInt64(900000000000000) / Currency(0.5)), EOverflow);
}

template <typename A, typename B>
concept Multiplicaveis = requires(A a, B b) { a * b; };
template <typename A, typename B>
concept Divisiveis = requires(A a, B b) { a / b; };

// An amount times a double went through binary and was cut wherever its
// caller converted it back; now it doesn't compile, and no double reaches the
// integer operators either (c * 1.5 would be c * 1).
static_assert(!Multiplicaveis<Currency, double> && !Multiplicaveis<double, Currency>);
static_assert(!Multiplicaveis<Currency, float> && !Divisiveis<Currency, double>);
static_assert(Multiplicaveis<Currency, int> && Multiplicaveis<qint64, Currency> && Divisiveis<Currency, Currency>);

TEST(Currency, ToDoubleGivesTheAmountAsANumber) { EXPECT_EQ(U(12345).ToDouble(), 1.2345); }

TEST(Currency, RazaoIsTheRateOfTwoAmounts) {
    EXPECT_EQ(Razao(Currency(25), Currency(100)), 0.25);
    // From the units, rounded once: 0.0001 / 0.0003 in doubles is not the
    // double nearest to 1/3.
    EXPECT_EQ(Razao(U(-1), U(3)), -1.0 / 3);
    EXPECT_EQ(Razao(U(12345), U(67891)), 12345.0 / 67891);
    EXPECT_THROW((void)Razao(Currency(1), Currency()), EZeroDivide);
}

TEST(Currency, ComparesByUnitsAndTravelsInQVariant) {
    EXPECT_LT(Currency(-0.0001), Currency());
    EXPECT_GT(Currency(2), Currency(1.9999));
    const QVariant v = QVariant::fromValue(Currency(12.5));
    EXPECT_EQ(v.value<Currency>(), Currency(12.5));
}

}  // namespace tst_Currency_impl
