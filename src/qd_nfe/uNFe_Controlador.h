// The NF-e controller of layout 4.00: the one object through which the
// system talks to SEFAZ. Each operation builds its request as text, has the
// core library sign, validate and send it, saves request and answer when
// asked to, and reads the answer's status codes.
//
// Identities: INFeControladorBase is what the company settings hand out
// (their INFeControlador view of the save-XML switches included); a caller
// that needs a later operation asks for its identity with
// std::dynamic_pointer_cast and gets null from a controller without it:
// INFeControladorSincrono (the synchronous send), INFeControlador2,
// INFeControlador3, INFeControlador4 (the GTIN query) and INFeDownload. The
// NFC-e controller (uNFCe_Controlador) has neither INFeControlador2 nor
// INFeControlador4.
#pragma once

#include <KitXmlBase.h>
#include <NfeCoreWebService.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <uNFeException.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TArquivoXml;
class TMensagemSefaz;

// What BaixarNFe reads of a downloaded note.
struct TnfeRetornoDownload {
    QString Numero;  // nNF in nine digits, nine zeros when absent
    QString Chave;   // the Id of infNFe without "NFe"
    QString EmitenteCNPJ;
    QString EmitenteNome;
    QString DestinatarioCNPJ;  // empty for a recipient with CPF
    QString DestinatarioNome;
    QString Ambiente;
    QString TipoNF;
    QString Modelo;
    QString Xml;  // the procNFe element
    QVariant DataEmissao;       // TDateTime, Null when absent
    QVariant DataSaidaEntrada;  // TDateTime, Null when absent
};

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
    virtual std::unique_ptr<TKitXmlDocument> ConsultarStatusServico() = 0;
    virtual std::unique_ptr<TKitXmlDocument> ConsultarSituacao(const QString& Chave) = 0;
    virtual std::unique_ptr<TKitXmlDocument> ConsultarRecibo(const QString& NumRecibo) = 0;
    // Both sign infNFe; AssinarNFe is the older name.
    virtual QString AssinarNFe(const QString& Xml) = 0;
    virtual QString GerarPreNFe(const QString& Xml) = 0;

    // Every request besides the note (the queries above, the events and the
    // voiding below) is built in the note writer's tree and checked
    // against its official schema before it is sent (the NFC-e's EPEC, which
    // has none in the tree, excepted): a refused one raises EnfeCoreError
    // naming each field, and nothing is sent.
    // Events. Each signs infEvento and sends the one-line envEvento batch;
    // SEFAZ's refusals raise ENfeException with the answer as its XML, the
    // record keeping what was read before. The reason of a registered event
    // goes to the information hook (DefinirInformacaoNFe).
    // Correction letter (110110): accepted when the event is 135 or 136.
    // XmlEnvio takes the batch text.
    virtual std::unique_ptr<TKitXmlDocument> EnviarCartaCorrecao(const QString& Chave, const QString& CnpjCpf,
                                                                 const QString& NumSeqEvento, const QString& Correcao,
                                                                 int NumLote, TcceRetornoEnvio& Retorno,
                                                                 QString& XmlEnvio) = 0;
    // EPEC (110140) to the national environment. Dados: chave_acesso,
    // cpf_cnpj_emitente, dt_emissao, tp_nf, ie, vr_nf, vr_icms, vr_icms_st and
    // the optional dest_uf, dest_cpf_cnpj, dest_id_estrangeiro, dest_ie.
    virtual std::unique_ptr<TKitXmlDocument> EnviarEPEC(int NumLote, const IBundle& Dados,
                                                        TnfeRetornoEnvio& Retorno) = 0;
    // Cancellation (110111): accepted when the event is 135, 136 or 155 (out
    // of time). XmlEvento takes the signed event, XmlResposta the answer.
    virtual std::unique_ptr<TKitXmlDocument> CancelarNFe(const QString& Chave, const QString& CnpjCpf,
                                                         const QString& Justificativa, const QString& NumProtocolo,
                                                         int NumLote, QString& NumProtocoloEvento, QString& XmlEvento,
                                                         QString& XmlResposta, bool ExibirMensagem) = 0;
    // Voids the numbers NumeroInicial..NumeroFinal of a series; anything but
    // 102 raises ENfeException with that code and the signed request.
    virtual void InutilizarNumeracao(int CUF, const QString& CNPJ, Word Ano, int Serie, int NumeroInicial,
                                     int NumeroFinal, const QString& Justificativa, QString& XmlPedido,
                                     QString& XmlResposta, const QString& Modelo) = 0;

    // The taxpayer registry by CNPJ (14 characters) or CPF; not checked.
    virtual std::unique_ptr<TKitXmlDocument> ConsultarCadastro(const QString& CnpjCpf) = 0;
    // True when the document carries signatures that all verify.
    virtual bool VerificarXml(const QString& Xml) = 0;
    // An authorised note addressed to CNPJ. Resposta is set before the
    // answer is checked (139, then retNFe 140), so the caller has it also
    // when ENfeException is raised.
    virtual void BaixarNFe(const QString& CNPJ, const QString& Chave, TnfeRetornoDownload& Registro,
                           std::unique_ptr<TKitXmlDocument>& Resposta) = 0;
};
using INFeControladorBasePtr = std::shared_ptr<INFeControladorBase>;

