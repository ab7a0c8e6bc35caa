#include "Dinheiro.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Dinheiro_impl {

using U128 = unsigned __int128;

[[noreturn]] void Overflow() { throw EOverflow(QStringLiteral("Floating point overflow")); }

// 10^n, or false when it does not fit.
bool PotenciaDeDez(int n, U128& Resultado) {
    Resultado = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(Resultado, U128(10), &Resultado)) return false;
    return true;
}

// The exact amount Num / Den units of 1/10 000, cut to a multiple of 10^Passo
// units by Regra; the sign is Negativo's.
Currency Cortar(bool Negativo, U128 Num, U128 Den, int Passo, TRegraDinheiro Regra) {
    U128 escala;
    U128 divisor;
    // A divisor beyond 128 bits makes the amount less than half a step: 0 by every rule.
    if (!PotenciaDeDez(Passo, escala) || __builtin_mul_overflow(Den, escala, &divisor)) return Currency();
    U128 q = Num / divisor;
    const U128 r = Num % divisor;
    const U128 falta = divisor - r;  // what the dropped part lacks to a whole step
    bool sobe = false;
    if (r != 0) switch (Regra) {
            case TRegraDinheiro::Truncar: break;
            case TRegraDinheiro::TruncarComFolga: sobe = falta <= divisor / 20; break;
            case TRegraDinheiro::ABNT: sobe = r > falta || (r == falta && (q & 1) != 0); break;
            case TRegraDinheiro::MeioAcima: sobe = r >= falta; break;
            case TRegraDinheiro::Teto: sobe = !Negativo; break;
        }
    if (sobe) ++q;
    U128 unidades;
    if (__builtin_mul_overflow(q, escala, &unidades)) Overflow();
    constexpr U128 Limite = U128(std::numeric_limits<qint64>::max());
    if (unidades > Limite + (Negativo ? 1 : 0)) Overflow();
    // Through the unsigned magnitude: −2^63 has no positive counterpart.
    return Currency::FromUnits(Negativo ? qint64(0 - quint64(unidades)) : qint64(unidades));
}

U128 Magnitude(qint64 Units) { return Units < 0 ? U128(0 - quint64(Units)) : U128(Units); }

int Passo(int Casas) {
    if (Casas < -4) throw EConvertError(QStringLiteral("Casas decimais fora da faixa: %1").arg(Casas));
    return Casas >= 4 ? 0 : 4 - Casas;
}

// Taxa as Mantissa × 10^Expoente from its 15 significant digits.
void Decimal(double Taxa, bool& Negativo, U128& Mantissa, int& Expoente) {
    if (!std::isfinite(Taxa)) Overflow();
    char texto[32];
    const auto fim = std::to_chars(texto, texto + sizeof texto, Taxa, std::chars_format::scientific, 14).ptr;
    const char* p = texto;
    Negativo = *p == '-';
    if (Negativo) ++p;
    quint64 m = 0;
    int digitos = 0;
    for (; p < fim && *p != 'e'; ++p)
        if (*p != '.') {
            m = m * 10 + quint64(*p - '0');
            ++digitos;
        }
    const char* inicioExpoente = p + 1;  // the text has no terminator: from_chars stops at fim
    if (inicioExpoente < fim && *inicioExpoente == '+') ++inicioExpoente;
    int expoenteTexto = 0;
    std::from_chars(inicioExpoente, fim, expoenteTexto);
    Expoente = expoenteTexto - (digitos - 1);
    while (m != 0 && m % 10 == 0) {
        m /= 10;
        ++Expoente;
    }
    Mantissa = m;
}

// Valor × Taxa × Taxa2 × 10^ExpoenteExtra / Todo, exact, cut once. A zero
// Todo raises EZeroDivide.
Currency Multiplicar(Currency Valor, double Taxa, double Taxa2, int ExpoenteExtra, TRegraDinheiro Regra, int Casas,
                     double Todo = 1) {
    const int passo = Passo(Casas);
    bool negativo, negativo2, negativoT;
    U128 mantissa, mantissa2, mantissaT;
    int expoente, expoente2, expoenteT;
    Decimal(Taxa, negativo, mantissa, expoente);
    Decimal(Taxa2, negativo2, mantissa2, expoente2);
    Decimal(Todo, negativoT, mantissaT, expoenteT);
    if (mantissaT == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    expoente += expoente2 + ExpoenteExtra - expoenteT;
    if (mantissa == 0 || mantissa2 == 0 || Valor.Units() == 0) return Currency();
    U128 num = Magnitude(Valor.Units()) * mantissa;  // < 2^63 × 10^15: fits
    if (__builtin_mul_overflow(num, mantissa2, &num)) Overflow();
    U128 den = mantissaT;
    // The power of ten goes to whichever side keeps both whole.
    U128 escala;
    if (!PotenciaDeDez(expoente < 0 ? -expoente : expoente, escala)) {
        if (expoente < 0) return Currency();  // below 10^-38 of the amount: nothing survives any rule
        Overflow();
    }
    if (expoente > 0 && __builtin_mul_overflow(num, escala, &num)) Overflow();
    if (expoente < 0 && __builtin_mul_overflow(den, escala, &den)) return Currency();
    return Cortar(((negativo != negativo2) != negativoT) != (Valor.Units() < 0), num, den, passo, Regra);
}

}  // namespace Dinheiro_impl

