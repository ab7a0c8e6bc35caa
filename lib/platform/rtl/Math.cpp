#include "Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace Math_impl {

constexpr double Pot10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxPot10Exata = 22;
constexpr double Dois52 = 4503599627370496.0;  // from here on every double is an integer

[[noreturn]] void OperacaoInvalida() { throw EInvalidOp(QStringLiteral("Invalid floating point operation")); }

qint64 ParaInt64(double Inteiro) {
    if (!(Inteiro >= -9223372036854775808.0 && Inteiro < 9223372036854775808.0)) OperacaoInvalida();
    return qint64(Inteiro);
}

// Value × 10^-Digit as the exact sum Alto + Baixo (Baixo: the rounding error of
// Alto, at most half its last bit). False when 10^|Digit| isn't exact.
bool Escalar(double Value, int Digit, double& Alto, double& Baixo) {
    if (Digit < -MaxPot10Exata || Digit > MaxPot10Exata) return false;
    if (Digit <= 0) {
        const double f = Pot10[-Digit];
        Alto = Value * f;
        Baixo = std::fma(Value, f, -Alto);
    } else {
        const double f = Pot10[Digit];
        Alto = Value / f;
        Baixo = std::fma(-Alto, f, Value) / f;  // the remainder is exact; only its sign and size matter
    }
    return true;
}

// Rounds the exact Alto + Baixo to an integer; a half goes to the even
// neighbour (ParPreferido) or away from zero.
double ArredondarEscalado(double Alto, double Baixo, bool ParPreferido) {
    const double sinal = Alto < 0 ? -1.0 : 1.0;
    const double a = std::fabs(Alto), b = Baixo * sinal;
    if (a >= Dois52) return Alto;
    const double inteiro = std::floor(a), fracao = a - inteiro;
    double n = inteiro;
    if (fracao > 0.5)
        n += 1;
    else if (fracao == 0.5 && (b > 0 || (b == 0 && (!ParPreferido || std::fmod(inteiro, 2) != 0))))
        n += 1;
    return sinal * n;
}

double ArredondarPara(double Value, int Digit, bool ParPreferido) {
    if (!std::isfinite(Value)) return Value;
    double alto = 0, baixo = 0;
    if (!Escalar(Value, Digit, alto, baixo)) {
        const double f = std::pow(10.0, Digit);
        const double n = ParPreferido ? std::nearbyint(Value / f) : std::round(Value / f);
        return n * f;
    }
    if (std::fabs(alto) >= Dois52) return Value;
    const double n = ArredondarEscalado(alto, baixo, ParPreferido);
    return Digit <= 0 ? n / Pot10[-Digit] : n * Pot10[Digit];
}

// --- FormatFloat / FormatCurr ------------------------------------------------

// The sections "pos;neg;zero"; semicolons inside quotes are text.
std::vector<QString> Secoes(const QString& Format) {
    std::vector<QString> secoes(1);
    QChar aspa;
    for (const QChar c : Format) {
        if (!aspa.isNull()) {
            if (c == aspa) aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u';') {
            if (secoes.size() == 3) break;
            secoes.emplace_back();
            continue;
        }
        secoes.back() += c;
    }
    return secoes;
}

struct TLayout {
    int Inteiros = 0;       // digit placeholders before the decimal point
    int PrimeiroZero = -1;  // index of the leftmost '0' among them
    int Fracao = 0;         // digit placeholders after the point
    int UltimoZero = 0;     // position (1-based) of the rightmost '0' after the point
    bool Milhar = false;
    bool Cientifico = false;

    int MinInteiros() const { return PrimeiroZero < 0 ? 0 : Inteiros - PrimeiroZero; }
};

bool EhExpoente(const QString& S, int I) {
    return (S[I] == u'E' || S[I] == u'e') && I + 1 < S.size() && (S[I + 1] == u'+' || S[I + 1] == u'-');
}

