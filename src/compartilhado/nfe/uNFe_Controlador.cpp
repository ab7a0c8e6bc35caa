#include "uNFe_Controlador.h"

#include <NfeCoreXml.h>
#include <SysUtils.h>
#include <uNFe_Util.h>
#include <uXMLUtils.h>

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QThread>

namespace uNFe_Controlador_impl {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
constexpr int LayoutNFe400 = 5;

TFabricaWebServiceNFe& Fabrica() {
    static TFabricaWebServiceNFe f;
    return f;
}

TEsperaNFe& Espera() {
    static TEsperaNFe e;
    return e;
}

// Children are matched by local name: an authoriser may answer with prefixes.
QDomElement Filho(const QDomElement& Pai, const QString& Nome) {
    for (QDomElement e = Pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if ((e.localName().isEmpty() ? e.tagName() : e.localName()) == Nome) return e;
    return {};
}

QString Texto(const QDomElement& Pai, const QString& Nome) { return Filho(Pai, Nome).text(); }

// QDom declares the namespace again on every element it saves; the protocol
// is stored and later wrapped into the processed note, so it is written with
// a declaration only where the namespace changes.
void Escrever(const QDomElement& E, const QString& NamespacePai, QString& Saida) {
    const QString nome = E.prefix().isEmpty() ? E.localName() : E.prefix() + u':' + E.localName();
    Saida += u'<' + nome;
    if (!E.namespaceURI().isEmpty() && E.namespaceURI() != NamespacePai)
        Saida += (E.prefix().isEmpty() ? QStringLiteral(" xmlns=\"")
                                       : QStringLiteral(" xmlns:") + E.prefix() + QStringLiteral("=\"")) +
                 E.namespaceURI().toHtmlEscaped() + u'"';
    const QDomNamedNodeMap atributos = E.attributes();
    for (int i = 0; i < atributos.count(); ++i) {
        const QDomAttr a = atributos.item(i).toAttr();
        Saida += u' ' + a.name() + QStringLiteral("=\"") + a.value().toHtmlEscaped() + u'"';
    }
    if (!E.hasChildNodes()) {
        Saida += QStringLiteral("/>");
        return;
    }
    Saida += u'>';
    for (QDomNode n = E.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            Escrever(n.toElement(), E.namespaceURI(), Saida);
        else if (n.isText())
            Saida += n.nodeValue().toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    }
    Saida += QStringLiteral("</") + nome + u'>';
}

QString XmlDoElemento(const QDomElement& Elemento) {
    QString texto;
    Escrever(Elemento, QString(), texto);
    return texto;
}

// A file name made of the caller's text (key, receipt) stays in its folder.
QString NomeSeguro(const QString& Parte) {
    QString nome;
    for (const QChar c : Parte)
        if (c.isLetterOrNumber() || c == u'-' || c == u'_') nome += c;
    return nome;
}

bool Autorizado(const QString& CStat) { return CStat == u"100" || CStat == u"150"; }

// A batch status the caller did not expect: the code and the authoriser's own
// reason (it often says more than the table), with the signed note attached.
[[noreturn]] void LancarStatusLote(const QDomElement& Raiz, const QString& Xml) {
    const int codigo = Texto(Raiz, QStringLiteral("cStat")).toInt();
    const int ambiente = Texto(Raiz, QStringLiteral("tpAmb")).toInt();
    ENfeException e(codigo, ambiente, Xml);
    e.SetXml(Xml);
    e.SetMessage(Format(QStringLiteral("Erro: %.3d-%s\r\nAmbiente: %d"),
                        {codigo, Texto(Raiz, QStringLiteral("xMotivo")), ambiente}));
    throw e;
}

}  // namespace uNFe_Controlador_impl

namespace ctl = uNFe_Controlador_impl;

bool LerProtocoloNFe(const QDomElement& Raiz, TnfeRetornoEnvio& Retorno) {
    const QDomElement protNFe = ctl::Filho(Raiz, QStringLiteral("protNFe"));
    if (protNFe.isNull()) return false;
    const QDomElement inf = ctl::Filho(protNFe, QStringLiteral("infProt"));
    Retorno.cStat = ctl::Texto(inf, QStringLiteral("cStat"));
    Retorno.xMotivo = ctl::Texto(inf, QStringLiteral("xMotivo"));
    Retorno.nProt = ctl::Texto(inf, QStringLiteral("nProt"));
    Retorno.tpAmb = ctl::Texto(inf, QStringLiteral("tpAmb")).toInt();
    Retorno.verAplic = ctl::Texto(inf, QStringLiteral("verAplic"));
    Retorno.XmlProtocolo = ctl::XmlDoElemento(protNFe);
    return true;
}

void DefinirFabricaWebServiceNFe(TFabricaWebServiceNFe F) { ctl::Fabrica() = std::move(F); }

void DefinirEsperaNFe(TEsperaNFe E) { ctl::Espera() = std::move(E); }

void EsperarNFe(int Milissegundos) {
    if (Milissegundos <= 0) return;
    if (ctl::Espera())
        ctl::Espera()(Milissegundos);
    else
        QThread::msleep(ulong(Milissegundos));
}

TNFe_Controlador400::TNFe_Controlador400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                         const QString& UFSefaz, const QString& NumSerieCertificado,
                                         int LocalCertificado)
    : FAmbiente(Ambiente),
      FNumSerieCertificado(NumSerieCertificado),
      FPastaSchemas(PastaSchemas),
      FUFEmitente(UFEmitente),
      FUFSefaz(UFSefaz),
      FLocalCertificado(LocalCertificado) {
    if (PastaSchemas.isEmpty() || !QFileInfo(PastaSchemas).isDir())
        throw EnfeCoreError(QStringLiteral("Pasta de Schemas inválida"));
    if (Trim(NumSerieCertificado).isEmpty())
        throw EnfeCoreError(QStringLiteral("Número de Série do certificado não definido"));
    if (Trim(UFEmitente).isEmpty()) throw EnfeCoreError(QStringLiteral("UF do Emitente inválida"));
    if (Trim(UFSefaz).isEmpty()) throw EnfeCoreError(QStringLiteral("UF da SEFAZ inválida"));
}

