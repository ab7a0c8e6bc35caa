#include "uInscricaoEstadual.h"

#include <QStringView>

#include <initializer_list>

namespace uInscricaoEstadual_impl {

using TPesos = std::initializer_list<int>;

int Dig(QStringView D, int Indice) { return D[Indice].unicode() - u'0'; }

// Sum of digit × weight, the weights laid from position Inicio to the right.
int Soma(QStringView D, int Inicio, TPesos Pesos) {
    int Total = 0;
    int I = Inicio;
    for (int Peso : Pesos) Total += Dig(D, I++) * Peso;
    return Total;
}

// The common modulo-11 digit: 11 minus the remainder, and 0 where that gives
// 10 or 11 (remainder 0 or 1).
int Mod11(int Total) {
    const int Resto = Total % 11;
    return Resto < 2 ? 0 : 11 - Resto;
}

// Rondônia and the old Pernambuco number: a difference of 10 or 11 drops ten.
int Mod11MenosDez(int Total) {
    const int D = 11 - Total % 11;
    return D >= 10 ? D - 10 : D;
}

// Alagoas and Rio Grande do Norte: the sum times ten, modulo 11; 10 gives 0.
int Mod11VezesDez(int Total) {
    const int Resto = (Total * 10) % 11;
    return Resto == 10 ? 0 : Resto;
}

int Mod10(int Total) {
    const int Resto = Total % 10;
    return Resto == 0 ? 0 : 10 - Resto;
}

bool Confere(QStringView D, int Posicao, int Digito) { return Dig(D, Posicao) == Digito; }

constexpr TPesos Pesos9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

// Eight digits weighed 9..2 and a modulo-11 check digit: the rule most
// states share.
bool NoveDigitosMod11(QStringView D) { return D.size() == 9 && Confere(D, 8, Mod11(Soma(D, 0, Pesos9a2))); }

// Acre and the Federal District share the thirteen-digit layout and its two
// modulo-11 check digits; only the leading digits differ.
bool TrezeDigitos(QStringView D) {
    return D.size() == 13 && Confere(D, 11, Mod11(Soma(D, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))) &&
           Confere(D, 12, Mod11(Soma(D, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool AC(QStringView D) { return D.startsWith(u"01") && TrezeDigitos(D); }

// The third digit used to be the kind of company (0, 3, 5, 7 or 8); the
// state's own rule no longer restricts it and other digits are issued.
bool AL(QStringView D) {
    return D.size() == 9 && D.startsWith(u"24") && Confere(D, 8, Mod11VezesDez(Soma(D, 0, Pesos9a2)));
}

// The number range decides a constant added to the sum and the digit that
// stands for a difference of 11.
bool AP(QStringView D) {
    if (D.size() != 9 || !D.startsWith(u"03")) return false;
    const int Numero = D.left(8).toInt();
    int P = 0;
    int DigitoOnze = 0;
    if (Numero >= 3000001 && Numero <= 3017000) {
        P = 5;
    } else if (Numero >= 3017001 && Numero <= 3019022) {
        P = 9;
        DigitoOnze = 1;
    }
    const int Diferenca = 11 - (P + Soma(D, 0, Pesos9a2)) % 11;
    const int Digito = Diferenca == 10 ? 0 : Diferenca == 11 ? DigitoOnze : Diferenca;
    return Confere(D, 8, Digito);
}

bool AM(QStringView D) {
    if (D.size() != 9) return false;
    const int Total = Soma(D, 0, Pesos9a2);
    return Confere(D, 8, Total < 11 ? 11 - Total : Mod11(Total));
}

// The second check digit is computed first and takes part in the first. Eight
// digits choose the modulus by their first digit, nine by their second.
bool BA(QStringView D) {
    if (D.size() != 8 && D.size() != 9) return false;
    const bool Nove = D.size() == 9;
    const bool Modulo11 = QStringView(u"679").contains(D[Nove ? 1 : 0]);
    const auto Digito = [Modulo11](int Total) { return Modulo11 ? Mod11(Total) : Mod10(Total); };
    const int Segundo = Digito(Nove ? Soma(D, 0, {8, 7, 6, 5, 4, 3, 2}) : Soma(D, 0, {7, 6, 5, 4, 3, 2}));
    const int Primeiro =
        Digito((Nove ? Soma(D, 0, {9, 8, 7, 6, 5, 4, 3}) : Soma(D, 0, {8, 7, 6, 5, 4, 3})) + Segundo * 2);
    return Confere(D, D.size() - 2, Primeiro) && Confere(D, D.size() - 1, Segundo);
}

// The 07 series ran out in 2020; newer numbers begin with 08.
bool DF(QStringView D) { return (D.startsWith(u"07") || D.startsWith(u"08")) && TrezeDigitos(D); }

bool GO(QStringView D) {
    if (D.size() != 9) return false;
    const QStringView Prefixo = D.left(2);
    return (Prefixo == u"10" || Prefixo == u"11" || D[0] == u'2') && NoveDigitosMod11(D);
}

bool MA(QStringView D) { return D.startsWith(u"12") && NoveDigitosMod11(D); }

// Shorter numbers are completed with zeros on the left to eleven digits.
bool MT(QStringView D) {
    if (D.size() > 11) return false;
    const QString N = QString(11 - D.size(), u'0').append(D);
    return Confere(N, 10, Mod11(Soma(N, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool MS(QStringView D) { return D.startsWith(u"28") && NoveDigitosMod11(D); }

// First digit: a zero goes in after the three-digit town code, the twelve
// digits are weighed 1, 2, 1, 2... and the digits of the products summed; the
// check digit takes the sum up to the next multiple of ten.
bool MG(QStringView D) {
    if (D.size() != 13) return false;
    const QString Igualado = D.left(3).toString().append(u'0').append(D.mid(3, 8));
    int Total = 0;
    for (int I = 0; I < Igualado.size(); ++I) {
        const int Produto = Dig(Igualado, I) * (I % 2 == 0 ? 1 : 2);
        Total += Produto / 10 + Produto % 10;
    }
    return Confere(D, 11, Mod10(Total)) && Confere(D, 12, Mod11(Soma(D, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// The 15 series ran out in October 2024; newer numbers begin with 75.
bool PA(QStringView D) { return (D.startsWith(u"15") || D.startsWith(u"75")) && NoveDigitosMod11(D); }

bool PR(QStringView D) {
    return D.size() == 10 && Confere(D, 8, Mod11(Soma(D, 0, {3, 2, 7, 6, 5, 4, 3, 2}))) &&
           Confere(D, 9, Mod11(Soma(D, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

// Nine digits since the eFisco registry; the old fourteen-digit CACEPE
// numbers are still met on old records.
bool PE(QStringView D) {
    if (D.size() == 9)
        return Confere(D, 7, Mod11(Soma(D, 0, {8, 7, 6, 5, 4, 3, 2}))) && Confere(D, 8, Mod11(Soma(D, 0, Pesos9a2)));
    return D.size() == 14 && Confere(D, 13, Mod11MenosDez(Soma(D, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RJ(QStringView D) { return D.size() == 8 && Confere(D, 7, Mod11(Soma(D, 0, {2, 7, 6, 5, 4, 3, 2}))); }

bool RN(QStringView D) {
    if (!D.startsWith(u"20")) return false;
    if (D.size() == 9) return Confere(D, 8, Mod11VezesDez(Soma(D, 0, Pesos9a2)));
    return D.size() == 10 && Confere(D, 9, Mod11VezesDez(Soma(D, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RS(QStringView D) { return D.size() == 10 && Confere(D, 9, Mod11(Soma(D, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2}))); }

// Fourteen digits since August 2000; the older nine-digit number (town code,
// five company digits, check digit) checks only the company digits.
bool RO(QStringView D) {
    if (D.size() == 9) return Confere(D, 8, Mod11MenosDez(Soma(D, 3, {6, 5, 4, 3, 2})));
    return D.size() == 14 && Confere(D, 13, Mod11MenosDez(Soma(D, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool RR(QStringView D) {
    return D.size() == 9 && D.startsWith(u"24") && Confere(D, 8, Soma(D, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

// The check digit is the rightmost digit of the remainder (10 gives 0).
// Industry and commerce: twelve digits, check digits at positions 9 and 12.
// Rural producers: "P", eight digits, a check digit and three more digits.
bool SP(QStringView D) {
    const TPesos PesosPrimeiro = {1, 3, 4, 5, 6, 7, 8, 10};
    if (D.startsWith(u'P')) {
        const QStringView N = D.mid(1);
        return N.size() == 12 && Confere(N, 8, Soma(N, 0, PesosPrimeiro) % 11 % 10);
    }
    return D.size() == 12 && Confere(D, 8, Soma(D, 0, PesosPrimeiro) % 11 % 10) &&
           Confere(D, 11, Soma(D, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10);
}

// Nine digits, or the old eleven whose third and fourth digits give the kind
// of company and stay out of the sum.
bool TO(QStringView D) {
    if (D.size() == 9) return NoveDigitosMod11(D);
    if (D.size() != 11) return false;
    const QStringView Tipo = D.mid(2, 2);
    if (Tipo != u"01" && Tipo != u"02" && Tipo != u"03" && Tipo != u"99") return false;
    const QString SemTipo = D.left(2).toString().append(D.mid(4));
    return NoveDigitosMod11(SemTipo);
}

struct TRegra {
    const char16_t* UF;
    bool (*Valida)(QStringView D);
};

constexpr TRegra Regras[] = {
    {u"AC", AC},
    {u"AL", AL},
    {u"AP", AP},
    {u"AM", AM},
    {u"BA", BA},
    {u"CE", NoveDigitosMod11},
    {u"DF", DF},
    {u"ES", NoveDigitosMod11},
    {u"GO", GO},
    {u"MA", MA},
    {u"MT", MT},
    {u"MS", MS},
    {u"MG", MG},
    {u"PA", PA},
    {u"PB", NoveDigitosMod11},
    {u"PR", PR},
    {u"PE", PE},
    {u"PI", NoveDigitosMod11},
    {u"RJ", RJ},
    {u"RN", RN},
    {u"RS", RS},
    {u"RO", RO},
    {u"RR", RR},
    {u"SC", NoveDigitosMod11},
    {u"SP", SP},
    {u"SE", NoveDigitosMod11},
    {u"TO", TO},
};

bool SoDigitos(QStringView S) {
    for (QChar C : S)
        if (C < u'0' || C > u'9') return false;
    return true;
}

// Several rules give 0 as the check digit of an all-zero number; no state
// issues one.
bool SoZeros(QStringView S) {
    for (QChar C : S)
        if (C != u'0' && C != u'P') return false;
    return true;
}

}  // namespace uInscricaoEstadual_impl

int ConsisteInscricaoEstadual(const QString& Inscricao, const QString& UF) {
    using namespace uInscricaoEstadual_impl;
    const QStringView Digitos = UF == u"SP" && Inscricao.startsWith(u'P') ? QStringView(Inscricao).mid(1) : Inscricao;
    if (Digitos.isEmpty() || !SoDigitos(Digitos) || SoZeros(Inscricao)) return 1;
    for (const TRegra& Regra : Regras)
        if (UF == QStringView(Regra.UF)) return Regra.Valida(Inscricao) ? 0 : 1;
    return 1;
}
