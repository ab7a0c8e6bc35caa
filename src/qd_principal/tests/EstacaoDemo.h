// A station of the demo database: its settings file in a folder of its own,
// naming the fixture's copy of the demo database, read as the program's.
#pragma once

#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <Variants.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

class TEstacaoDemo : public QdFixtureBanco {
protected:
    TEstacaoDemo() {
        const fb::ConnectParams p = Parametros();
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")),
                               QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=%2\r\n"
                                              "db_password=%3\r\n[Estacao]\r\nID=1\r\n")
                                   .arg(CaminhoBanco(), p.user, p.password)
                                   .toUtf8());
        DefinirPastaDoPrograma(Pasta.Caminho());
        CarregarConfiguracaoLocal();
        // The user's data folder of this station alone: a note one test leaves
        // typing is offered back by the next screen that opens.
        FDadosUsuarioAnterior = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Pasta.Arquivo(QStringLiteral("dados")).toUtf8());
    }
    ~TEstacaoDemo() override {
        qputenv("XDG_DATA_HOME", FDadosUsuarioAnterior);
        LiberarLocalConfig();
        DefinirPastaDoPrograma(QString());
        ArquivoConfig = ::CaminhoBanco = ServidorBanco = QString();
    }
    // The committed rows of a query as "a:b;c:d", for one comparison.
    QString Linhas(const QString& Sql, const fb::ParamValues& Params = {}) {
        QStringList linhas;
        for (const fb::Row& linha : Consultar(Sql, Params)) {
            QStringList campos;
            for (const QVariant& v : linha) campos << VarToStr(v).trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }

    QdTeste::TPastaTemporaria Pasta;

private:
    QByteArray FDadosUsuarioAnterior;
};