void TNFe_Controlador400::GravarArquivo(const QString& Sufixo, const QString& Texto) const {
    if (!FSalvarXml) return;
    const QString nome = FormatDateTime(QStringLiteral("yyyymmdd'T'hhnnsszzz"), Now()) + Sufixo;
    TXMLUtils::SalvarTextoEmArquivo(Texto, QDir(FPastaXml).filePath(nome));
}

std::unique_ptr<TArquivoXml> TNFe_Controlador400::NovoDocumento(const QString& Xml) const {
    auto documento = std::make_unique<TArquivoXml>();
    documento->Carregar(Xml);
    documento->DefinirVersaoLayout(ctl::LayoutNFe400);
    documento->DefinirPastaSchemas(FPastaSchemas);
    return documento;
}

INfeWebServicePtr TNFe_Controlador400::Servico() const {
    const INfeWebServiceFactory2Ptr fabrica =
        ctl::Fabrica() ? ctl::Fabrica()() : std::make_shared<TNfeWebServiceFactory>();
    return fabrica->CriarServicoNFe(ctl::LayoutNFe400, FAmbiente, FUFSefaz, ObterCodigoUF(FUFEmitente),
                                    FNumSerieCertificado, FLocalCertificado);
}

QString TNFe_Controlador400::GerarPreNFe(const QString& Xml) {
    const auto documento = NovoDocumento(Xml);
    documento->Assinar(QStringLiteral("infNFe"), FNumSerieCertificado, FLocalCertificado);
    const QString assinado = documento->ObterXml();
    GravarArquivo(QStringLiteral("-pre-nfe.xml"), assinado);
    return assinado;
}

QString TNFe_Controlador400::AssinarNFe(const QString& Xml) { return GerarPreNFe(Xml); }

QString TNFe_Controlador400::AssinarESalvar(const QString& Chave, QString& Xml) {
    Xml = AssinarNFe(Xml);
    GravarArquivo(QStringLiteral("-%1-nfe.xml").arg(ctl::NomeSeguro(Chave)), Xml);
    return Xml;
}

QString TNFe_Controlador400::MontarEnviNFe(int NumLote, const QString& XmlAssinado) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><enviNFe xmlns=\"%1\" versao=\"4.00\">"
               "<idLote>%2</idLote><indSinc>1</indSinc>%3</enviNFe>")
        .arg(ctl::NamespaceNFe)
        .arg(NumLote, 15, 10, QLatin1Char('0'))
        .arg(TXMLUtils::ExtrairNFe(XmlAssinado));
}

