// Delphi Currency: a 64-bit integer scaled by 10 000. Arithmetic is exact;
// every conversion or product that needs rounding rounds half to even, as
// Delphi's FPU conversion does. Overflow raises EOverflow.
#pragma once

#include "System.h"

#include <QMetaType>
#include <QString>

#include <type_traits>

class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int Value) : FUnits(qint64(Value) * Scale) {}   // NOLINT: implicit like Delphi
    // Without this a double reaches the int constructor and loses its
    // fraction (12.34 became 12,00); a double must say Currency(x).
    template <typename T>
        requires std::is_floating_point_v<T>
    Currency(T) = delete;
    static Currency FromInt64(qint64 Value);                          // overflow → EOverflow
    static constexpr Currency FromUnits(qint64 Units) { Currency c; c.FUnits = Units; return c; }
    // Rounds the exact product Value × 10 000 half to even; NaN, ±inf or out
    // of range raise EOverflow (Delphi raises EInvalidOp/EOverflow there).
    explicit Currency(double Value);

    constexpr qint64 Units() const { return FUnits; }
    double ToDouble() const { return double(FUnits) / Scale; }

    Currency operator+(Currency b) const;
    Currency operator-(Currency b) const;
    Currency operator-() const;
    Currency operator*(qint64 b) const;
    Currency operator*(int b) const { return *this * qint64(b); }
    Currency operator*(Currency b) const;   // a*b/10 000, ties to even
    Currency operator/(Currency b) const;   // ties to even; zero divisor → EZeroDivide
    Currency operator/(qint64 b) const;                // ties to even
    Currency operator/(int b) const { return *this / qint64(b); }
    Currency& operator+=(Currency b) { return *this = *this + b; }
    Currency& operator-=(Currency b) { return *this = *this - b; }
    Currency& operator*=(qint64 b) { return *this = *this * b; }

    friend constexpr bool operator==(Currency a, Currency b) { return a.FUnits == b.FUnits; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.FUnits <=> b.FUnits; }

private:
    qint64 FUnits = 0;
};

// Money and a double don't mix: the product went through binary and was cut
// wherever its caller converted it back. Money times a rate or a quantity is
// AplicarTaxa, AplicarPercentual or DividirPorTaxa (Dinheiro.h), exact and cut
// once by the rule the caller names; two amounts give a rate through Razao.
template <typename T>
    requires std::is_floating_point_v<T>
Currency operator*(Currency, T) = delete;
template <typename T>
    requires std::is_floating_point_v<T>
Currency operator*(T, Currency) = delete;
template <typename T>
    requires std::is_floating_point_v<T>
Currency operator/(Currency, T) = delete;
// Fracao / Todo as a rate (0.25 for a quarter), from the exact units: what a
// share, a margin or a percentage of two amounts is. A zero Todo raises
// EZeroDivide.
double Razao(Currency Fracao, Currency Todo);
inline Currency operator*(qint64 a, Currency b) { return b * a; }
inline Currency operator*(int a, Currency b) { return b * qint64(a); }

Q_DECLARE_METATYPE(Currency)
