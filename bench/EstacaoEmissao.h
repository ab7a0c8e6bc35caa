// The station both emission benches set on the emission tests' database:
// a settings file of its own (Ini) in a temporary folder that is the user's
// data folder too, the fake SEFAZ's certificate, the schemas, the NF-e
// controller registered and the status query's parameters. Undone when it
// goes; the bench's screen goes before it.
#pragma once

#include "ControladorTeste.h"

#include <QdTesting.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>

#include <QTemporaryDir>

// The process's NF-e settings for the fake SEFAZ: its certificate as the
// station's, the schemas, the NF-e controller registered and the status
// query's parameters. Undone by DefinirParametrosConsultaNFe({}).
inline void ConfigurarEmissaoTeste() {
    TLocalConfig& local = GetLocalConfig();
    local.SetNumSerieCertificado(SefazFalsaTeste::Serial);
    local.SetPastaSchemasNFe(qEnvironmentVariable("QD_ESQUEMAS_NFE"));
    local.Arquivo().WriteBool(QStringLiteral("NFe"), QStringLiteral("CertificadoCurrentUser"), true);
    RegistrarControladorNFe();
    DefinirParametrosConsultaNFe([] { return TParametrosConsultaNFe{1, 0}; });
}

template <class TBase>
class TEstacaoEmissao : public TBase {
protected:
    explicit TEstacaoEmissao(const QByteArray& Ini) {
        qputenv("XDG_DATA_HOME", FDados.path().toUtf8());
        FArquivoConfig = ArquivoConfig;
        ArquivoConfig = FDados.filePath(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, Ini);
        LiberarLocalConfig();
        ConfigurarEmissaoTeste();
    }
    ~TEstacaoEmissao() override {
        DefinirParametrosConsultaNFe({});
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfig;
    }

private:
    QTemporaryDir FDados;
    QString FArquivoConfig;
};