QString TNFe_Controlador400::EnviarLote(int NumLote, const QString& XmlLote) {
    const QString lote = QStringLiteral("%1").arg(NumLote, 15, 10, QLatin1Char('0'));
    GravarArquivo(QStringLiteral("-%1-env-lot.xml").arg(lote), XmlLote);
    QString resposta;
    Servico()->Autorizacao(QStringLiteral("4.00"), XmlLote, resposta);
    GravarArquivo(QStringLiteral("-%1-lot.xml").arg(lote), resposta);
    if (Trim(resposta).isEmpty() || !resposta.startsWith(u'<')) throw ENfeRespostaInvalida(resposta);
    return resposta;
}

bool TNFe_Controlador400::EnviarNFeSincrono(const QString& Chave, int NumLote, QString& Xml,
                                            TnfeRetornoEnvio& Retorno) {
    AssinarESalvar(Chave, Xml);
    std::unique_ptr<TArquivoXml> lote;
    try {
        lote = NovoDocumento(Xml);
        lote->Carregar(MontarEnviNFe(NumLote, Xml));
    } catch (const Exception& e) {
        throw EnfeCoreError(e.Message());
    }
    QString erro;
    if (!lote->Validar(erro)) throw EnfeCoreError(QStringLiteral("Erro de validação do Lote: %1").arg(erro));

    const auto resposta = CarregarXml(EnviarLote(NumLote, lote->ObterXml()));
    const QDomElement raiz = resposta->documentElement();
    const QString cStat = ctl::Texto(raiz, QStringLiteral("cStat"));
    // Some authorisers queue a synchronous batch: its receipt tells the
    // outcome, and a note authorised there must not be called refused.
    if (cStat == u"103")
        return AguardarProcessamento(ctl::Texto(ctl::Filho(raiz, QStringLiteral("infRec")), QStringLiteral("nRec")),
                                     FIntervaloRecibo, FTentativasRecibo, Retorno);
    if (cStat != u"104") ctl::LancarStatusLote(raiz, Xml);
    LerProtocoloNFe(raiz, Retorno);
    return ctl::Autorizado(Retorno.cStat);
}

QString TNFe_Controlador400::EnviarNFeAssincrono(const QString& Chave, int NumLote, QString& Xml) {
    AssinarESalvar(Chave, Xml);
    std::unique_ptr<TArquivoXml> lote = NovoDocumento(Xml);
    lote->Carregar(MontarEnviNFe(NumLote, Xml));
    const auto resposta = CarregarXml(EnviarLote(NumLote, lote->ObterXml()));
    const QDomElement raiz = resposta->documentElement();
    if (ctl::Texto(raiz, QStringLiteral("cStat")) != u"103")
        throw ENfeException(ctl::Texto(raiz, QStringLiteral("cStat")).toInt(),
                            ctl::Texto(raiz, QStringLiteral("tpAmb")).toInt(), Xml);
    return ctl::Texto(ctl::Filho(raiz, QStringLiteral("infRec")), QStringLiteral("nRec"));
}

std::unique_ptr<QDomDocument> TNFe_Controlador400::Consultar(
    const QString& Pedido, const QString& ArquivoPedido, const QString& ArquivoResposta,
    void (INfeWebService::*Operacao)(const QString&, const QString&, QString&)) {
    const auto documento = NovoDocumento(Pedido);
    const QString xml = documento->ObterXml();
    GravarArquivo(ArquivoPedido, xml);
    QString resposta;
    (Servico().get()->*Operacao)(QStringLiteral("4.00"), xml, resposta);
    GravarArquivo(ArquivoResposta, resposta);
    return CarregarXml(resposta);
}

