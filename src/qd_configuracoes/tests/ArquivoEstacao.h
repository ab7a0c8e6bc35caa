// A station settings file of its own for each test, in a program folder of
// its own; the folder is set before the settings object registers its
// defaults, which take it at that moment.
#pragma once

#include <IniFiles.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <ztFunc.h>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Points the program folder elsewhere for its lifetime.
class TPastaDoProgramaGuard {
public:
    explicit TPastaDoProgramaGuard(const QString& Pasta) { DefinirPastaDoPrograma(Pasta); }
    ~TPastaDoProgramaGuard() { DefinirPastaDoPrograma(QString()); }
};

class TArquivoEstacaoTeste : public ::testing::Test {
protected:
    TArquivoEstacaoTeste() { Escrever(""); }

    QString Arquivo() const { return Pasta.Arquivo(QStringLiteral("qd_config.ini")); }
    void Escrever(const QByteArray& Conteudo) const { QdTeste::GravarArquivo(Arquivo(), Conteudo); }
    QByteArray Conteudo() const { return QdTeste::LerArquivo(Arquivo()); }
    // The value as the file holds it, read past TLocalConfig.
    QString Bruto(const QString& Secao, const QString& Ident) const {
        return TIniFile(Arquivo()).ReadString(Secao, Ident, QStringLiteral("<absent>"));
    }

    QdTeste::TPastaTemporaria Pasta;
    TPastaDoProgramaGuard PastaGuard{Pasta.Caminho()};
    TLocalConfig Config{Arquivo()};
};
