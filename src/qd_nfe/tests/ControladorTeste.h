// The NF-e controller against the fake SEFAZ: its clients pointed at the
// tool, the waits recorded instead of slept, the exchange files kept.
#pragma once

#include <DateUtils.h>
#include <SefazFalsaTeste.h>
#include <uNFe_Controlador.h>

#include <QDir>
#include <QList>
#include <QString>

#include <libxml/xmlschemas.h>

#include <memory>

// The text against one official schema of the tests' folder (the request
// schemas of each event, which the generic envEvento one leaves open).
inline testing::AssertionResult SegueEsquemaDe(const QString& Xml, const QString& Esquema) {
    const QByteArray caminho = QDir(QdTeste::PastaEsquemas()).filePath(Esquema).toUtf8();
    QByteArray texto = Xml.toUtf8();
    if (texto.startsWith("\xEF\xBB\xBF")) texto.remove(0, 3);
    QString erros;
    xmlSetStructuredErrorFunc(&erros, [](void* Destino, xmlErrorPtr Erro) {
        *static_cast<QString*>(Destino) += QString::fromUtf8(Erro->message);
    });
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr esquema = parser ? xmlSchemaParse(parser) : nullptr;
    xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), "x.xml", nullptr, XML_PARSE_NONET);
    int resultado = -1;
    if (esquema && doc) {
        xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
        resultado = xmlSchemaValidateDoc(validador, doc);
        xmlSchemaFreeValidCtxt(validador);
    }
    if (doc) xmlFreeDoc(doc);
    if (esquema) xmlSchemaFree(esquema);
    if (parser) xmlSchemaFreeParserCtxt(parser);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (resultado == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Esquema.toStdString() << ": " << erros.toStdString() << "\n"
                                       << Xml.toStdString();
}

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
            std::make_shared<TNFe_Controlador400>(2, QdTeste::PastaEsquemas(), QStringLiteral("SP"),
                                                  QStringLiteral("SP"), SefazFalsaTeste::Serial, 1);
        Controlador->SetSalvarXml(true);
        Controlador->SetPastaXml(PastaXml());
    }
    void TearDown() override {
        DefinirFabricaWebServiceNFe({});
        DefinirEsperaNFe({});
        TFixtureSefazFalsa::TearDown();
    }

    // The fake SEFAZ also as the registry, the national environment (EPEC,
    // download, GTIN) and the NFC-e authoriser of SP.
    void IniciarCompleto(const QStringList& Opcoes = {}) {
        Iniciar(Opcoes);
        QString t = QString::fromUtf8(QdTeste::LerArquivo(Configuracao.ArquivoEnderecos));
        const QString url = QStringLiteral("https://127.0.0.1:%1/").arg(Porta);
        t.replace(QStringLiteral("[NFe_SP_H]\n"),
                  QStringLiteral("[NFe_SP_H]\nNfeConsultaCadastro=%1cad\n").arg(url));
        t += QStringLiteral("[NFe_AN_H]\nRecepcaoEvento_1.00=%1epec\nNfeDownloadNF_1.00=%1dl\nConsultaGTIN_1.00=%1gtin\n"
                            "[NFCe_SP_H]\nUsar=NFe_SP_H\n")
                 .arg(url);
        QdTeste::GravarArquivo(Configuracao.ArquivoEnderecos, t.toUtf8());
    }

    // The EPEC's data of note Chave, issued by the test issuer on 13/12/2026
    // at 10:30 to a receiver in RJ (IE 12345678); the receiver's number and
    // the amounts are the caller's.
    static void DadosEpecDaNota(TBundle& Dados, const QString& Chave) {
        Dados.SetString(QStringLiteral("chave_acesso"), Chave);
        Dados.SetString(QStringLiteral("cpf_cnpj_emitente"), QStringLiteral("11222333000181"));
        Dados.SetFloat(QStringLiteral("dt_emissao"), EncodeDateTime(2026, 12, 13, 10, 30, 0, 0).Value());
        Dados.SetString(QStringLiteral("tp_nf"), QStringLiteral("1"));
        Dados.SetString(QStringLiteral("ie"), QStringLiteral("110042490114"));
        Dados.SetString(QStringLiteral("dest_uf"), QStringLiteral("RJ"));
        Dados.SetString(QStringLiteral("dest_ie"), QStringLiteral("12345678"));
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
