#include "uNFe_Controlador.h"

#include <DateUtils.h>
#include <KitDFeUtil.h>
#include <KitXmlBase.h>
#include <NfeCoreCertificados.h>
#include <NfeCoreXml.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <NfeCorePacotes.h>
#include <uEsquemasNFe.h>
#include <uNFCe_Controlador.h>
#include <uNFe_Util.h>
#include <uXMLUtils.h>

#include <QDateTime>
#include <QDir>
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
TKitXmlElement Filho(const TKitXmlElement& Pai, const QString& Nome) { return Pai.FirstChild(Nome); }

QString Texto(const TKitXmlElement& Pai, const QString& Nome) { return Filho(Pai, Nome).Text(); }

// The protocol is stored and later wrapped into the processed note, so it is
// written with a namespace declaration only where the namespace changes.
QString XmlDoElemento(const TKitXmlElement& Elemento) { return Elemento.XmlIsolado(); }

// A file name made of the caller's text (key, receipt) stays in its folder.
QString NomeSeguro(const QString& Parte) {
    QString nome;
    for (const QChar c : Parte)
        if (c.isLetterOrNumber() || c == u'-' || c == u'_') nome += c;
    return nome;
}

// A batch status the caller did not expect: the code and the authoriser's own
// reason (it often says more than the table), with the signed note attached.
[[noreturn]] void LancarStatusLote(const TKitXmlElement& Raiz, const QString& Xml) {
    const int codigo = Texto(Raiz, QStringLiteral("cStat")).toInt();
    const int ambiente = Texto(Raiz, QStringLiteral("tpAmb")).toInt();
    ENfeException e(codigo, ambiente, Xml);
    e.SetXml(Xml);
    e.SetMessage(Format(QStringLiteral("Erro: %.3d-%s\r\nAmbiente: %d"),
                        {codigo, Texto(Raiz, QStringLiteral("xMotivo")), ambiente}));
    throw e;
}

// A request sent to a service of the authoriser's client, version 4.00.
std::function<void(const QString&, QString&)> Autorizador(
    INfeWebServicePtr Cliente, void (INfeWebService::*Operacao)(const QString&, const QString&, QString&),
    const QString& Versao = QStringLiteral("4.00")) {
    return [Cliente, Operacao, Versao](const QString& Xml, QString& Resposta) {
        (Cliente.get()->*Operacao)(Versao, Xml, Resposta);
    };
}

TInformacaoNFe& Informacao() {
    static TInformacaoNFe i;
    return i;
}

void Informar(const QString& Mensagem) {
    if (Informacao()) Informacao()(Mensagem);
}

// The evento request up to its detEvento, which is returned to be filled.
TKitXmlElement Evento(TMensagemSefaz& M, const QString& TpEvento, const QString& Chave, const QString& NSeqEvento,
                      const QString& COrgao, Byte Ambiente, const QString& CnpjCpf, const QString& Descricao) {
    TKitXmlElement inf = M.Grupo(M.Raiz(), u"infEvento");
    inf.SetAttribute(u"Id", QStringLiteral("ID") + TpEvento + Chave +
                                QStringLiteral("%1").arg(NSeqEvento.toInt(), 2, 10, QLatin1Char('0')));
    M.Campo(inf, u"cOrgao", COrgao);
    M.Campo(inf, u"tpAmb", QString::number(Ambiente));
    M.CnpjOuCpf(inf, CnpjCpf);
    M.Campo(inf, u"chNFe", Chave);
    // The key begins with the issuer's state: the event's moment is written as it is there.
    M.Campo(inf, u"dhEvento", MomentoNaUF(Chave.left(2).toInt(), Now()));
    M.Campo(inf, u"tpEvento", TpEvento);
    M.Campo(inf, u"nSeqEvento", NSeqEvento);
    M.Campo(inf, u"verEvento", QStringLiteral("1.00"));
    TKitXmlElement det = M.Grupo(inf, u"detEvento");
    det.SetAttribute(u"versao", u"1.00");
    M.Campo(det, u"descEvento", Descricao);
    return det;
}


// The XML of the document's root element: the text without its declaration.
QString SemDeclaracao(const QString& Xml) {
    const QString t = Xml.trimmed();
    return t.startsWith(QStringLiteral("<?xml")) ? t.mid(t.indexOf(QStringLiteral("?>")) + 2).trimmed() : t;
}

// The codes of an event batch refused as a whole whose reason the record keeps.
bool RecusaDoLote(const QString& CStat) {
    const int c = CStat.toInt();
    return (c >= 489 && c <= 494) || c == 501 || (c >= 572 && c <= 580) || c == 587 || c == 588;
}

