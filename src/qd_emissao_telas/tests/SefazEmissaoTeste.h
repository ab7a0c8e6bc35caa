// The station of the emission tests pointed at the fake SEFAZ: a settings
// file of its own with the test certificate, the NF-e controller's clients
// on the fake server, the user's data folder in a temporary one, and the
// station's DANFE program (qd-danfe) writing its PDF where the test reads it.
#pragma once

#include "ControladorTeste.h"

#include <QdTesting.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <uNFeProxy.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace SefazEmissaoTeste {

namespace sf = SefazFalsaTeste;

// The fake SEFAZ and the controller's clients pointed at it.
class TSefaz : public TFixtureControlador {
public:
    void Ligar() {
        SetUp();
        IniciarCompleto();
    }
    void Desligar() { TearDown(); }
    QString Log() const { return Registro(); }
    using TFixtureControlador::Pedidos;
    void TestBody() override {}
};

class TEstacao {
public:
    // ArquivoLocal: the station's settings file to write and use.
    void Ligar(const QString& ArquivoLocal) {
        FArquivoConfig = ArquivoConfig;
        ArquivoConfig = ArquivoLocal;
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=0\r\n");
        LiberarLocalConfig();
        TLocalConfig& local = GetLocalConfig();
        local.SetNumSerieCertificado(sf::Serial);
        local.Arquivo().WriteBool(QStringLiteral("NFe"), QStringLiteral("CertificadoCurrentUser"), true);
        const QString programa = Danfe.filePath(QStringLiteral("qd-danfe"));
        QdTeste::GravarArquivo(programa, QStringLiteral("#!/bin/sh\nexec \"%1\" \"$@\" \"pdf=%2\"\n")
                                             .arg(qEnvironmentVariable("QD_DANFE"), Pdf())
                                             .toUtf8());
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        local.SetPastaUniDANFE(Danfe.path());
        CriarNFe_Controlador400 = [](Byte Ambiente, const QString& Pasta, const QString& UFEmitente,
                                     const QString& UFSefaz, const QString& Serie, int Local) {
            return std::make_shared<TNFe_Controlador400>(Ambiente, Pasta, UFEmitente, UFSefaz, Serie, Local);
        };
        DefinirParametrosConsultaNFe([] { return TParametrosConsultaNFe{1, 0}; });
        qputenv("XDG_DATA_HOME", DadosUsuario.path().toUtf8());
        Sefaz.Ligar();
    }
    void Desligar() {
        Sefaz.Desligar();
        DefinirParametrosConsultaNFe({});
        CriarNFe_Controlador400 = nullptr;
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfig;
    }
    // The DANFE the last save printed, and its text.
    QString Pdf() const { return Danfe.filePath(QStringLiteral("danfe.pdf")); }
    QString TextoPdf() const {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    TSefaz Sefaz;
    QTemporaryDir DadosUsuario, Danfe;

private:
    QString FArquivoConfig;
};

}  // namespace SefazEmissaoTeste
