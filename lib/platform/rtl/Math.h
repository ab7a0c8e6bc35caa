// Delphi Math plus the number formatting of SysUtils that the program leans on.
#pragma once

#include "Currency.h"
#include "SysUtils.h"

#include <QString>

qint64 Round(double Value);                      // half to even (banker's), as Delphi's Round
qint64 Trunc(double Value);
qint64 Trunc(TDateTime Value);
double Int(double Value);
double Frac(double Value);
double Frac(TDateTime Value);
qint64 Ceil(double Value);
qint64 Floor(double Value);
double Power(double Base, double Exponent);
double IntPower(double Base, int Exponent);
// RoundTo(1234.567, -2) = 1234.57 with banker's rounding of the scaled value
// (Delphi 7 semantics); SimpleRoundTo rounds halves away from zero.
double RoundTo(double Value, int Digit);
double SimpleRoundTo(double Value, int Digit = -2);
bool IsZero(double Value, double Epsilon = 0);
bool SameValue(double A, double B, double Epsilon = 0);
template <class T> constexpr T Min(T A, T B) { return B < A ? B : A; }
template <class T> constexpr T Max(T A, T B) { return A < B ? B : A; }

// Delphi format strings: sections "pos;neg;zero", '0' '#' '.' ',' 'E+' 'E-'
// and quoted literals. Digits are rounded half away from zero on the decimal
// representation (Delphi text formatting), not by binary printf rounding.
QString FormatFloat(const QString& Format, double Value);
QString FormatCurr(const QString& Format, Currency Value);
