// The one place where money loses decimals. Amounts are Currency (exact to
// 1/10 000); only rates and quantities are doubles, and a money × rate or
// money × quantity product goes through AplicarTaxa, which works on the exact
// decimal product and cuts it once, by one of the rules below:
//   Truncar         toward zero: what the fiscal lines and headers store;
//   TruncarComFolga toward zero after adding 5 hundredths of the last kept
//                   unit, so a dropped part of 0.95 of a cent or more goes up
//                   (10.2395 → 10.24, 10.2394 → 10.23 at two decimals);
//   ABNT            ABNT NBR 5891: half to even (2.345 → 2.34, 2.355 → 2.36);
//   MeioAcima       half away from zero (2.345 → 2.35);
//   Teto            toward plus infinity at any dropped part: the ceiling a
//                   sale price from a mark-up takes (1.11111 → 1.1112 at four
//                   decimals, −6666.66666 → −6666.6666).
// Negative amounts mirror positive ones under every rule but Teto. A result outside
// Currency's range raises EOverflow.
#pragma once

#include "Currency.h"

enum class TRegraDinheiro { Truncar, TruncarComFolga, ABNT, MeioAcima, Teto };

// Casas from -4 to 4 (negative: tens, hundreds…); beyond 4 Currency already holds
// the value exactly and it comes back unchanged.
Currency AjustarDinheiro(Currency Valor, int Casas, TRegraDinheiro Regra);

inline Currency TruncarDinheiro(Currency Valor, int Casas) {
    return AjustarDinheiro(Valor, Casas, TRegraDinheiro::Truncar);
}
inline Currency TruncarDinheiroComFolga(Currency Valor, int Casas) {
    return AjustarDinheiro(Valor, Casas, TRegraDinheiro::TruncarComFolga);
}
inline Currency ArredondarDinheiroABNT(Currency Valor, int Casas) {
    return AjustarDinheiro(Valor, Casas, TRegraDinheiro::ABNT);
}
inline Currency ArredondarDinheiroMeioAcima(Currency Valor, int Casas) {
    return AjustarDinheiro(Valor, Casas, TRegraDinheiro::MeioAcima);
}

// Valor × Taxa cut to Casas decimals by Regra. Taxa is read as the decimal
// number it was typed as (its 15 significant digits, the way it is shown), so
// 2.675 × 1 is 2.675 and not the binary 2.67499999…; the product itself is
// exact. A non-finite Taxa raises EOverflow.
Currency AplicarTaxa(Currency Valor, double Taxa, TRegraDinheiro Regra, int Casas = 2);
// The same with Percentual / 100 as the rate (18 for 18 %), without the
// binary error of that division.
Currency AplicarPercentual(Currency Valor, double Percentual, TRegraDinheiro Regra, int Casas = 2);
// Preco × Quantidade × Percentual / 100 with a single cut: a discount or an
// addition on a line.
Currency AplicarPercentual(Currency Preco, double Quantidade, double Percentual, TRegraDinheiro Regra,
                           int Casas = 2);
// Valor × Percentual / 100 × Parte / Todo, the three read as AplicarTaxa reads
// a rate, exact before the single cut: a tax of a whole (a purchase's ICMS)
// carried to a part of its quantity. A zero Todo raises EZeroDivide.
Currency ParteDoPercentual(Currency Valor, double Percentual, double Parte, double Todo, TRegraDinheiro Regra,
                           int Casas = 2);
// Valor / Taxa, Taxa read as AplicarTaxa reads it, exact before the cut: the
// price a cost needs to leave a margin (Custo / 0.95). A zero Taxa raises EZeroDivide.
Currency DividirPorTaxa(Currency Valor, double Taxa, TRegraDinheiro Regra, int Casas = 2);
// B1 × P1 % less B2 × P2 %, the rates read as AplicarTaxa reads them, the
// difference exact before its single cut to Casas by Regra: a tax over
// another (ICMS-ST over the own ICMS, FCP-ST over FCP). It may be negative.
Currency DiferencaDePercentuais(Currency B1, double P1, Currency B2, double P2, TRegraDinheiro Regra, int Casas = 2);
// Valor × Parte / Todo, exact before the cut: the share of a total spread in
// proportion to Parte. A zero Todo raises EZeroDivide.
Currency Proporcao(Currency Valor, Currency Parte, Currency Todo, TRegraDinheiro Regra, int Casas = 2);
