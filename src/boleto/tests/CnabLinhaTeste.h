// CNAB lines and files for the tests: expected lines written like the layout
// tables, return files built from remittances, and the component's file I/O.
#pragma once

#include <Classes.h>
#include <Cp1252.h>
#include <KitBoleto.h>
#include <KitBoletoUtil.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// Writes Texto over Linha from the 1-based Posicao on; past the end it
// lengthens the line, as the tests of wrong lengths want.
inline void EscreverCnab(QString& Linha, int Posicao, const QString& Texto) {
    Linha.replace(Posicao - 1, Texto.size(), Texto);
}

// A record of Tamanho blanks with each text written from its 1-based position.
inline QString CnabLinhaTexto(int Tamanho, std::initializer_list<std::pair<int, QString>> Campos) {
    QString linha(Tamanho, u' ');
    for (const auto& [posicao, texto] : Campos) {
        EXPECT_LE(posicao - 1 + texto.size(), Tamanho) << texto.toStdString();
        EscreverCnab(linha, posicao, texto);
    }
    return linha;
}

inline QString CnabLinhaTeste(int Tamanho, std::initializer_list<std::pair<int, const char*>> Campos) {
    QString linha(Tamanho, u' ');
    for (const auto& [posicao, texto] : Campos) {
        const QString t = QString::fromUtf8(texto);
        EXPECT_LE(posicao - 1 + t.size(), Tamanho) << texto;
        EscreverCnab(linha, posicao, t);
    }
    return linha;
}

// A record's six-digit sequence number.
inline QString SequenciaCnab(qsizetype Numero) {
    return KitBoletoUtil::PadLeft(IntToStr(Numero), 6);
}

// The records of a file, which ends in CR LF like every record.
inline QStringList LinhasCnab(const QByteArray& Arquivo) {
    QStringList linhas = Cp1252::Decode(Arquivo).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.takeLast(), QString());   // CR LF after the last line too
    return linhas;
}

// A file of records as the bank sends it: CR LF after each one.
inline QByteArray ArquivoCnab(const QStringList& Linhas) {
    return Cp1252::Encode(Linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline QByteArray RemessaCnab(TKitBoleto& Boleto, int NumeroRemessa) {
    TMemoryStream s;
    Boleto.GerarRemessaStream(NumeroRemessa, s);
    return s.Bytes();
}

inline void LerRetornoCnab(TKitBoleto& Boleto, const QStringList& Linhas) {
    TMemoryStream arquivo(ArquivoCnab(Linhas));
    Boleto.LerRetorno(&arquivo);
}