Currency AjustarDinheiro(Currency Valor, int Casas, TRegraDinheiro Regra) {
    using namespace Dinheiro_impl;
    return Cortar(Valor.Units() < 0, Magnitude(Valor.Units()), 1, Passo(Casas), Regra);
}

Currency AplicarTaxa(Currency Valor, double Taxa, TRegraDinheiro Regra, int Casas) {
    return Dinheiro_impl::Multiplicar(Valor, Taxa, 1, 0, Regra, Casas);
}

Currency AplicarPercentual(Currency Valor, double Percentual, TRegraDinheiro Regra, int Casas) {
    return Dinheiro_impl::Multiplicar(Valor, Percentual, 1, -2, Regra, Casas);
}

Currency AplicarPercentual(Currency Preco, double Quantidade, double Percentual, TRegraDinheiro Regra, int Casas) {
    return Dinheiro_impl::Multiplicar(Preco, Quantidade, Percentual, -2, Regra, Casas);
}

Currency DividirPorTaxa(Currency Valor, double Taxa, TRegraDinheiro Regra, int Casas) {
    using namespace Dinheiro_impl;
    const int passo = Passo(Casas);
    bool negativo;
    U128 mantissa;
    int expoente;
    Decimal(Taxa, negativo, mantissa, expoente);
    if (mantissa == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    // Valor / (Mantissa × 10^Expoente): the power of ten goes to whichever side keeps both whole.
    U128 num = Magnitude(Valor.Units());
    U128 den = mantissa;
    U128 escala;
    // A divisor beyond 128 bits leaves less than half a step: 0, as Cortar has it.
    if (!PotenciaDeDez(expoente < 0 ? -expoente : expoente, escala)) {
        if (expoente > 0) return Currency();
        Overflow();
    }
    if (expoente < 0 && __builtin_mul_overflow(num, escala, &num)) Overflow();
    if (expoente > 0 && __builtin_mul_overflow(den, escala, &den)) return Currency();
    return Cortar(negativo != (Valor.Units() < 0), num, den, passo, Regra);
}

Currency ParteDoPercentual(Currency Valor, double Percentual, double Parte, double Todo, TRegraDinheiro Regra,
                           int Casas) {
    return Dinheiro_impl::Multiplicar(Valor, Percentual, Parte, -2, Regra, Casas, Todo);
}

Currency DiferencaDePercentuais(Currency B1, double P1, Currency B2, double P2, TRegraDinheiro Regra, int Casas) {
    using namespace Dinheiro_impl;
    using S128 = __int128;
    bool n1, n2;
    U128 m1, m2;
    int e1, e2;
    Decimal(P1, n1, m1, e1);
    Decimal(P2, n2, m2, e2);
    // Both products over the smaller power of ten, so their difference is
    // exact before the one cut: B1 × m1 × 10^(e1−e) − B2 × m2 × 10^(e2−e),
    // in units × 10^(e−2).
    const int e = std::min(m1 == 0 ? e2 : e1, m2 == 0 ? e1 : e2);
    const auto produto = [&](Currency B, bool Negativo, U128 M, int Expoente) {
        if (M == 0 || B.Units() == 0) return S128(0);
        U128 escala, v = Magnitude(B.Units());
        if (!PotenciaDeDez(Expoente - e, escala) || __builtin_mul_overflow(v, M, &v) ||
            __builtin_mul_overflow(v, escala, &v) || v > (U128(1) << 125))
            Overflow();
        const bool negativo = Negativo != (B.Units() < 0);
        return negativo ? -S128(v) : S128(v);
    };
    const S128 d = produto(B1, n1, m1, e1) - produto(B2, n2, m2, e2);
    U128 num = d < 0 ? U128(-d) : U128(d);
    U128 den = 1, escala;
    const int expoente = e - 2;
    if (!PotenciaDeDez(expoente < 0 ? -expoente : expoente, escala)) Overflow();
    if (expoente > 0 && __builtin_mul_overflow(num, escala, &num)) Overflow();
    if (expoente < 0) den = escala;
    return Cortar(d < 0, num, den, Passo(Casas), Regra);
}

Currency Proporcao(Currency Valor, Currency Parte, Currency Todo, TRegraDinheiro Regra, int Casas) {
    using namespace Dinheiro_impl;
    if (Todo.Units() == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    const bool negativo = ((Valor.Units() < 0) != (Parte.Units() < 0)) != (Todo.Units() < 0);
    return Cortar(negativo, Magnitude(Valor.Units()) * Magnitude(Parte.Units()), Magnitude(Todo.Units()),
                  Passo(Casas), Regra);
}