TLayout Analisar(const QString& Secao) {
    TLayout l;
    bool aposPonto = false;
    for (int i = 0; i < Secao.size(); ++i) {
        const QChar c = Secao[i];
        if (c == u'\'' || c == u'"') {
            const int fim = Secao.indexOf(c, i + 1);
            i = fim < 0 ? Secao.size() : fim;
        } else if (c == u'0' || c == u'#') {
            if (!aposPonto) {
                if (c == u'0' && l.PrimeiroZero < 0) l.PrimeiroZero = l.Inteiros;
                ++l.Inteiros;
            } else {
                ++l.Fracao;
                if (c == u'0') l.UltimoZero = l.Fracao;
            }
        } else if (c == u'.') {
            aposPonto = true;
        } else if (c == u',') {
            l.Milhar = true;
        } else if (EhExpoente(Secao, i)) {
            l.Cientifico = true;
            break;  // the zeros that follow are the exponent's
        }
    }
    return l;
}

// Writes one section with the digits of R, Delphi's way: the integer digits
// fill the placeholders from the right and any surplus goes before the first
// one; '0' forces a digit, '#' shows it only when significant.
QString Montar(const QString& Secao, const TLayout& L, const TFloatRec& R, bool Menos) {
    const int n = int(std::strlen(R.Digits));
    const int e = n ? R.Exponent : 0;
    const int nInt = L.Cientifico ? L.Inteiros : std::max(e, 0);
    const int deslocFrac = L.Cientifico ? L.Inteiros : e;
    const int saidaInt = std::max(L.Cientifico ? L.Inteiros : nInt, L.MinInteiros());
    const int saidaFrac = std::max(L.UltimoZero, std::clamp(n - deslocFrac, 0, L.Fracao));
    auto digito = [&](int k) { return QChar::fromLatin1(k >= 0 && k < n ? R.Digits[k] : '0'); };

    QString s = Menos ? QStringLiteral("-") : QString();
    auto inteiro = [&](int pos) {  // pos 0 = units
        if (pos >= saidaInt) return;
        s += digito(nInt - 1 - pos);
        if (L.Milhar && pos > 0 && pos % 3 == 0) s += FormatSettings.ThousandSeparator;
    };
    auto todosInteiros = [&] {
        for (int p = saidaInt - 1; p >= 0; --p) inteiro(p);
    };
    int vistosInt = 0, vistosFrac = 0;
    bool aposPonto = false, expoenteFeito = false;
    for (int i = 0; i < Secao.size(); ++i) {
        const QChar c = Secao[i];
        if (c == u'\'' || c == u'"') {
            int fim = Secao.indexOf(c, i + 1);
            if (fim < 0) fim = Secao.size();
            s += QStringView(Secao).mid(i + 1, fim - i - 1);
            i = fim;
        } else if ((c == u'0' || c == u'#') && !expoenteFeito) {
            if (!aposPonto) {
                const int pos = L.Inteiros - 1 - vistosInt++;
                if (vistosInt == 1)
                    for (int p = saidaInt - 1; p > pos; --p) inteiro(p);
                inteiro(pos);
            } else if (++vistosFrac <= saidaFrac) {
                s += digito(deslocFrac + vistosFrac - 1);
            }
        } else if (c == u'.') {
            if (aposPonto) continue;
            aposPonto = true;
            if (L.Inteiros == 0) todosInteiros();
            if (saidaFrac > 0) s += FormatSettings.DecimalSeparator;
        } else if (c == u',') {
            continue;
        } else if (L.Cientifico && !expoenteFeito && EhExpoente(Secao, i)) {
            expoenteFeito = true;
            const bool sempreSinal = Secao[i + 1] == u'+';
            int zeros = 0;
            i += 2;
            while (i < Secao.size() && Secao[i] == u'0' && zeros < 4) {
                ++zeros;
                ++i;
            }
            --i;
            const int x = n ? R.Exponent - L.Inteiros : 0;
            s += c;
            s += x < 0 ? QStringLiteral("-") : (sempreSinal ? QStringLiteral("+") : QString());
            s += QString::number(std::abs(x)).rightJustified(zeros, u'0');
        } else {
            s += c;
        }
    }
    return s;
}