class INFeControladorSincrono : public virtual INFeControladorBase {
public:
    // True when the note is authorised (100, or 150 late); false with the
    // record filled for any other note status. A batch answered 103 is
    // followed through its receipt (EsperaRecibo) rather than refused.
    virtual bool EnviarNFeSincrono(const QString& Chave, int NumLote, QString& Xml, TnfeRetornoEnvio& Retorno) = 0;
};

// The synchronous send of a note the writer has just built: its tree goes to
// the signer as it is, never through text. Xml as in EnviarNFeSincrono (the
// tree's text on entry, what a failure before signing leaves the caller).
class INFeControladorArvore {
public:
    virtual ~INFeControladorArvore() = default;
    virtual bool EnviarNFeSincrono(const QString& Chave, int NumLote, const TKitXmlDocument& Nota, QString& Xml,
                                   TnfeRetornoEnvio& Retorno) = 0;
    // The two halves of that send, so that the signed note can be kept
    // before anything leaves: the note signed and completed as it will be
    // sent (the NFC-e's QR code), its batch checked against the schemas of
    // its date (EnfeCoreError naming each field); then the batch around
    // that very text sent, the answer read as EnviarNFeSincrono reads it.
    // Conferida: XmlAssinado is what AssinarNFeParaEnvio returned in this
    // process, its batch checked then, and is not checked again; a text read
    // back from the database (another station's, an older program's) is.
    virtual QString AssinarNFeParaEnvio(const QString& Chave, const TKitXmlDocument& Nota) = 0;
    virtual bool EnviarNFeAssinada(const QString& Chave, int NumLote, const QString& XmlAssinado,
                                   TnfeRetornoEnvio& Retorno, bool Conferida) = 0;
};

// Identities of later callers. 2 and 3 add no operation of their own (the
// document check and the EPEC again); they stand apart rather than in one
// chain so that a controller can have 3 without 2.
class INFeControlador2 : public virtual INFeControladorSincrono {};
class INFeControlador3 : public virtual INFeControladorSincrono {};
class INFeControlador4 : public virtual INFeControlador2, public virtual INFeControlador3 {
public:
    // The national GTIN registry; the answer is not checked.
    virtual std::unique_ptr<TKitXmlDocument> ConsultarGTIN(const QString& GTIN) = 0;
};

