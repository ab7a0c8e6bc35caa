// The NF-e screens end to end: the outbound fixture with the fake SEFAZ
// answering, the station's certificate and a qd-danfe that writes the DANFE
// as a PDF this fixture reads back as text.
#pragma once

#include "EmissaoSaiTeste.h"

#include <uNFeProxy.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class TSefazEmissaoTeste : public TFixtureControlador {
public:
    void Ligar() {
        SetUp();
        IniciarCompleto();
    }
    void Desligar() { TearDown(); }
    QString Log() const { return Registro(); }
    void TestBody() override {}
};

class TEmissaoSefazTeste : public TEmissaoSaiTeste {
protected:
    void SetUp() override {
        namespace sf = SefazFalsaTeste;
        FArquivoConfig = ArquivoConfig;
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=0\r\n");
        LiberarLocalConfig();
        TLocalConfig& local = GetLocalConfig();
        local.SetNumSerieCertificado(sf::Serial);
        local.Arquivo().WriteBool(QStringLiteral("NFe"), QStringLiteral("CertificadoCurrentUser"), true);
        // The station's DANFE program: qd-danfe writing the PDF this test reads.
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
    void TearDown() override {
        Sefaz.Desligar();
        DefinirParametrosConsultaNFe({});
        CriarNFe_Controlador400 = nullptr;
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfig;
    }
    QString Pdf() const { return Danfe.filePath(QStringLiteral("danfe.pdf")); }
    QString Texto(const QString& Arquivo) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Arquivo, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    TSefazEmissaoTeste Sefaz;
    QTemporaryDir DadosUsuario, Danfe;
    QString FArquivoConfig;
};