// An amount of the bundle read exactly and written as the note's XML writes
// its totals (two places, half away from zero), so the EPEC tells the note's values.
QString Valor2(const IBundle& Dados, const char* Chave) {
    const Currency valor = ArredondarDinheiroMeioAcima(StrToCurr(Dados.GetString(QLatin1String(Chave))), 2);
    const qint64 centavos = valor.Units() / 100;
    const quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// What an event refused with the whole batch leaves, and what a processed one
// keeps, in the correction letter's record and in the EPEC's.
void LimparEvento(TcceRetornoEnvio& Retorno, const QString&) { Retorno.XmlEvento.clear(); }
void LimparEvento(TnfeRetornoEnvio& Retorno, const QString& Resposta) {
    Retorno.XmlProtocolo.clear();
    Retorno.Xml = Resposta;
}
void GuardarEvento(TcceRetornoEnvio& Retorno, const QString& RetEvento, const QString&) {
    Retorno.XmlEvento = RetEvento;
}
void GuardarEvento(TnfeRetornoEnvio& Retorno, const QString& RetEvento, const QString& Resposta) {
    Retorno.XmlProtocolo = RetEvento;
    Retorno.Xml = Resposta;
}

// The answer of a correction letter or an EPEC into its record: the batch
// must be processed (128) and the event registered (135, 136); the reason of
// a registered one is shown.
template <class TRetorno>
void LerRetornoEvento(const TKitXmlElement& Raiz, const QString& Resposta, TRetorno& Retorno) {
    const QString cStat = Texto(Raiz, QStringLiteral("cStat"));
    if (RecusaDoLote(cStat)) {
        Retorno.cStat = cStat;
        Retorno.xMotivo = Texto(Raiz, QStringLiteral("xMotivo"));
        Retorno.tpAmb = Texto(Raiz, QStringLiteral("tpAmb")).toInt();
        Retorno.verAplic = Texto(Raiz, QStringLiteral("verAplic"));
        Retorno.nProt.clear();
        LimparEvento(Retorno, Resposta);
    }
    if (cStat != u"128") throw ENfeException(Texto(Raiz, QStringLiteral("xMotivo")), Resposta);
    const TKitXmlElement retEvento = Filho(Raiz, QStringLiteral("retEvento"));
    const TKitXmlElement infEvento = Filho(retEvento, QStringLiteral("infEvento"));
    Retorno.cStat = Texto(infEvento, QStringLiteral("cStat"));
    Retorno.xMotivo = Texto(infEvento, QStringLiteral("xMotivo"));
    Retorno.tpAmb = Texto(infEvento, QStringLiteral("tpAmb")).toInt();
    Retorno.verAplic = Texto(infEvento, QStringLiteral("verAplic"));
    Retorno.nProt = Texto(infEvento, QStringLiteral("nProt"));
    GuardarEvento(Retorno, retEvento.IsNull() ? QString() : XmlDoElemento(retEvento), Resposta);
    if (Retorno.cStat != u"135" && Retorno.cStat != u"136") throw ENfeException(Retorno.xMotivo, Resposta);
    Informar(Retorno.xMotivo);
}

}  // namespace uNFe_Controlador_impl

namespace ctl = uNFe_Controlador_impl;

