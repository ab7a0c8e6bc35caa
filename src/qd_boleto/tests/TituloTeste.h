// Titles the bank tests share.
#pragma once

#include <KitBoleto.h>
#include <SysUtils.h>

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

// The title of the later banks' examples: document "DOC123", "SN1", issued
// 10/05/2026, due 20/05/2026, R$ 150,75, the test payer.
inline TKitTitulo& TituloExemplo(TKitBoleto& Boleto, const char* Carteira, const char* NossoNumero) {
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    t.SetCarteira(QString::fromLatin1(Carteira));
    t.SetNossoNumero(QString::fromLatin1(NossoNumero));
    t.NumeroDocumento = QStringLiteral("DOC123");
    t.SeuNumero = QStringLiteral("SN1");
    t.DataDocumento = EncodeDate(2026, 5, 10);
    t.SetVencimento(EncodeDate(2026, 5, 20));
    t.SetValorDocumento(Currency(150.75));
    PreencherSacadoTeste(t.Sacado);
    return t;
}

// The records a CNAB 400 layout writes for one title, behind a header line.
inline QStringList DetalheCnab400(TKitBancoClass& Banco, TKitTitulo& Titulo) {
    QStringList linhas{QStringLiteral("HEADER")};
    Banco.GerarRegistroTransacao400(Titulo, linhas);
    linhas.removeFirst();
    return linhas;
}
