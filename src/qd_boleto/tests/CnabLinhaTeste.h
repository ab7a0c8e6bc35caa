// CNAB lines and files for the tests: expected lines written like the layout
// tables, return files built from remittances, and the component's file I/O.
#pragma once

#include <Classes.h>
#include <Cp1252.h>
#include <KitBoleto.h>
#include <KitBoletoUtil.h>
#include <SysUtils.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

// Each text at its 1-based position of Linha, field by field.
inline void ConfereCnab(const QString& Linha, std::initializer_list<std::pair<int, const char*>> Campos) {
    for (const auto& [posicao, texto] : Campos) {
        const QString esperado = QString::fromUtf8(texto);
        EXPECT_EQ(Linha.mid(posicao - 1, esperado.size()), esperado) << "posição " << posicao;
    }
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

// With QD_SEMENTES_RETORNO naming a folder, every file the tests read is also
// written there, named by its SHA-1: how fuzz/corpus/retorno_cnab is made.
inline void LerRetornoCnab(TKitBoleto& Boleto, const QStringList& Linhas) {
    const QByteArray bytes = ArquivoCnab(Linhas);
    if (const QString pasta = qEnvironmentVariable("QD_SEMENTES_RETORNO"); !pasta.isEmpty()) {
        QFile semente(QDir(pasta).filePath(QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())));
        if (semente.open(QIODevice::WriteOnly)) semente.write(bytes);
    }
    TMemoryStream arquivo(bytes);
    Boleto.LerRetorno(&arquivo);
}

// A CNAB 400 return numbered as the bank numbers it: each record's sequence
// (395 to 400) is its line.
inline QStringList NumerarRetorno400(QStringList Linhas) {
    for (qsizetype i = 0; i < Linhas.size(); ++i)
        if (Linhas[i].size() >= 400) EscreverCnab(Linhas[i], 395, SequenciaCnab(i + 1));
    return Linhas;
}

// A CNAB 240 return filled as the bank fills it: each detail numbered in its
// batch (9 to 13), blank amounts of segments T and U zeros, and counted.
inline QStringList ContarRetorno240(QStringList Linhas);
inline QStringList PreencherRetorno240(QStringList Linhas) {
    int sequencia = 0;
    for (QString& linha : Linhas) {
        if (linha.size() != 240) continue;
        if (linha.at(7) == u'1') sequencia = 0;
        if (linha.at(7) != u'3') continue;
        EscreverCnab(linha, 9, SequenciaCnab(++sequencia).right(5));
        std::initializer_list<int> valores = linha.at(13) == u'T' ? std::initializer_list<int>{82, 199}
                                           : linha.at(13) == u'U' ? std::initializer_list<int>{18, 33, 48, 63, 78, 93, 108, 123}
                                                                  : std::initializer_list<int>{};
        for (int posicao : valores)
            if (linha.mid(posicao - 1, 15).trimmed().isEmpty()) EscreverCnab(linha, posicao, QString(15, u'0'));
    }
    return ContarRetorno240(Linhas);
}

// A CNAB 240 return counted as the bank counts it: each batch trailer's
// records (18 to 23), the file trailer's batches and records (18 to 29).
inline QStringList ContarRetorno240(QStringList Linhas) {
    qsizetype inicioLote = 0;
    int lotes = 0;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        QString& linha = Linhas[i];
        if (linha.size() < 29) continue;
        if (linha.at(7) == u'1') {
            inicioLote = i;
            ++lotes;
        } else if (linha.at(7) == u'5') {
            EscreverCnab(linha, 18, SequenciaCnab(i - inicioLote + 1));
        } else if (linha.at(7) == u'9') {
            EscreverCnab(linha, 18, SequenciaCnab(lotes) + SequenciaCnab(Linhas.size()));
        }
    }
    return Linhas;
}
