#include "MMS.h"

#include <uAppCoreExcecoes.h>

void CalcularMMS(const TDoubleArray& Valores, int Periodos, TDoubleArray& Medias) {
    if (Periodos < 2)
        throw uAppCore::EValidationError(QStringLiteral("A quantidade de períodos não poderá ser inferior a 2"));
    if (Valores.size() < 2)
        throw uAppCore::EValidationError(QStringLiteral("A quantidade de valores não poderá ser inferior a 2"));
    if (Valores.size() < Periodos)
        throw uAppCore::EValidationError(
            QStringLiteral("A quantidade de valores não poderá ser inferior a de períodos"));
    Medias.clear();
    Medias.reserve(Valores.size() - Periodos + 1);
    for (qsizetype i = 0; i + Periodos <= Valores.size(); ++i) {
        double soma = 0;
        for (qsizetype j = i; j < i + Periodos; ++j) soma += Valores[j];
        Medias.append(soma / Periodos);
    }
}
