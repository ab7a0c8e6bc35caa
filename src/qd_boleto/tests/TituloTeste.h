// Titles the bank tests share.
#pragma once

#include <KitBoleto.h>

#include <QString>

// The payer most remittance tests use: Maria Silva, a natural person in São
// Paulo; the CEP as the test wants it typed.
inline void PreencherSacadoTeste(TKitSacado& Sacado, const QString& CEP = QStringLiteral("01310-100")) {
    Sacado.Pessoa = pFisica;
    Sacado.CNPJCPF = QStringLiteral("123.456.789-09");
    Sacado.NomeSacado = QStringLiteral("Maria Silva");
    Sacado.Logradouro = QStringLiteral("Rua A");
    Sacado.Numero = QStringLiteral("10");
    Sacado.Complemento = QStringLiteral("Ap 2");
    Sacado.Bairro = QStringLiteral("Centro");
    Sacado.CEP = CEP;
    Sacado.Cidade = QStringLiteral("Sao Paulo");
    Sacado.UF = QStringLiteral("SP");
}

// The records a CNAB 400 layout writes for one title, behind a header line.
inline QStringList DetalheCnab400(TKitBancoClass& Banco, TKitTitulo& Titulo) {
    QStringList linhas{QStringLiteral("HEADER")};
    Banco.GerarRegistroTransacao400(Titulo, linhas);
    linhas.removeFirst();
    return linhas;
}
