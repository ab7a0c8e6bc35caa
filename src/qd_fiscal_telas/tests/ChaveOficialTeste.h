// The access key as the NF-e layout manual (and the MDF-e one) lays it out,
// written here apart from the program's key builder: the 43 digits in their
// places, then the modulo-11 check digit (weights 2 to 9 from the right,
// then 2 again; 0 when the remainder is 0 or 1).
#pragma once

#include <QString>

namespace ChaveOficialTeste {

inline int RestoModulo11(const QString& Digitos43) {
    int soma = 0;
    int peso = 2;
    for (int i = Digitos43.size() - 1; i >= 0; --i) {
        soma += Digitos43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma % 11;
}

inline QString ComDigito(const QString& Digitos43) {
    const int resto = RestoModulo11(Digitos43);
    return Digitos43 + QString::number(resto < 2 ? 0 : 11 - resto);
}

// cUF, AAMM, CNPJ, mod, serie, nNF, tpEmis, cNF, in the widths of the layout.
inline QString Chave43(const char* cUF, const char* AAMM, const char* CNPJ, const char* Modelo, int Serie, int Numero,
                       int TipoEmissao, int Codigo) {
    return QLatin1String(cUF) + QLatin1String(AAMM) + QLatin1String(CNPJ) + QLatin1String(Modelo) +
           QStringLiteral("%1").arg(Serie, 3, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0')) + QString::number(TipoEmissao) +
           QStringLiteral("%1").arg(Codigo, 8, 10, QLatin1Char('0'));
}

}  // namespace ChaveOficialTeste
