// Weighted check digits of the boleto layouts: modulo 11 (own numbers, the
// barcode) and modulo 10 (the digitable line's fields).
#pragma once

#include <QString>

class TKitCalcDigito {
public:
    int MultIni = 2;
    int MultFim = 9;
    int MultAtu = 0;
    int FormulaDigito = 0;   // 0 and 1: modulo 11; 2: modulo 10
    QString Documento;       // decimal digits only
    int DigitoFinal = 0;
    int SomaDigitos = 0;
    int ModuloFinal = 0;

    void Limpar();
    void Calcular();
};
