#include "Currency.h"

#include <cmath>
#include <limits>

namespace Currency_impl {

using Int128 = __int128;

constexpr qint64 MaxUnits = std::numeric_limits<qint64>::max();
constexpr qint64 MinUnits = std::numeric_limits<qint64>::min();

[[noreturn]] void Overflow() { throw EOverflow(QStringLiteral("Floating point overflow")); }

qint64 Checked(Int128 Units) {
    if (Units > MaxUnits || Units < MinUnits) Overflow();
    return qint64(Units);
}

// Num / Den rounded to the nearest integer, ties to the even neighbour.
Int128 DivRoundEven(Int128 Num, Int128 Den) {
    Int128 q = Num / Den;
    Int128 r = Num % Den;
    if (r == 0) return q;
    const Int128 twiceR = r < 0 ? -2 * r : 2 * r;
    const Int128 absDen = Den < 0 ? -Den : Den;
    if (twiceR > absDen || (twiceR == absDen && (q & 1) != 0)) q += ((Num < 0) != (Den < 0)) ? -1 : 1;
    return q;
}

// Rounds the exact sum P + E (E being the exact error of the product that gave
// P, so |E| <= ulp(P)/2) to an integer, ties to even.
Int128 RoundExactSumEven(double P, double E) {
    const double r = std::nearbyint(P);  // default rounding mode: ties to even
    const double d = P - r;              // exact: r is the integer next to P
    if (std::fabs(d) == 0.5) {
        // P alone sits on a half; the error says which side the exact value is on.
        if (E > 0) return Int128(P + 0.5);
        if (E < 0) return Int128(P - 0.5);
        return Int128(r);
    }
    if (d != 0 || E == 0) return Int128(r);  // |d| <= 0.5 - ulp(P) and |E| <= ulp(P)/2: no half is crossed
    // P is an integer and E may reach half a unit (|P| >= 2^52): add E's rounding.
    Int128 n = Int128(P);
    const double fl = std::floor(E);
    const double frac = E - fl;  // exact
    n += Int128(fl);
    if (frac > 0.5 || (frac == 0.5 && (n & 1) != 0)) n += 1;
    return n;
}

}  // namespace Currency_impl

Currency Currency::FromInt64(qint64 Value) { return FromUnits(Currency_impl::Checked(__int128(Value) * Scale)); }

Currency::Currency(double Value) {
    // Beyond ±2^63 units the conversion can't fit; the bound is exact in double.
    constexpr double Limit = 9223372036854775808.0;
    if (!std::isfinite(Value)) Currency_impl::Overflow();
    const double p = Value * double(Scale);
    if (!(p < Limit && p >= -Limit)) Currency_impl::Overflow();
    const double e = std::fma(Value, double(Scale), -p);
    FUnits = Currency_impl::Checked(Currency_impl::RoundExactSumEven(p, e));
}

Currency Currency::operator+(Currency b) const {
    return FromUnits(Currency_impl::Checked(__int128(FUnits) + b.FUnits));
}

Currency Currency::operator-(Currency b) const {
    return FromUnits(Currency_impl::Checked(__int128(FUnits) - b.FUnits));
}

Currency Currency::operator-() const { return FromUnits(Currency_impl::Checked(-__int128(FUnits))); }

Currency Currency::operator*(qint64 b) const { return FromUnits(Currency_impl::Checked(__int128(FUnits) * b)); }

Currency Currency::operator*(Currency b) const {
    return FromUnits(Currency_impl::Checked(Currency_impl::DivRoundEven(__int128(FUnits) * b.FUnits, Scale)));
}

Currency Currency::operator/(Currency b) const {
    if (b.FUnits == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    return FromUnits(Currency_impl::Checked(Currency_impl::DivRoundEven(__int128(FUnits) * Scale, b.FUnits)));
}

Currency Currency::operator/(qint64 b) const {
    if (b == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    return FromUnits(Currency_impl::Checked(Currency_impl::DivRoundEven(FUnits, b)));
}

double Razao(Currency Fracao, Currency Todo) {
    if (Todo.Units() == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    return double(Fracao.Units()) / double(Todo.Units());
}
