// The SEFAZ web-service clients of the NF-e core library: the factory, the
// authoriser's and the national clients, the endpoint table and the HTTPS
// transport (libcurl, TLS 1.2 or later, client certificate in memory).
//
// The endpoint table is an INI text with sections "<NFe|NFCe>_<authoriser>_<P|H>"
// ("AN" the national environment, "VN"/"VR" the contingency authorisers),
// keys "<service>_<version>" (or the bare service) and "Usar" redirecting to
// another section; a state's NF-e section names its contingency server in
// "SVC". It is built in (resource ":/nfecore/nfe_webservices.ini");
// a file "nfe_webservices.ini" beside the program replaces it, and so does
// TConfiguracaoWebService::ArquivoEnderecos when set.
#pragma once

#include <NfeCoreCertificados.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The client certificate handed to TLS: the leaf first, then its chain, and
// the unencrypted key, both PEM. Never written to disk. A1, when set, is the
// opened certificate itself: its key and certificates go to TLS as they are
// (the PEM fields stay empty), with no key text made and read at each call.
struct TCertificadoCliente {
    QByteArray CadeiaPem;
    QByteArray ChavePem;
    TCertificadoA1Ptr A1;
};

// Settings of the transport and of the endpoint table.
struct TConfiguracaoWebService {
    // Extra trusted roots (PEM bundle) on top of the system store: the
    // ICP-Brasil roots that SEFAZ servers chain to are not in Debian's store.
    QString ArquivoCA;
    int TempoConexaoMs = 15000;
    int TempoTotalMs = 60000;
    QString ArquivoEnderecos;
};

struct TRespostaHttp {
    long Status = 0;
    QByteArray Corpo;
};

// One POST over HTTPS; the server is always verified (system store plus
// ArquivoCA, host name checked). Raises ENfeCoreException on any transport
// failure, a time-out included; an HTTP error status is returned, not raised.
TRespostaHttp EnviarHttps(const QString& Url, const QByteArray& ContentType, const QByteArray& Corpo,
                          const TCertificadoCliente& Certificado, const TConfiguracaoWebService& Configuracao);

// The endpoint table in force for these settings (see above).
QString TabelaEnderecos(const TConfiguracaoWebService& Configuracao);

// The URL of Servico for the model ("NFe", "NFCe"), authoriser and
// environment (1 production, 2 homologation), following "Usar"
// redirections; Versao picks the highest versioned key not above it.
QString EnderecoServico(const QString& Tabela, const QString& Modelo, const QString& Autorizador, int Ambiente,
                        const QString& Servico, const QString& Versao);

// The contingency server ("VN" SVC-AN, "VR" SVC-RS) that covers the state's
// NF-e in that environment, as the table names it; empty when it names none.
QString ServidorContingencia(const QString& Tabela, const QString& UF, int Ambiente);

// Each operation: (service version; request text; out answer text). The
// answer is the service's result element; a transport failure, a SOAP Fault,
// an HTTP status other than 200 or an answer without a result raise
// ENfeCoreException.
class INfeWebService {
public:
    virtual ~INfeWebService() = default;
    virtual void StatusServico(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void Autorizacao(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void RetAutorizacao(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void ConsultaProtocolo(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void Inutilizacao(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void ConsultaCadastro(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void RecepcaoEvento(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
};
using INfeWebServicePtr = std::shared_ptr<INfeWebService>;

class INfeWebServiceNacional {
public:
    virtual ~INfeWebServiceNacional() = default;
    virtual void RecepcaoEventoEPEC(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void DistribuicaoDownload(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
    virtual void ConsultaGTIN(const QString& Versao, const QString& Xml, QString& Resposta) = 0;
};
using INfeWebServiceNacionalPtr = std::shared_ptr<INfeWebServiceNacional>;

// Layout is the layout code (5 for 4.00); Ambiente 1 production, 2
// homologation; Autorizador a state sigla, "VN" or "VR"; CodigoUF the
// issuer's two-digit state code; NumeroSerie and Local pick the certificate.
class INfeWebServiceFactory2 {
public:
    virtual ~INfeWebServiceFactory2() = default;
    virtual INfeWebServicePtr CriarServicoNFe(int Layout, int Ambiente, const QString& Autorizador,
                                              const QString& CodigoUF, const QString& NumeroSerie, int Local) = 0;
    virtual INfeWebServicePtr CriarServicoNFCe(int Layout, int Ambiente, const QString& Autorizador,
                                               const QString& CodigoUF, const QString& NumeroSerie, int Local) = 0;
    virtual INfeWebServiceNacionalPtr CriarServicoNacional(int Layout, int Ambiente, const QString& CodigoUF,
                                                           const QString& NumeroSerie, int Local) = 0;
};
using INfeWebServiceFactory2Ptr = std::shared_ptr<INfeWebServiceFactory2>;

// Gives the client certificate of a serial and store; asked at each call, so
// making a client never prompts for a password.
using TObterCertificadoCliente = std::function<TCertificadoCliente(const QString& NumeroSerie, int Local)>;
// The certificate of the PFX stores (ObterCertificado): the leaf with its
// chain, and the key.
TCertificadoCliente CertificadoClienteDosRepositorios(const QString& NumeroSerie, int Local);

class TNfeWebServiceFactory : public INfeWebServiceFactory2 {
public:
    explicit TNfeWebServiceFactory(TObterCertificadoCliente ObterCertificado = &CertificadoClienteDosRepositorios,
                                   TConfiguracaoWebService Configuracao = TConfiguracaoWebService());

    INfeWebServicePtr CriarServicoNFe(int Layout, int Ambiente, const QString& Autorizador, const QString& CodigoUF,
                                      const QString& NumeroSerie, int Local) override;
    INfeWebServicePtr CriarServicoNFCe(int Layout, int Ambiente, const QString& Autorizador, const QString& CodigoUF,
                                       const QString& NumeroSerie, int Local) override;
    INfeWebServiceNacionalPtr CriarServicoNacional(int Layout, int Ambiente, const QString& CodigoUF,
                                                   const QString& NumeroSerie, int Local) override;

private:
    TObterCertificadoCliente FObterCertificado;
    TConfiguracaoWebService FConfiguracao;
};