std::unique_ptr<QDomDocument> TNFe_Controlador400::ConsultarRecibo(const QString& NumRecibo) {
    TXmlBuilder b(QStringLiteral("1.0"), QStringLiteral("utf-8"), QStringLiteral("consReciNFe"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("versao"), QStringLiteral("4.00"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("xmlns"), ctl::NamespaceNFe);
    b.Raiz()->AdicionarFilho(QStringLiteral("tpAmb"))->SetTexto(QString::number(FAmbiente), true);
    b.Raiz()->AdicionarFilho(QStringLiteral("nRec"))->SetTexto((QString(15, u'0') + NumRecibo).right(15), true);
    const QString recibo = ctl::NomeSeguro(NumRecibo);
    return Consultar(b.GerarXml(true), QStringLiteral("-%1-ped-rec.xml").arg(recibo),
                     QStringLiteral("-%1-rec.xml").arg(recibo), &INfeWebService::RetAutorizacao);
}

std::unique_ptr<QDomDocument> TNFe_Controlador400::ConsultarSituacao(const QString& Chave) {
    TXmlBuilder b(QStringLiteral("1.0"), QStringLiteral("utf-8"), QStringLiteral("consSitNFe"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("versao"), QStringLiteral("4.00"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("xmlns"), ctl::NamespaceNFe);
    b.Raiz()->AdicionarFilho(QStringLiteral("tpAmb"))->SetTexto(QString::number(FAmbiente), true);
    b.Raiz()->AdicionarFilho(QStringLiteral("xServ"))->SetTexto(QStringLiteral("CONSULTAR"), true);
    b.Raiz()->AdicionarFilho(QStringLiteral("chNFe"))->SetTexto(Chave, true);
    const QString chave = ctl::NomeSeguro(Chave);
    return Consultar(b.GerarXml(true), QStringLiteral("-%1-ped-sit.xml").arg(chave),
                     QStringLiteral("-%1-sit.xml").arg(chave), &INfeWebService::ConsultaProtocolo);
}

std::unique_ptr<QDomDocument> TNFe_Controlador400::ConsultarStatusServico() {
    TXmlBuilder b(QStringLiteral("1.0"), QStringLiteral("utf-8"), QStringLiteral("consStatServ"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("versao"), QStringLiteral("4.00"));
    b.Raiz()->AdicionarAtributo(QStringLiteral("xmlns"), ctl::NamespaceNFe);
    b.Raiz()->AdicionarFilho(QStringLiteral("tpAmb"))->SetTexto(QString::number(FAmbiente), true);
    b.Raiz()->AdicionarFilho(QStringLiteral("cUF"))->SetTexto(ObterCodigoUF(FUFEmitente), true);
    b.Raiz()->AdicionarFilho(QStringLiteral("xServ"))->SetTexto(QStringLiteral("STATUS"), true);
    return Consultar(b.GerarXml(true), QStringLiteral("-ped-sta.xml"), QStringLiteral("-sta.xml"),
                     &INfeWebService::StatusServico);
}

bool TNFe_Controlador400::AguardarProcessamento(const QString& NumRecibo, int Intervalo, int Tentativas,
                                                TnfeRetornoEnvio& Retorno) {
    EsperarNFe(500);
    for (int consultas = 0; consultas < Tentativas;) {
        const auto resposta = ConsultarRecibo(NumRecibo);
        const QDomElement raiz = resposta->documentElement();
        const QString cStat = ctl::Texto(raiz, QStringLiteral("cStat"));
        // Three-digit codes compare as texts in numeric order.
        if (cStat == u"106" || (cStat >= u"201" && cStat <= u"299") || (cStat >= u"401" && cStat <= u"999")) {
            Retorno.cStat = cStat;
            Retorno.xMotivo = ctl::Texto(raiz, QStringLiteral("xMotivo"));
            Retorno.tpAmb = ctl::Texto(raiz, QStringLiteral("tpAmb")).toInt();
            Retorno.verAplic = ctl::Texto(raiz, QStringLiteral("verAplic"));
            Retorno.nProt.clear();
            Retorno.XmlProtocolo.clear();
            return false;
        }
        if (cStat == u"104") {
            LerProtocoloNFe(raiz, Retorno);
            return ctl::Autorizado(Retorno.cStat);
        }
        EsperarNFe(Intervalo);
        ++consultas;
    }
    throw ENfeTimeOutException(QStringLiteral("Estouro do limite de tempo aguardando o resultado do processamento"));
}

bool TNFe_Controlador400::AguardarAutorizacao(const QString& NumRecibo, int Intervalo, int Tentativas, QString& CStat,
                                              QString& NumProtocolo, QString& XmlProtocolo) {
    TnfeRetornoEnvio retorno;
    const bool autorizado = AguardarProcessamento(NumRecibo, Intervalo, Tentativas, retorno);
    CStat = retorno.cStat;
    NumProtocolo = retorno.nProt;
    XmlProtocolo = retorno.XmlProtocolo;
    return autorizado;
}

void RegistrarControladorNFe() {
    CriarNFe_Controlador400 = [](Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                 const QString& UFSefaz, const QString& NumSerieCertificado,
                                 int LocalCertificado) -> INFeControladorPtr {
        return std::make_shared<TNFe_Controlador400>(Ambiente, PastaSchemas, UFEmitente, UFSefaz, NumSerieCertificado,
                                                     LocalCertificado);
    };
}
