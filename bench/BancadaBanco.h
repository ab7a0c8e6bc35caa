// The start the benches of a rules library make alike, the screens' bench
// (BancadaTela.h) without a screen: a core application in Brazilian formats,
// the bench's arguments, and a copy of the template database in a temporary
// folder, filled by the bench, with a station on the copy (EstacaoBench.h).
// Undone in reverse order when it goes.
#pragma once

#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <SysUtils.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TBancadaBanco {
public:
    TBancadaBanco(int& argc, char** argv) : FApp(argc, argv), FArgs(QCoreApplication::arguments()) {
        FormatSettings = TFormatSettings::Brasil();
    }
    TBancadaBanco(const TBancadaBanco&) = delete;
    TBancadaBanco& operator=(const TBancadaBanco&) = delete;

    int Argumento(const char* Nome, int Padrao) const { return int(Comparacao::Argumento(FArgs, Nome, Padrao)); }

    // The copy named Arquivo, Povoar(Banco) run on it and the station opened;
    // false when the template cannot be copied.
    template <class TPovoar>
    bool Preparar(const char* Arquivo, TPovoar Povoar) {
        FBanco = FPasta.filePath(QLatin1String(Arquivo));
        if (!ClienteFirebird::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), FBanco)) return false;
        Povoar(FBanco);
        FEstacao = std::make_unique<TEstacaoBench>(FPasta.path(), FBanco);
        return true;
    }
    const QString& Banco() const { return FBanco; }
    // A path in the bench's temporary folder.
    QString Caminho(const char* Nome) const { return FPasta.filePath(QLatin1String(Nome)); }

private:
    QCoreApplication FApp;
    QStringList FArgs;
    QTemporaryDir FPasta;
    QString FBanco;
    std::unique_ptr<TEstacaoBench> FEstacao;
};