class INFeDownload {
public:
    virtual ~INFeDownload() = default;
    virtual void BaixarNFe(const QString& CNPJ, const QString& Chave, TnfeRetornoDownload& Registro,
                           std::unique_ptr<TKitXmlDocument>& Resposta) = 0;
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

// Where the controllers show the reason of a registered event (a modal
// information box in the screens); unset, the text only reaches the caller
// through the answer. Empty restores it.
using TInformacaoNFe = std::function<void(const QString& Mensagem)>;
void DefinirInformacaoNFe(TInformacaoNFe Informacao);

// The controller's operations, shared by the NF-e controller below and the
// NFC-e one (TNFCe_Controlador400 of uNFCe_Controlador, which differs where
// FModeloNFCe says).
class TControladorDFe400 : public virtual INFeControlador3, public INFeDownload, public INFeControladorArvore {
public:
    // Raises EnfeCoreError, checked in this order: "Pasta de Schemas
    // inválida", "Número de Série do certificado não definido", "UF do
    // Emitente inválida", "UF da SEFAZ inválida". Values are kept untrimmed.
    TControladorDFe400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente, const QString& UFSefaz,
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
    bool EnviarNFeSincrono(const QString& Chave, int NumLote, const TKitXmlDocument& Nota, QString& Xml,
                           TnfeRetornoEnvio& Retorno) override;
    QString AssinarNFeParaEnvio(const QString& Chave, const TKitXmlDocument& Nota) override;
    bool EnviarNFeAssinada(const QString& Chave, int NumLote, const QString& XmlAssinado,
                           TnfeRetornoEnvio& Retorno, bool Conferida) override;
    std::unique_ptr<TKitXmlDocument> ConsultarStatusServico() override;
    std::unique_ptr<TKitXmlDocument> ConsultarSituacao(const QString& Chave) override;
    std::unique_ptr<TKitXmlDocument> ConsultarRecibo(const QString& NumRecibo) override;
    QString AssinarNFe(const QString& Xml) override;
    QString GerarPreNFe(const QString& Xml) override;

    std::unique_ptr<TKitXmlDocument> EnviarCartaCorrecao(const QString& Chave, const QString& CnpjCpf,
                                                         const QString& NumSeqEvento, const QString& Correcao,
                                                         int NumLote, TcceRetornoEnvio& Retorno,
                                                         QString& XmlEnvio) override;
    std::unique_ptr<TKitXmlDocument> EnviarEPEC(int NumLote, const IBundle& Dados, TnfeRetornoEnvio& Retorno) override;
    std::unique_ptr<TKitXmlDocument> CancelarNFe(const QString& Chave, const QString& CnpjCpf,
                                                 const QString& Justificativa, const QString& NumProtocolo, int NumLote,
                                                 QString& NumProtocoloEvento, QString& XmlEvento, QString& XmlResposta,
                                                 bool ExibirMensagem) override;
    void InutilizarNumeracao(int CUF, const QString& CNPJ, Word Ano, int Serie, int NumeroInicial, int NumeroFinal,
                             const QString& Justificativa, QString& XmlPedido, QString& XmlResposta,
                             const QString& Modelo) override;
    std::unique_ptr<TKitXmlDocument> ConsultarCadastro(const QString& CnpjCpf) override;
    bool VerificarXml(const QString& Xml) override;
    void BaixarNFe(const QString& CNPJ, const QString& Chave, TnfeRetornoDownload& Registro,
                   std::unique_ptr<TKitXmlDocument>& Resposta) override;

