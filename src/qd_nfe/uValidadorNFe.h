// The CNPJ check the fiscal-note object runs on the company's CNPJ before an
// NF-e is built: digits or the formatted text, with its own modulo-11 rule.
// Apart from the core services' TValidador (uAppCoreValidadores), whose name
// it shares in the NF-e units.
#pragma once

#include <QChar>
#include <QString>

namespace uValidadorNFe {

class TValidador {
public:
    TValidador() = delete;
    // 14 digits, or "99.999.999/9999-99", with both check digits right.
    static bool ValidarCNPJ(const QString& CNPJ);
    // Same length, a digit wherever the mask has "9", any other character
    // equal to the mask's.
    static bool CorrespondeMascara(const QString& Texto, const QString& Mascara);
    // From the last character to the first, skipping "-", "." and "/": each
    // digit times a weight that runs PesoInicial..PesoFinal and starts again.
    static int SomaPesos(const QString& Texto, int PesoInicial, int PesoFinal);
    // "0" when Soma mod 11 is below 2, else 11 minus it.
    static QChar DigitoVerificador(int Soma);
};

}  // namespace uValidadorNFe