bool LerProtocoloNFe(const TKitXmlElement& Raiz, const QString& Chave, int Ambiente, TnfeRetornoEnvio& Retorno) {
    const TKitXmlElement protNFe = ctl::Filho(Raiz, QStringLiteral("protNFe"));
    if (protNFe.IsNull()) return false;
    TKitXmlElement inf = ctl::Filho(protNFe, QStringLiteral("infProt"));
    const QString chNFe = ctl::Texto(inf, QStringLiteral("chNFe"));
    // Whatever its status, another note's protocol (or another environment's)
    // is not this note's outcome: stored, it would print as its authorisation.
    const QString diferenca = DiferencaProtocoloNFe(Chave.isEmpty() ? chNFe : Chave, Ambiente, chNFe,
                                                    ctl::Texto(inf, QStringLiteral("tpAmb")));
    if (!diferenca.isEmpty()) throw ENfeRespostaInvalida(diferenca);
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

void DefinirInformacaoNFe(TInformacaoNFe I) { ctl::Informacao() = std::move(I); }

void EsperarNFe(int Milissegundos) {
    if (Milissegundos <= 0) return;
    if (ctl::Espera())
        ctl::Espera()(Milissegundos);
    else
        QThread::msleep(ulong(Milissegundos));
}

TControladorDFe400::TControladorDFe400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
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

void TControladorDFe400::GravarArquivo(const QString& Sufixo, const QString& Texto) const {
    if (!FSalvarXml) return;
    const QString nome = FormatDateTime(QStringLiteral("yyyymmdd'T'hhnnsszzz"), Now()) + Sufixo;
    // The NFC-e exchange files have always begun with a byte-order mark; the
    // tools that read them expect it.
    TXMLUtils::SalvarTextoEmArquivo(FModeloNFCe ? QChar(0xFEFF) + Texto : Texto, QDir(FPastaXml).filePath(nome));
}

std::unique_ptr<TArquivoXml> TControladorDFe400::NovoDocumento(const QString& Xml) const {
    auto documento = std::make_unique<TArquivoXml>();
    if (!Xml.isNull()) documento->Carregar(Xml);
    documento->DefinirVersaoLayout(ctl::LayoutNFe400);
    // Requests and events are of today: the package in force.
    documento->DefinirPastaSchemas(PastaDoPacoteNFe(FPastaSchemas, ToQDate(Date())));
    return documento;
}

INfeWebServicePtr TControladorDFe400::Servico() const {
    const INfeWebServiceFactory2Ptr fabrica =
        ctl::Fabrica() ? ctl::Fabrica()() : std::make_shared<TNfeWebServiceFactory>();
    return FModeloNFCe ? fabrica->CriarServicoNFCe(ctl::LayoutNFe400, FAmbiente, FUFSefaz, ObterCodigoUF(FUFEmitente),
                                                   FNumSerieCertificado, FLocalCertificado)
                       : fabrica->CriarServicoNFe(ctl::LayoutNFe400, FAmbiente, FUFSefaz, ObterCodigoUF(FUFEmitente),
                                                  FNumSerieCertificado, FLocalCertificado);
}

INfeWebServiceNacionalPtr TControladorDFe400::ServicoNacional(int Layout) const {
    const INfeWebServiceFactory2Ptr fabrica =
        ctl::Fabrica() ? ctl::Fabrica()() : std::make_shared<TNfeWebServiceFactory>();
    return fabrica->CriarServicoNacional(Layout, FAmbiente, ObterCodigoUF(FUFEmitente), FNumSerieCertificado,
                                         FLocalCertificado);
}

QString TControladorDFe400::GerarPreNFe(const QString& Xml) {
    const auto documento = NovoDocumento(Xml);
    documento->Assinar(QStringLiteral("infNFe"), FNumSerieCertificado, FLocalCertificado);
    const QString assinado = documento->ObterXml();
    GravarArquivo(QStringLiteral("-pre-nfe.xml"), assinado);
    return assinado;
}

QString TControladorDFe400::AssinarNFe(const QString& Xml) { return GerarPreNFe(Xml); }

QString TControladorDFe400::ComplementarNFe(const QString& XmlAssinado, bool) { return XmlAssinado; }

void TControladorDFe400::ConferirModelo(const TArquivoXml& Nota) const {
    ConferirModelo(
        Nota.TextoNoCaminho({QStringLiteral("infNFe"), QStringLiteral("ide"), QStringLiteral("mod")}).trimmed());
}

void TControladorDFe400::ConferirModelo(const QString& Lido) const {
    const QString modelo = FModeloNFCe ? QStringLiteral("65") : QStringLiteral("55");
    if (!Lido.isEmpty() && Lido != modelo)
        throw EnfeCoreError(Lido == u"65"
                                ? QStringLiteral("A NFC-e (modelo 65) deve ser enviada pelo controlador de NFC-e.")
                                : QStringLiteral("O controlador de NFC-e envia apenas notas do modelo 65."));
}

std::unique_ptr<TArquivoXml> TControladorDFe400::AssinarESalvar(const QString& Chave, std::unique_ptr<TArquivoXml> Nota,
                                                                QString& Xml, bool Sincrono) {
    ConferirModelo(*Nota);
    Nota->Assinar(QStringLiteral("infNFe"), FNumSerieCertificado, FLocalCertificado);
    QString assinado = Nota->ObterXml();
    GravarArquivo(QStringLiteral("-pre-nfe.xml"), assinado);
    const QString completo = ComplementarNFe(assinado, Sincrono);
    if (completo != assinado) {
        Nota = NovoDocumento(completo);
        assinado = Nota->ObterXml();
    }
    Xml = assinado;
    GravarArquivo(QStringLiteral("-%1-nfe.xml").arg(ctl::NomeSeguro(Chave)), Xml);
    return Nota;
}

std::unique_ptr<TArquivoXml> TControladorDFe400::NovoLote(int NumLote, std::unique_ptr<TArquivoXml> Nota) const {
    if (Nota->EnvolverEmEnviNFe(NumLote)) return Nota;
    auto lote = NovoDocumento(QString());
    if (!lote->MontarEnviNFe(NumLote, *Nota))
        throw EXMLDocError(Format(QStringLiteral("Node \"%s\" not found"), {QStringLiteral("NFe")}));
    return lote;
}

QString TControladorDFe400::EnviarLote(int NumLote, const QString& XmlLote) {
    const QString lote = QStringLiteral("%1").arg(NumLote, 15, 10, QLatin1Char('0'));
    GravarArquivo(QStringLiteral("-%1-env-lot.xml").arg(lote), XmlLote);
    QString resposta;
    Servico()->Autorizacao(QStringLiteral("4.00"), XmlLote, resposta);
    GravarArquivo(QStringLiteral("-%1-lot.xml").arg(lote), resposta);
    if (Trim(resposta).isEmpty() || !resposta.startsWith(u'<')) throw ENfeRespostaInvalida(resposta);
    return resposta;
}

bool TControladorDFe400::EnviarNFeSincrono(const QString& Chave, int NumLote, QString& Xml,
                                            TnfeRetornoEnvio& Retorno) {
    return EnviarSincrono(Chave, NumLote, NovoDocumento(Xml), Xml, Retorno);
}

bool TControladorDFe400::EnviarNFeSincrono(const QString& Chave, int NumLote, const TKitXmlDocument& Nota, QString& Xml,
                                           TnfeRetornoEnvio& Retorno) {
    auto documento = NovoDocumento(QString());
    documento->Carregar(Nota);
    return EnviarSincrono(Chave, NumLote, std::move(documento), Xml, Retorno);
}

bool TControladorDFe400::EnviarSincrono(const QString& Chave, int NumLote, std::unique_ptr<TArquivoXml> Nota,
                                        QString& Xml, TnfeRetornoEnvio& Retorno) {
    Nota = AssinarESalvar(Chave, std::move(Nota), Xml, true);
    return EnviarAssinado(Chave, NumLote, std::move(Nota), Xml, Retorno);
}

QString TControladorDFe400::AssinarNFeParaEnvio(const QString& Chave, const TKitXmlDocument& Nota) {
    auto documento = NovoDocumento(QString());
    documento->Carregar(Nota);
    QString xml;
    // The batch number is the send's: any will do for the check.
    LoteConferido(1, AssinarESalvar(Chave, std::move(documento), xml, true));
    return xml;
}

bool TControladorDFe400::EnviarNFeAssinada(const QString& Chave, int NumLote, const QString& XmlAssinado,
                                           TnfeRetornoEnvio& Retorno, bool Conferida) {
    // The text this process signed and checked goes into its batch as text:
    // reading it into a tree again would only give the same bytes back.
    const QString lote = Conferida ? TArquivoXml::LoteEmTornoDoTexto(NumLote, XmlAssinado) : QString();
    if (!lote.isNull()) {
        // The note's first mod is its ide's: ide opens infNFe, and mod comes before its references.
        const qsizetype mod = XmlAssinado.indexOf(QLatin1String("<mod>"));
        const qsizetype fimMod = mod < 0 ? -1 : XmlAssinado.indexOf(QLatin1String("</mod>"), mod);
        ConferirModelo(fimMod < 0 ? QString() : XmlAssinado.mid(mod + 5, fimMod - mod - 5).trimmed());
        GravarArquivo(QStringLiteral("-%1-nfe.xml").arg(ctl::NomeSeguro(Chave)), XmlAssinado);
        return EnviarTextoDoLote(Chave, NumLote, lote, XmlAssinado, Retorno);
    }
    auto nota = NovoDocumento(XmlAssinado);
    ConferirModelo(*nota);
    GravarArquivo(QStringLiteral("-%1-nfe.xml").arg(ctl::NomeSeguro(Chave)), XmlAssinado);
    return EnviarAssinado(Chave, NumLote, std::move(nota), XmlAssinado, Retorno, Conferida);
}

std::unique_ptr<TArquivoXml> TControladorDFe400::LoteConferido(int NumLote, std::unique_ptr<TArquivoXml> Nota) const {
    // The NFC-e batch goes unvalidated: the authoriser judges it.
    if (FModeloNFCe) return NovoLote(NumLote, std::move(Nota));
    std::unique_ptr<TArquivoXml> lote;
    try {
        lote = NovoLote(NumLote, std::move(Nota));
    } catch (const Exception& e) {
        throw EnfeCoreError(e.Message());
    }
    // The package of the note's own date: one issued today goes by the
    // schemas with the tax-reform groups.
    const QString pacote = PastaDoPacoteNFe(
        FPastaSchemas, QDateTime::fromString(lote->TextoNoCaminho({QStringLiteral("NFe"), QStringLiteral("infNFe"),
                                                                  QStringLiteral("ide"), QStringLiteral("dhEmi")}),
                                             Qt::ISODate)
                           .date());
    lote->DefinirPastaSchemas(pacote);
    QList<TErroEsquema> erros;
    if (!lote->Validar(erros))
        throw EnfeCoreError(QStringLiteral("Erro de validação do Lote: %1").arg(ErrosDeEsquemaNFe(erros, pacote)));
    return lote;
}

bool TControladorDFe400::EnviarAssinado(const QString& Chave, int NumLote, std::unique_ptr<TArquivoXml> Nota,
                                        const QString& Xml, TnfeRetornoEnvio& Retorno, bool Conferida) {
    // Checked at the signing under another batch number, which the schemas
    // take as any digits: a second check is a millisecond of a note's for nothing.
    const std::unique_ptr<TArquivoXml> lote =
        Conferida ? NovoLote(NumLote, std::move(Nota)) : LoteConferido(NumLote, std::move(Nota));
    // Xml is the signed note's text: the batch's is written around it.
    return EnviarTextoDoLote(Chave, NumLote, lote->ObterXmlLote(Xml), Xml, Retorno);
}

bool TControladorDFe400::EnviarTextoDoLote(const QString& Chave, int NumLote, const QString& Lote, const QString& Xml,
                                           TnfeRetornoEnvio& Retorno) {
    const auto resposta = CarregarXml(EnviarLote(NumLote, Lote));
    const TKitXmlElement raiz = resposta->Root();
    const QString cStat = ctl::Texto(raiz, QStringLiteral("cStat"));
    // Some authorisers queue a synchronous batch: its receipt tells the
    // outcome, and a note authorised there must not be called refused.
    if (cStat == u"103")
        return AguardarProtocolo(Chave, ctl::Texto(ctl::Filho(raiz, QStringLiteral("infRec")), QStringLiteral("nRec")),
                                 FIntervaloRecibo, FTentativasRecibo, Retorno);
    if (cStat != u"104") ctl::LancarStatusLote(raiz, Xml);
    LerProtocoloNFe(raiz, Chave, FAmbiente, Retorno);
    return ProtocoloAutorizaUso(Retorno.cStat);
}

QString TControladorDFe400::EnviarNFeAssincrono(const QString& Chave, int NumLote, QString& Xml) {
    const std::unique_ptr<TArquivoXml> lote = NovoLote(NumLote, AssinarESalvar(Chave, NovoDocumento(Xml), Xml, false));
    const auto resposta = CarregarXml(EnviarLote(NumLote, lote->ObterXml()));
    const TKitXmlElement raiz = resposta->Root();
    if (ctl::Texto(raiz, QStringLiteral("cStat")) != u"103")
        throw ENfeException(ctl::Texto(raiz, QStringLiteral("cStat")).toInt(),
                            ctl::Texto(raiz, QStringLiteral("tpAmb")).toInt(), Xml);
    return ctl::Texto(ctl::Filho(raiz, QStringLiteral("infRec")), QStringLiteral("nRec"));
}

std::unique_ptr<TArquivoXml> TControladorDFe400::DocumentoDoPedido(const TMensagemSefaz& Pedido,
                                                                    const QString& Assinar,
                                                                    const QString& Esquema, bool Conferir) const {
    auto documento = NovoDocumento(QString());
    documento->Carregar(Pedido.Documento());
    if (!Assinar.isEmpty()) documento->Assinar(Assinar, FNumSerieCertificado, FLocalCertificado);
    QList<TErroEsquema> erros;
    if (Conferir && !documento->Validar(Esquema, erros))
        throw EnfeCoreError(QStringLiteral("Erro de validação do pedido %1:\n%2")
                                .arg(Pedido.Raiz().LocalName(), ErrosDeEsquemaNFe(erros, documento->PastaSchemas())));
    return documento;
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::Consultar(
    const TMensagemSefaz& Pedido, const QString& ArquivoPedido, const QString& ArquivoResposta,
    const std::function<void(const QString& Xml, QString& Resposta)>& Enviar) {
    const QString xml = DocumentoDoPedido(Pedido, QString())->ObterXml();
    GravarArquivo(ArquivoPedido, xml);
    QString resposta;
    Enviar(xml, resposta);
    GravarArquivo(ArquivoResposta, resposta);
    return CarregarXml(resposta);
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::ConsultarRecibo(const QString& NumRecibo) {
    TMensagemSefaz m(u"consReciNFe", u"4.00");
    m.Campo(m.Raiz(), u"tpAmb", QString::number(FAmbiente));
    m.Campo(m.Raiz(), u"nRec", (QString(15, u'0') + NumRecibo).right(15));
    const QString recibo = ctl::NomeSeguro(NumRecibo);
    return Consultar(m, QStringLiteral("-%1-ped-rec.xml").arg(recibo),
                     QStringLiteral("-%1-rec.xml").arg(recibo), ctl::Autorizador(Servico(), &INfeWebService::RetAutorizacao));
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::ConsultarSituacao(const QString& Chave) {
    TMensagemSefaz m(u"consSitNFe", u"4.00");
    m.Campo(m.Raiz(), u"tpAmb", QString::number(FAmbiente));
    m.Campo(m.Raiz(), u"xServ", QStringLiteral("CONSULTAR"));
    m.Campo(m.Raiz(), u"chNFe", Chave);
    const QString chave = ctl::NomeSeguro(Chave);
    return Consultar(m, QStringLiteral("-%1-ped-sit.xml").arg(chave),
                     QStringLiteral("-%1-sit.xml").arg(chave), ctl::Autorizador(Servico(), &INfeWebService::ConsultaProtocolo));
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::ConsultarStatusServico() {
    TMensagemSefaz m(u"consStatServ", u"4.00");
    m.Campo(m.Raiz(), u"tpAmb", QString::number(FAmbiente));
    m.Campo(m.Raiz(), u"cUF", ObterCodigoUF(FUFEmitente));
    m.Campo(m.Raiz(), u"xServ", QStringLiteral("STATUS"));
    return Consultar(m, QStringLiteral("-ped-sta.xml"), QStringLiteral("-sta.xml"),
                     ctl::Autorizador(Servico(), &INfeWebService::StatusServico));
}

bool TControladorDFe400::AguardarProcessamento(const QString& NumRecibo, int Intervalo, int Tentativas,
                                                TnfeRetornoEnvio& Retorno) {
    return AguardarProtocolo(QString(), NumRecibo, Intervalo, Tentativas, Retorno);
}

bool TControladorDFe400::AguardarProtocolo(const QString& Chave, const QString& NumRecibo, int Intervalo,
                                            int Tentativas, TnfeRetornoEnvio& Retorno) {
    EsperarNFe(500);
    for (int consultas = 0; consultas < Tentativas;) {
        const auto resposta = ConsultarRecibo(NumRecibo);
        const TKitXmlElement raiz = resposta->Root();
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
            LerProtocoloNFe(raiz, Chave, FAmbiente, Retorno);
            return ProtocoloAutorizaUso(Retorno.cStat);
        }
        EsperarNFe(Intervalo);
        ++consultas;
    }
    throw ENfeTimeOutException(QStringLiteral("Estouro do limite de tempo aguardando o resultado do processamento"));
}

bool TControladorDFe400::AguardarAutorizacao(const QString& NumRecibo, int Intervalo, int Tentativas, QString& CStat,
                                              QString& NumProtocolo, QString& XmlProtocolo) {
    TnfeRetornoEnvio retorno;
    const bool autorizado = AguardarProcessamento(NumRecibo, Intervalo, Tentativas, retorno);
    CStat = retorno.cStat;
    NumProtocolo = retorno.nProt;
    XmlProtocolo = retorno.XmlProtocolo;
    return autorizado;
}

// ---- Events and number voiding -----------------------------------------------------

std::unique_ptr<TKitXmlDocument> TControladorDFe400::EnviarEvento(const TMensagemSefaz& Pedido, const QString& Esquema,
                                                                  const QString& Chave, int NumLote,
                                                                  const QString& Tipo, bool LoteSemZeros,
                                                                  QString& XmlEvento, QString& Lote,
                                                                  QString& Resposta) const {
    XmlEvento = DocumentoDoPedido(Pedido, QStringLiteral("infEvento"), Esquema, !Esquema.isEmpty())->ObterXml();
    // The batch is written around the signed event as it always was (its
    // attributes in this order, the declaration in lower case): nothing in
    // it but the batch number comes from outside.
    const QString inicio =
        LoteSemZeros ? QStringLiteral("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote>")
                           .arg(ctl::NamespaceNFe)
                           .arg(NumLote)
                     : QStringLiteral("<envEvento versao=\"1.00\" xmlns=\"%1\"><idLote>%2</idLote>")
                           .arg(ctl::NamespaceNFe)
                           .arg(NumLote, 15, 10, QLatin1Char('0'));
    Lote = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + inicio + ctl::SemDeclaracao(XmlEvento) +
           QStringLiteral("</envEvento>");
    const QString arquivo = QStringLiteral("-%1%2").arg(ctl::NomeSeguro(Chave)).arg(NumLote, 5, 10, QLatin1Char('0'));
    GravarArquivo(arquivo + QStringLiteral("-env-") + Tipo + QStringLiteral(".xml"), Lote);
    if (Tipo == u"epec")
        ServicoNacional(ctl::LayoutNFe400)->RecepcaoEventoEPEC(QStringLiteral("1.00"), Lote, Resposta);
    else
        Servico()->RecepcaoEvento(QStringLiteral("1.00"), Lote, Resposta);
    GravarArquivo(arquivo + QStringLiteral("-ret-") + Tipo + QStringLiteral(".xml"), Resposta);
    return CarregarXml(Resposta);
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::EnviarCartaCorrecao(const QString& Chave, const QString& CnpjCpf,
                                                                         const QString& NumSeqEvento,
                                                                         const QString& Correcao, int NumLote,
                                                                         TcceRetornoEnvio& Retorno, QString& XmlEnvio) {
    TMensagemSefaz m(u"evento", u"1.00");
    TKitXmlElement det = ctl::Evento(m, QStringLiteral("110110"), Chave, NumSeqEvento, ObterCodigoUF(FUFEmitente),
                                           FAmbiente, CnpjCpf, QStringLiteral("Carta de Correcao"));
    m.Campo(det, u"xCorrecao", LimparTextoParaXml(Correcao, true));
    m.Campo(det, u"xCondUso",
             QStringLiteral("A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 "
                            "de dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao "
                            "de documento fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que "
                            "determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
                            "quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
                            "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida."));
    QString evento, resposta;
    auto documento = EnviarEvento(m, QStringLiteral("CCe"), Chave, NumLote, QStringLiteral("evt-cc"), false, evento,
                                  XmlEnvio, resposta);
    ctl::LerRetornoEvento(documento->Root(), resposta, Retorno);
    return documento;
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::CancelarNFe(const QString& Chave, const QString& CnpjCpf,
                                                                 const QString& Justificativa,
                                                                 const QString& NumProtocolo, int NumLote,
                                                                 QString& NumProtocoloEvento, QString& XmlEvento,
                                                                 QString& XmlResposta, bool ExibirMensagem) {
    TMensagemSefaz m(u"evento", u"1.00");
    TKitXmlElement det = ctl::Evento(m, QStringLiteral("110111"), Chave, QStringLiteral("1"),
                                           ObterCodigoUF(FUFSefaz), FAmbiente, CnpjCpf, QStringLiteral("Cancelamento"));
    m.Campo(det, u"nProt", NumProtocolo);
    m.Campo(det, u"xJust", LimparTextoParaXml(Justificativa, true));
    QString lote;
    auto documento = EnviarEvento(m, QStringLiteral("eventoCancNFe"), Chave, NumLote, QStringLiteral("evt-canc"),
                                  FModeloNFCe, XmlEvento, lote, XmlResposta);

    const TKitXmlElement raiz = documento->Root();
    if (ctl::Texto(raiz, QStringLiteral("cStat")) != u"128")
        throw ENfeException(ctl::Texto(raiz, QStringLiteral("xMotivo")), XmlResposta);
    const TKitXmlElement infEvento =
        ctl::Filho(ctl::Filho(raiz, QStringLiteral("retEvento")), QStringLiteral("infEvento"));
    const QString cStat = ctl::Texto(infEvento, QStringLiteral("cStat"));
    const QString motivo = ctl::Texto(infEvento, QStringLiteral("xMotivo"));
    if (cStat != u"135" && cStat != u"136" && cStat != u"155") throw ENfeException(motivo, XmlResposta);
    if (ExibirMensagem) ctl::Informar(motivo);
    NumProtocoloEvento = ctl::Texto(infEvento, QStringLiteral("nProt"));
    return documento;
}

std::unique_ptr<TKitXmlDocument> TControladorDFe400::EnviarEPEC(int NumLote, const IBundle& Dados,
                                                                TnfeRetornoEnvio& Retorno) {
    const QString chave = Dados.GetString(QStringLiteral("chave_acesso"));
    TMensagemSefaz m(u"evento", u"1.00");
    const TKitXmlElement det =
        ctl::Evento(m, QStringLiteral("110140"), chave, QStringLiteral("1"), QStringLiteral("91"), FAmbiente,
                    Dados.GetString(QStringLiteral("cpf_cnpj_emitente")), QStringLiteral("EPEC"));
    m.Campo(det, u"cOrgaoAutor", ObterCodigoUF(FUFEmitente));
    m.Campo(det, u"tpAutor", QStringLiteral("1"));
    m.Campo(det, u"verAplic", QStringLiteral("1.0"));
    // The NF-e's emission moment is moved back 0.02 day, as it always was.
    m.Campo(det, u"dhEmi",
            MomentoNaUF(ObterCodigoUF(FUFEmitente).toInt(),
                        FModeloNFCe ? Now() : TDateTime(Dados.GetFloat(QStringLiteral("dt_emissao"))) - 0.02));
    m.Campo(det, u"tpNF", Dados.GetString(QStringLiteral("tp_nf")));
    m.Campo(det, u"IE", Dados.GetString(QStringLiteral("ie")));
    const bool temDest = !FModeloNFCe || Dados.Contains(QStringLiteral("dest_uf")) ||
                         Dados.Contains(QStringLiteral("dest_cpf_cnpj")) ||
                         Dados.Contains(QStringLiteral("dest_id_estrangeiro")) ||
                         Dados.Contains(QStringLiteral("dest_ie"));
    const TKitXmlElement dest = temDest ? m.Grupo(det, u"dest") : TKitXmlElement();
    if (dest) {
        if (Dados.Contains(QStringLiteral("dest_uf"))) m.Campo(dest, u"UF", Dados.GetString(QStringLiteral("dest_uf")));
        if (Dados.Contains(QStringLiteral("dest_cpf_cnpj")))
            m.CnpjOuCpf(dest, Dados.GetString(QStringLiteral("dest_cpf_cnpj")));
        else if (Dados.Contains(QStringLiteral("dest_id_estrangeiro")))
            m.Campo(dest, u"idEstrangeiro", Dados.GetString(QStringLiteral("dest_id_estrangeiro")));
        if (!FModeloNFCe && Dados.Contains(QStringLiteral("dest_ie")))
            m.Campo(dest, u"IE", Dados.GetString(QStringLiteral("dest_ie")));
    }
    // The NF-e keeps the values inside dest; the NFC-e's dest is optional.
    const TKitXmlElement valores = FModeloNFCe ? det : dest;
    m.Campo(valores, u"vNF", ctl::Valor2(Dados, "vr_nf"));
    m.Campo(valores, u"vICMS", ctl::Valor2(Dados, "vr_icms"));
    if (!FModeloNFCe) m.Campo(valores, u"vST", ctl::Valor2(Dados, "vr_icms_st"));

    // The official schema is the NF-e's: the NFC-e's event, with its amounts
    // outside dest, has none in the tree and goes as the authoriser takes it.
    QString evento, lote, resposta;
    auto documento = EnviarEvento(m, FModeloNFCe ? QString() : QStringLiteral("EPEC"), chave, NumLote,
                                  QStringLiteral("epec"), false, evento, lote, resposta);
    ctl::LerRetornoEvento(documento->Root(), resposta, Retorno);
    return documento;
}

void TControladorDFe400::InutilizarNumeracao(int CUF, const QString& CNPJ, Word Ano, int Serie, int NumeroInicial,
                                             int NumeroFinal, const QString& Justificativa, QString& XmlPedido,
                                             QString& XmlResposta, const QString& Modelo) {
    const QString ano = QStringLiteral("%1").arg(Ano % 100, 2, 10, QLatin1Char('0'));
    TMensagemSefaz m(u"inutNFe", u"4.00");
    TKitXmlElement inf = m.Grupo(m.Raiz(), u"infInut");
    inf.SetAttribute(u"Id", QString::asprintf("ID%.2d", CUF) + ano + CNPJ + Modelo +
                                QString::asprintf("%.3d%.9d%.9d", Serie, NumeroInicial, NumeroFinal));
    m.Campo(inf, u"tpAmb", QString::number(FAmbiente));
    m.Campo(inf, u"xServ", QStringLiteral("INUTILIZAR"));
    m.Campo(inf, u"cUF", QString::number(CUF));
    m.Campo(inf, u"ano", ano);
    m.Campo(inf, u"CNPJ", CNPJ);
    m.Campo(inf, u"mod", Modelo);
    m.Campo(inf, u"serie", QString::number(Serie));
    m.Campo(inf, u"nNFIni", QString::number(NumeroInicial));
    m.Campo(inf, u"nNFFin", QString::number(NumeroFinal));
    m.Campo(inf, u"xJust", Justificativa);
    XmlPedido = DocumentoDoPedido(m, QStringLiteral("infInut"))->ObterXml();
    const QString arquivo = QStringLiteral("-") + ctl::NomeSeguro(FUFEmitente) +
                            QString::asprintf("%.4d", int(Ano)) + ctl::NomeSeguro(CNPJ) +
                            QString::asprintf("%.2d%.3d%9.9d%9.9d", Modelo.toInt(), Serie, NumeroInicial, NumeroFinal);
    GravarArquivo(arquivo + QStringLiteral("-ped-inu.xml"), XmlPedido);
    Servico()->Inutilizacao(QStringLiteral("4.00"), XmlPedido, XmlResposta);
    GravarArquivo(arquivo + QStringLiteral("-inu.xml"), XmlResposta);

    const TKitXmlElement infInut = ctl::Filho(CarregarXml(XmlResposta)->Root(), QStringLiteral("infInut"));
    const QString cStat = ctl::Texto(infInut, QStringLiteral("cStat"));
    if (cStat != u"102") {
        ENfeException e(cStat.toInt(), ctl::Texto(infInut, QStringLiteral("tpAmb")).toInt(), XmlPedido);
        e.SetXml(XmlPedido);
        // A code missing from the table still has to say something.
        if (e.Message().isEmpty())
            e.SetMessage(Format(QStringLiteral("Erro: %s-%s\r\nAmbiente: %s"),
                                {cStat, ctl::Texto(infInut, QStringLiteral("xMotivo")),
                                 ctl::Texto(infInut, QStringLiteral("tpAmb"))}));
        throw e;
    }
}

// ---- Queries, document check and download ---------------------------------------------

std::unique_ptr<TKitXmlDocument> TControladorDFe400::ConsultarCadastro(const QString& CnpjCpf) {
    // The official schema (consCad_v2.00.xsd) takes only versao "2.00".
    TMensagemSefaz m(u"ConsCad", u"2.00");
    TKitXmlElement inf = m.Grupo(m.Raiz(), u"infCons");
    m.Campo(inf, u"xServ", QStringLiteral("CONS-CAD"));
    m.Campo(inf, u"UF", FUFEmitente);
    m.CnpjOuCpf(inf, CnpjCpf);
    const QString numero = ctl::NomeSeguro(CnpjCpf);
    return Consultar(m, QStringLiteral("-%1-ped-cad.xml").arg(numero),
                     QStringLiteral("-%1-cad.xml").arg(numero),
                     ctl::Autorizador(Servico(), &INfeWebService::ConsultaCadastro,
                                      FModeloNFCe ? QStringLiteral("4.00") : QStringLiteral("3.10")));
}

std::unique_ptr<TKitXmlDocument> TNFe_Controlador400::ConsultarGTIN(const QString& GTIN) {
    TMensagemSefaz m(u"consGTIN", u"1.00");
    m.Campo(m.Raiz(), u"GTIN", GTIN);
    const QString gtin = ctl::NomeSeguro(GTIN);
    const INfeWebServiceNacionalPtr cliente = ServicoNacional(ctl::LayoutNFe400);
    return Consultar(m, QStringLiteral("-%1-env-cons-gtin.xml").arg(gtin),
                     QStringLiteral("-%1-ret-cons-gtin.xml").arg(gtin),
                     [cliente](const QString& Xml, QString& Resposta) {
                         cliente->ConsultaGTIN(QStringLiteral("1.00"), Xml, Resposta);
                     });
}

bool TNFe_Controlador400::SelecionarCertificado(QString& NumSerie, int LocalCertificado) {
    return TCertificadosDigitais::Selecionar(NumSerie, LocalCertificado);
}

bool TControladorDFe400::VerificarXml(const QString& Xml) { return NovoDocumento(Xml)->Verificar(); }

void TControladorDFe400::BaixarNFe(const QString& CNPJ, const QString& Chave, TnfeRetornoDownload& Registro,
                                   std::unique_ptr<TKitXmlDocument>& Resposta) {
    TMensagemSefaz m(u"downloadNFe", u"1.00");
    m.Campo(m.Raiz(), u"tpAmb", QString::number(FAmbiente));
    m.Campo(m.Raiz(), u"xServ", QStringLiteral("DOWNLOAD NFE"));
    m.Campo(m.Raiz(), u"CNPJ", CNPJ);
    m.Campo(m.Raiz(), u"chNFe", Chave);
    constexpr int LayoutDownload = 3;
    const INfeWebServiceNacionalPtr cliente = ServicoNacional(LayoutDownload);
    QString texto;
    Resposta = Consultar(m, QStringLiteral("-ped-dl.xml"), QStringLiteral("-dl.xml"),
                         [cliente, &texto](const QString& Xml, QString& R) {
                             cliente->DistribuicaoDownload(QStringLiteral("1.00"), Xml, R);
                             texto = R;
                         });
    if (FModeloNFCe) return;

    const TKitXmlElement raiz = Resposta->Root();
    if (ctl::Texto(raiz, QStringLiteral("cStat")) != u"139")
        throw ENfeException(ctl::Texto(raiz, QStringLiteral("xMotivo")), texto);
    const TKitXmlElement retNFe = ctl::Filho(raiz, QStringLiteral("retNFe"));
    if (ctl::Texto(retNFe, QStringLiteral("cStat")) != u"140")
        throw ENfeException(ctl::Texto(retNFe, QStringLiteral("xMotivo")), texto);
    const TKitXmlElement procNFe = ctl::Filho(retNFe, QStringLiteral("procNFe"));
    Registro.Xml = procNFe.IsNull() ? QString() : ctl::XmlDoElemento(procNFe);
    GravarArquivo(QStringLiteral("-ProcNFe.xml"), Registro.Xml);

    const TKitXmlElement infNFe = ctl::Filho(
        ctl::Filho(ctl::Filho(procNFe, QStringLiteral("nfeProc")), QStringLiteral("NFe")), QStringLiteral("infNFe"));
    const TKitXmlElement ide = ctl::Filho(infNFe, QStringLiteral("ide"));
    const TKitXmlElement emitente = ctl::Filho(infNFe, QStringLiteral("emit"));
    const TKitXmlElement dest = ctl::Filho(infNFe, QStringLiteral("dest"));
    Registro.Numero = QStringLiteral("%1").arg(ctl::Texto(ide, QStringLiteral("nNF")).toInt(), 9, 10, QLatin1Char('0'));
    Registro.Chave = infNFe.Attribute(QStringLiteral("Id")).remove(QStringLiteral("NFe"));
    Registro.EmitenteCNPJ = ctl::Texto(emitente, QStringLiteral("CNPJ"));
    Registro.EmitenteNome = ctl::Texto(emitente, QStringLiteral("xNome"));
    Registro.DestinatarioCNPJ = ctl::Texto(dest, QStringLiteral("CNPJ"));
    Registro.DestinatarioNome = ctl::Texto(dest, QStringLiteral("xNome"));
    Registro.Ambiente = ctl::Texto(ide, QStringLiteral("tpAmb"));
    Registro.TipoNF = ctl::Texto(ide, QStringLiteral("tpNF"));
    Registro.Modelo = ctl::Texto(ide, QStringLiteral("mod"));
    // dhSaiEnt is optional in the layout: absent, the date stays Null.
    const auto data = [&ide](const QString& Nome) {
        const TKitXmlElement e = ctl::Filho(ide, Nome);
        return e.IsNull() ? QVariant() : XmlDataHoraParaVariant(e.Text());
    };
    Registro.DataEmissao = data(QStringLiteral("dhEmi"));
    Registro.DataSaidaEntrada = data(QStringLiteral("dhSaiEnt"));
}

void RegistrarControladorNFe() {
    CriarNFe_Controlador400 = [](Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                 const QString& UFSefaz, const QString& NumSerieCertificado,
                                 int LocalCertificado) -> INFeControladorPtr {
        return std::static_pointer_cast<INFeControladorBase>(std::make_shared<TNFe_Controlador400>(
            Ambiente, PastaSchemas, UFEmitente, UFSefaz, NumSerieCertificado, LocalCertificado));
    };
    CriarNFCe_Controlador400 = [](Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                  const QString& UFSefaz, const QString& NumSerieCertificado, int LocalCertificado,
                                  int IdToken, const QString& CSC, const QString& UrlConsulta,
                                  const QString& UrlChave) -> INFeControladorPtr {
        return std::static_pointer_cast<INFeControladorBase>(std::make_shared<TNFCe_Controlador400>(
            Ambiente, PastaSchemas, UFEmitente, UFSefaz, NumSerieCertificado, LocalCertificado, IdToken, CSC,
            UrlConsulta, UrlChave));
    };
}