    // The receipt wait of a synchronous send that SEFAZ turned asynchronous.
    void SetEsperaRecibo(int Intervalo, int Tentativas) {
        FIntervaloRecibo = Intervalo;
        FTentativasRecibo = Tentativas;
    }

protected:
    // The NFC-e controller's differences (see above).
    bool FModeloNFCe = false;
    // The signed note as it is sent: the NFC-e adds its QR code here. A text
    // other than XmlAssinado is read again as the note.
    virtual QString ComplementarNFe(const QString& XmlAssinado, bool Sincrono);
    // Saved as PastaXml/<time stamp><Sufixo> when SalvarXml is on.
    void GravarArquivo(const QString& Sufixo, const QString& Texto) const;
    std::unique_ptr<TArquivoXml> NovoDocumento(const QString& Xml) const;
    INfeWebServicePtr Servico() const;
    INfeWebServiceNacionalPtr ServicoNacional(int Layout) const;
    Byte FAmbiente;
    QString FNumSerieCertificado;
    QString FPastaSchemas;
    QString FUFEmitente;
    QString FUFSefaz;
    int FLocalCertificado;
    // The unsigned request of a query, checked against its schema, sent and
    // its answer loaded.
    std::unique_ptr<TKitXmlDocument> Consultar(
        const TMensagemSefaz& Pedido, const QString& ArquivoPedido, const QString& ArquivoResposta,
        const std::function<void(const QString& Xml, QString& Resposta)>& Enviar);
    // The request's tree handed to libxml2, signed on Assinar ("infEvento",
    // "infInut"; empty: not signed) and, with Conferir, checked against the
    // schema Esquema (empty: the root's own): EnfeCoreError naming each field
    // it refuses.
    std::unique_ptr<TArquivoXml> DocumentoDoPedido(const TMensagemSefaz& Pedido, const QString& Assinar,
                                                   const QString& Esquema = QString(), bool Conferir = true) const;

private:
    // The receipt wait of the note with that key (empty: not known here).
    bool AguardarProtocolo(const QString& Chave, const QString& NumRecibo, int Intervalo, int Tentativas,
                           TnfeRetornoEnvio& Retorno);
    // Signs the loaded note, completes and saves it; Xml takes its text once
    // all of that succeeded. Returns the note as it is sent.
    std::unique_ptr<TArquivoXml> AssinarESalvar(const QString& Chave, std::unique_ptr<TArquivoXml> Nota, QString& Xml,
                                                bool Sincrono);
    bool EnviarSincrono(const QString& Chave, int NumLote, std::unique_ptr<TArquivoXml> Nota, QString& Xml,
                        TnfeRetornoEnvio& Retorno);
    // The batch around the signed note (Xml its text), checked but for the
    // NFC-e's; EnfeCoreError naming each field the schemas refuse.
    std::unique_ptr<TArquivoXml> LoteConferido(int NumLote, std::unique_ptr<TArquivoXml> Nota) const;
    // Conferida: the batch was checked when the note was signed.
    bool EnviarAssinado(const QString& Chave, int NumLote, std::unique_ptr<TArquivoXml> Nota, const QString& Xml,
                        TnfeRetornoEnvio& Retorno, bool Conferida = false);
    // The batch's text Lote sent, its answer read as EnviarNFeSincrono reads it (Xml the note's text).
    bool EnviarTextoDoLote(const QString& Chave, int NumLote, const QString& Lote, const QString& Xml,
                           TnfeRetornoEnvio& Retorno);
    // The enviNFe batch around the signed note, whose text was taken: its
    // tree becomes the batch's. EXMLDocError without a note.
    std::unique_ptr<TArquivoXml> NovoLote(int NumLote, std::unique_ptr<TArquivoXml> Nota) const;
    // Refuses a note of the other model: an NFC-e has its own controller.
    void ConferirModelo(const TArquivoXml& Nota) const;
    // The same of the ide's mod as read (empty: not refused).
    void ConferirModelo(const QString& Lido) const;
    // Signs the evento request and checks it against the event's schema
    // Esquema (empty: none; XmlEvento takes its text), builds the envEvento
    // batch around it (Lote), saves and sends it (Tipo names the files;
    // "epec" goes to the national environment) and loads the answer (Resposta).
    std::unique_ptr<TKitXmlDocument> EnviarEvento(const TMensagemSefaz& Pedido, const QString& Esquema,
                                                  const QString& Chave, int NumLote, const QString& Tipo,
                                                  bool LoteSemZeros, QString& XmlEvento, QString& Lote,
                                                  QString& Resposta) const;

    bool FSalvarXml = false;
    QString FPastaXml;
    int FIntervaloRecibo = 2000;
    int FTentativasRecibo = 15;
};

// The NF-e (model 55) controller of layout 4.00.
class TNFe_Controlador400 : public TControladorDFe400, public virtual INFeControlador4 {
public:
    using TControladorDFe400::TControladorDFe400;
    std::unique_ptr<TKitXmlDocument> ConsultarGTIN(const QString& GTIN) override;

    // Lets the user pick a certificate of that store (1 user, 2 machine);
    // false when cancelled, NumSerie then left as the choice left it.
    static bool SelecionarCertificado(QString& NumSerie, int LocalCertificado);
};

// The note's protocol in an answer (protNFe under the root of retEnviNFe,
// retConsReciNFe or retConsSitNFe) into the record: cStat, xMotivo, nProt,
// tpAmb, verAplic and the protNFe XML. False, the record untouched, without one.
// A protocol of another key than Chave or of another environment than
// Ambiente raises ENfeRespostaInvalida naming what differs, the record
// untouched; an empty Chave (a receipt's wait that was not given the note)
// checks the environment alone. Whether its status authorises the note is
// ProtocoloAutorizaUso's (KitDFeUtil).
bool LerProtocoloNFe(const TKitXmlElement& Raiz, const QString& Chave, int Ambiente, TnfeRetornoEnvio& Retorno);

// Registers the controllers' constructors with the company settings
// (CriarNFe_Controlador400, CriarNFCe_Controlador400); called once at start-up.
void RegistrarControladorNFe();
