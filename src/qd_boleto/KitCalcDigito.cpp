#include "KitCalcDigito.h"

void TKitCalcDigito::Limpar() {
    MultIni = 2;
    MultFim = 9;
    MultAtu = 0;
    FormulaDigito = 0;
}

void TKitCalcDigito::Calcular() {
    SomaDigitos = 0;
    DigitoFinal = 0;
    ModuloFinal = 0;
    // A descending range (MultFim < MultIni) is allowed: the weight then falls.
    const bool crescente = MultFim >= MultIni;
    int peso = (MultIni <= MultAtu && MultAtu <= MultFim) ? MultAtu : MultIni;
    for (qsizetype i = Documento.size() - 1; i >= 0; --i) {
        int produto = (Documento.at(i).unicode() - u'0') * peso;
        if (FormulaDigito == 2 && produto > 9)
            produto = produto / 10 + produto % 10;
        SomaDigitos += produto;
        if (crescente) {
            if (++peso > MultFim)
                peso = MultIni;
        } else if (--peso < MultFim) {
            peso = MultIni;
        }
    }
    switch (FormulaDigito) {
    case 0:
        ModuloFinal = SomaDigitos % 11;
        DigitoFinal = ModuloFinal > 1 ? 11 - ModuloFinal : 0;
        break;
    case 1:
        ModuloFinal = SomaDigitos % 11;
        DigitoFinal = 11 - ModuloFinal;
        if (DigitoFinal > 9)
            DigitoFinal = 0;
        break;
    default:
        ModuloFinal = SomaDigitos % 10;
        DigitoFinal = 10 - ModuloFinal;
        if (DigitoFinal > 9)
            DigitoFinal = 0;
        break;
    }
}