// Common to FormatFloat and FormatCurr. Decimal gives the digits for a
// precision and a number of decimals; the section is chosen by the sign and
// again when the rounded value is zero.
QString FormatarComSecoes(const QString& Format, int Sinal, int PrecisaoMax,
                          const std::function<TFloatRec(int, int)>& Decimal, bool& UsarGeral) {
    UsarGeral = false;
    const std::vector<QString> secoes = Secoes(Format);
    if (secoes[0].isEmpty()) {
        UsarGeral = true;
        return QString();
    }
    auto usavel = [&](size_t i) { return secoes.size() > i && !secoes[i].isEmpty(); };
    size_t indice = Sinal == 0 ? (usavel(2) ? 2 : 0) : (Sinal < 0 && usavel(1) ? 1 : 0);
    auto digitos = [&](const TLayout& l) {
        if (l.Cientifico) return Decimal(std::clamp(l.Inteiros + l.Fracao, 1, PrecisaoMax), 9999);
        return Decimal(PrecisaoMax, l.Fracao);
    };
    TLayout layout = Analisar(secoes[indice]);
    TFloatRec r = digitos(layout);
    if (!layout.Cientifico && r.Exponent > 18) {
        UsarGeral = true;
        return QString();
    }
    if (Sinal != 0 && r.Digits[0] == '\0') {
        // Rounded to zero: the zero section if there is one, and never a negative look.
        const size_t zero = usavel(2) ? 2 : 0;
        if (zero != indice) {
            indice = zero;
            layout = Analisar(secoes[indice]);
            r = digitos(layout);
        }
    }
    return Montar(secoes[indice], layout, r, indice == 0 && r.Negative);
}

}  // namespace Math_impl

qint64 Round(double Value) { return Math_impl::ParaInt64(std::nearbyint(Value)); }

qint64 Trunc(double Value) { return Math_impl::ParaInt64(std::trunc(Value)); }

qint64 Trunc(TDateTime Value) { return Trunc(Value.Value()); }

double Int(double Value) { return std::trunc(Value); }

double Frac(double Value) { return Value - std::trunc(Value); }

double Frac(TDateTime Value) { return Frac(Value.Value()); }

qint64 Ceil(double Value) { return Math_impl::ParaInt64(std::ceil(Value)); }

qint64 Floor(double Value) { return Math_impl::ParaInt64(std::floor(Value)); }

double Power(double Base, double Exponent) {
    if (Exponent == 0) return 1;
    if (Base == 0 && Exponent < 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    if (Base < 0 && std::trunc(Exponent) != Exponent) Math_impl::OperacaoInvalida();
    return std::pow(Base, Exponent);
}

double IntPower(double Base, int Exponent) { return Power(Base, Exponent); }

double RoundTo(double Value, int Digit) { return Math_impl::ArredondarPara(Value, Digit, true); }

double SimpleRoundTo(double Value, int Digit) { return Math_impl::ArredondarPara(Value, Digit, false); }

// Epsilon 0 means Delphi's default tolerance for doubles (1E-12, relative in SameValue).
bool IsZero(double Value, double Epsilon) {
    if (Epsilon == 0) Epsilon = 1e-12;
    return std::fabs(Value) <= Epsilon;
}

bool SameValue(double A, double B, double Epsilon) {
    if (Epsilon == 0) Epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    return std::fabs(A - B) <= Epsilon;
}

QString FormatFloat(const QString& Format, double Value) {
    if (!std::isfinite(Value)) return FloatToStrF(Value, ffGeneral, 15, 0);
    bool geral = false;
    const int sinal = Value > 0 ? 1 : (Value < 0 ? -1 : 0);
    const QString s = Math_impl::FormatarComSecoes(
        Format, sinal, 15,
        [Value](int Precision, int Decimals) {
            TFloatRec r;
            FloatToDecimal(r, Value, Precision, Decimals);
            return r;
        },
        geral);
    return geral ? FloatToStrF(Value, ffGeneral, 15, 0) : s;
}

QString FormatCurr(const QString& Format, Currency Value) {
    bool geral = false;
    const int sinal = Value.Units() > 0 ? 1 : (Value.Units() < 0 ? -1 : 0);
    const QString s = Math_impl::FormatarComSecoes(
        Format, sinal, 19,
        [Value](int Precision, int Decimals) {
            TFloatRec r;
            FloatToDecimal(r, Value, Precision, Decimals);
            return r;
        },
        geral);
    return geral ? CurrToStr(Value) : s;
}
