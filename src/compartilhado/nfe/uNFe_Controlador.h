// The NF-e controller of layout 4.00: the one object through which the
// system talks to SEFAZ. Each operation builds its request as text, has the
// core library sign, validate and send it, saves request and answer when
// asked to, and reads the answer's status codes.
//
// Identities: INFeControladorBase is what the company settings hand out
// (their INFeControlador view of the save-XML switches included); a caller
// that needs the synchronous send asks for INFeControladorSincrono with
// std::dynamic_pointer_cast, and gets null from a controller without it.
#pragma once

#include <NfeCoreWebService.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <uNFeException.h>

#include <QString>

#include <functional>
#include <memory>

class QDomDocument;
class QDomElement;
class TArquivoXml;

class INFeControladorBase : public INFeControlador {
public:
    // The receipt wait: Intervalo in milliseconds, at most Tentativas
    // queries; ENfeTimeOutException when the batch is still in processing.
    virtual bool AguardarAutorizacao(const QString& NumRecibo, int Intervalo, int Tentativas, QString& CStat,
                                     QString& NumProtocolo, QString& XmlProtocolo) = 0;
    virtual bool AguardarProcessamento(const QString& NumRecibo, int Intervalo, int Tentativas,
                                       TnfeRetornoEnvio& Retorno) = 0;
    // Sends a ready batch; ENfeRespostaInvalida for an empty or non-XML answer.
    virtual QString EnviarLote(int NumLote, const QString& XmlLote) = 0;
    // Xml: unsigned on entry, signed once signing succeeds (also when a later
    // step fails). The batch must be answered 103; the receipt is returned.
    virtual QString EnviarNFeAssincrono(const QString& Chave, int NumLote, QString& Xml) = 0;
    virtual std::unique_ptr<QDomDocument> ConsultarStatusServico() = 0;
    virtual std::unique_ptr<QDomDocument> ConsultarSituacao(const QString& Chave) = 0;
    virtual std::unique_ptr<QDomDocument> ConsultarRecibo(const QString& NumRecibo) = 0;
    // Both sign infNFe; AssinarNFe is the older name.
    virtual QString AssinarNFe(const QString& Xml) = 0;
    virtual QString GerarPreNFe(const QString& Xml) = 0;
};
using INFeControladorBasePtr = std::shared_ptr<INFeControladorBase>;

class INFeControladorSincrono : public virtual INFeControladorBase {
public:
    // True when the note is authorised (100, or 150 late); false with the
    // record filled for any other note status. A batch answered 103 is
    // followed through its receipt (EsperaRecibo) rather than refused.
    virtual bool EnviarNFeSincrono(const QString& Chave, int NumLote, QString& Xml, TnfeRetornoEnvio& Retorno) = 0;
};

// Where the controllers get their SEFAZ clients: the core library's factory
// with default transport settings unless set (start-up gives the CA bundle
// and time-outs; tests point it at their fake SEFAZ). Empty restores it.
using TFabricaWebServiceNFe = std::function<INfeWebServiceFactory2Ptr()>;
void DefinirFabricaWebServiceNFe(TFabricaWebServiceNFe Fabrica);

// How the controllers and the send-and-poll proxy wait between queries
// (milliseconds); blocks the calling thread unless set. Empty restores it.
using TEsperaNFe = std::function<void(int Milissegundos)>;
void DefinirEsperaNFe(TEsperaNFe Espera);
void EsperarNFe(int Milissegundos);

class TNFe_Controlador400 : public INFeControladorSincrono {
public:
    // Raises EnfeCoreError, checked in this order: "Pasta de Schemas
    // inválida", "Número de Série do certificado não definido", "UF do
    // Emitente inválida", "UF da SEFAZ inválida". Values are kept untrimmed.
    TNFe_Controlador400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente, const QString& UFSefaz,
                        const QString& NumSerieCertificado, int LocalCertificado);

    void SetSalvarXml(bool Valor) override { FSalvarXml = Valor; }
    bool GetSalvarXml() const override { return FSalvarXml; }
    void SetPastaXml(const QString& Pasta) override { FPastaXml = Pasta; }
    QString GetPastaXml() const override { return FPastaXml; }

    bool AguardarAutorizacao(const QString& NumRecibo, int Intervalo, int Tentativas, QString& CStat,
                             QString& NumProtocolo, QString& XmlProtocolo) override;
    bool AguardarProcessamento(const QString& NumRecibo, int Intervalo, int Tentativas,
                               TnfeRetornoEnvio& Retorno) override;
    QString EnviarLote(int NumLote, const QString& XmlLote) override;
    QString EnviarNFeAssincrono(const QString& Chave, int NumLote, QString& Xml) override;
    bool EnviarNFeSincrono(const QString& Chave, int NumLote, QString& Xml, TnfeRetornoEnvio& Retorno) override;
    std::unique_ptr<QDomDocument> ConsultarStatusServico() override;
    std::unique_ptr<QDomDocument> ConsultarSituacao(const QString& Chave) override;
    std::unique_ptr<QDomDocument> ConsultarRecibo(const QString& NumRecibo) override;
    QString AssinarNFe(const QString& Xml) override;
    QString GerarPreNFe(const QString& Xml) override;

    // The receipt wait of a synchronous send that SEFAZ turned asynchronous.
    void SetEsperaRecibo(int Intervalo, int Tentativas) {
        FIntervaloRecibo = Intervalo;
        FTentativasRecibo = Tentativas;
    }

    // The one-line enviNFe batch of one signed note (no XML declaration
    // inside), idLote in 15 digits, indSinc 1.
    static QString MontarEnviNFe(int NumLote, const QString& XmlAssinado);

private:
    // Saved as PastaXml/<time stamp><Sufixo> when SalvarXml is on.
    void GravarArquivo(const QString& Sufixo, const QString& Texto) const;
    std::unique_ptr<TArquivoXml> NovoDocumento(const QString& Xml) const;
    INfeWebServicePtr Servico() const;
    // The unsigned request of a query, sent and its answer loaded.
    std::unique_ptr<QDomDocument> Consultar(const QString& Pedido, const QString& ArquivoPedido,
                                            const QString& ArquivoResposta,
                                            void (INfeWebService::*Operacao)(const QString&, const QString&, QString&));
    QString AssinarESalvar(const QString& Chave, QString& Xml);

    Byte FAmbiente;
    bool FSalvarXml = false;
    QString FNumSerieCertificado;
    QString FPastaXml;
    QString FPastaSchemas;
    QString FUFEmitente;
    QString FUFSefaz;
    int FLocalCertificado;
    int FIntervaloRecibo = 2000;
    int FTentativasRecibo = 15;
};

// The note's protocol in an answer (protNFe under the root of retEnviNFe,
// retConsReciNFe or retConsSitNFe) into the record: cStat, xMotivo, nProt,
// tpAmb, verAplic and the protNFe XML. False, the record untouched, without one.
bool LerProtocoloNFe(const QDomElement& Raiz, TnfeRetornoEnvio& Retorno);

// Registers the controller's constructor with the company settings
// (CriarNFe_Controlador400); called once at start-up.
void RegistrarControladorNFe();
