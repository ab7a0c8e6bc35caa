// Expected CNAB lines for the tests, written like the layout tables.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A record of Tamanho blanks with each text written from its 1-based position.
inline QString CnabLinhaTeste(int Tamanho, std::initializer_list<std::pair<int, const char*>> Campos) {
    QString linha(Tamanho, u' ');
    for (const auto& [posicao, texto] : Campos) {
        const QString t = QString::fromUtf8(texto);
        EXPECT_LE(posicao - 1 + t.size(), Tamanho) << texto;
        linha.replace(posicao - 1, t.size(), t);
    }
    return linha;
}
