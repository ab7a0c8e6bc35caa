// The NF-e controller against the fake SEFAZ: its clients pointed at the
// tool, the waits recorded instead of slept, the exchange files kept.
#pragma once

#include <SefazFalsaTeste.h>
#include <uNFe_Controlador.h>

#include <QDir>
#include <QList>
#include <QString>

#include <memory>

class TFixtureControlador : public SefazFalsaTeste::TFixtureSefazFalsa {
protected:
    void SetUp() override {
        TFixtureSefazFalsa::SetUp();
        DefinirFabricaWebServiceNFe([this] {
            return std::make_shared<TNfeWebServiceFactory>(&CertificadoClienteDosRepositorios, Configuracao);
        });
        DefinirEsperaNFe([this](int Ms) { Esperas << Ms; });
        QDir().mkpath(PastaXml());
        Controlador =
            std::make_shared<TNFe_Controlador400>(2, qEnvironmentVariable("QD_ESQUEMAS_NFE"), QStringLiteral("SP"),
                                                  QStringLiteral("SP"), SefazFalsaTeste::Serial, 1);
        Controlador->SetSalvarXml(true);
        Controlador->SetPastaXml(PastaXml());
    }
    void TearDown() override {
        DefinirFabricaWebServiceNFe({});
        DefinirEsperaNFe({});
        TFixtureSefazFalsa::TearDown();
    }

    QString PastaXml() const { return Pasta.Arquivo(QStringLiteral("xml")); }
    // The exchange file whose name ends with Fim; empty when none or several.
    QString ArquivoXml(const QString& Fim) const {
        const QStringList nomes = QDir(PastaXml()).entryList({QStringLiteral("*") + Fim}, QDir::Files);
        return nomes.size() == 1 ? QString::fromUtf8(QdTeste::LerArquivo(QDir(PastaXml()).filePath(nomes[0])))
                                 : QString();
    }
    // Lines of the fake's log about that service.
    int Pedidos(const QString& Servico) const { return Registro().count(QStringLiteral("servico=") + Servico + u' '); }

    std::shared_ptr<TNFe_Controlador400> Controlador;
    QList<int> Esperas;
};
