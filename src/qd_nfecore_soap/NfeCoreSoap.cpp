#include "NfeCoreSoap.h"

#include "NfeCoreException.h"

#include <KitXmlBase.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <memory>

namespace NfeCoreSoap_impl {

using TDocumento = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The request loses a byte-order mark and its own declaration: a second
// declaration inside the envelope is not XML, and SEFAZ refuses it.
QString SemDeclaracao(QString Dados) {
    if (Dados.startsWith(QChar(0xFEFF))) Dados.remove(0, 1);
    Dados = Dados.trimmed();
    if (Dados.startsWith(u"<?xml")) {
        const qsizetype fim = Dados.indexOf(u"?>");
        if (fim >= 0) Dados = Dados.mid(fim + 2).trimmed();
    }
    return Dados;
}

bool Nome(const xmlNode* No, const char* Local) {
    return No->type == XML_ELEMENT_NODE && xmlStrEqual(No->name, BAD_CAST Local);
}

// Depth-first search by local name: SEFAZ servers differ in prefixes and in
// what they wrap around the result.
xmlNode* Procurar(xmlNode* No, const char* Local) {
    for (xmlNode* n = No; n; n = n->next) {
        if (Nome(n, Local)) return n;
        if (xmlNode* achado = Procurar(n->children, Local)) return achado;
    }
    return nullptr;
}

QString Texto(xmlNode* No) {
    xmlChar* conteudo = xmlNodeGetContent(No);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(conteudo)).simplified();
    xmlFree(conteudo);
    return texto;
}

// SOAP 1.2 puts the reason in Reason/Text, SOAP 1.1 in faultstring.
QString MotivoFalha(xmlNode* Falha) {
    if (xmlNode* texto = Procurar(Falha->children, "Text")) return Texto(texto);
    if (xmlNode* texto = Procurar(Falha->children, "faultstring")) return Texto(texto);
    return Texto(Falha);
}

// Copying into a document of its own declares on the copy every namespace it
// inherited from the envelope, so the text stands alone.
QString Isolado(xmlNode* No) {
    TDocumento doc(xmlNewDoc(BAD_CAST "1.0"), &xmlFreeDoc);
    xmlNode* copia = xmlDocCopyNode(No, doc.get(), 1);
    if (!copia) throw ENfeCoreException(QStringLiteral("Não foi possível ler a resposta do web service da SEFAZ."));
    xmlDocSetRootElement(doc.get(), copia);
    std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), &xmlBufferFree);
    xmlNodeDump(buffer.get(), doc.get(), copia, 0, 0);
    return QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                             xmlBufferLength(buffer.get()));
}

QString ErroHttp(long StatusHttp) {
    return QStringLiteral("O web service da SEFAZ respondeu com o código HTTP %1. Tente novamente mais tarde.")
        .arg(StatusHttp);
}

}  // namespace NfeCoreSoap_impl

QString MontarEnvelopeSoap(const QString& NamespaceWsdl, const QString& Dados, const QString& Cabecalho) {
    QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">");
    if (!Cabecalho.isEmpty())
        envelope += QStringLiteral("<soap12:Header><nfeCabecMsg xmlns=\"%1\">").arg(NamespaceWsdl) + Cabecalho +
                    QStringLiteral("</nfeCabecMsg></soap12:Header>");
    envelope += QStringLiteral("<soap12:Body><nfeDadosMsg xmlns=\"%1\">").arg(NamespaceWsdl) +
                NfeCoreSoap_impl::SemDeclaracao(Dados) +
                QStringLiteral("</nfeDadosMsg></soap12:Body></soap12:Envelope>");
    return envelope;
}

QString ExtrairRespostaSoap(long StatusHttp, const QByteArray& Corpo) {
    using namespace NfeCoreSoap_impl;
    // The answer comes from outside: SOAP has no DTD, and a DOCTYPE's
    // entities would grow a fault's few kilobytes into gigabytes of message.
    bool comDoctype = false;
    TDocumento doc(LerXmlSemDoctype(Corpo, nullptr, comDoctype), &xmlFreeDoc);
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) {
        // An error page of a proxy on the way may well begin with a DOCTYPE.
        if (StatusHttp != 200) throw ENfeCoreException(ErroHttp(StatusHttp));
        if (comDoctype)
            throw ENfeCoreException(
                QStringLiteral("A resposta do web service da SEFAZ foi recusada: ela traz uma declaração DOCTYPE, "
                               "que as mensagens da SEFAZ não usam."));
        return QString::fromUtf8(Corpo);
    }
    // A fault usually comes with HTTP 500; its reason says more than the code.
    if (xmlNode* falha = Procurar(raiz, "Fault"))
        throw ENfeCoreException(
            QStringLiteral("O web service da SEFAZ recusou a mensagem: %1").arg(MotivoFalha(falha)));
    if (StatusHttp != 200) throw ENfeCoreException(ErroHttp(StatusHttp));
    xmlNode* resultado = Procurar(raiz, "nfeResultMsg");
    xmlNode* filho = resultado ? xmlFirstElementChild(resultado) : nullptr;
    if (!filho)
        throw ENfeCoreException(
            QStringLiteral("A resposta do web service da SEFAZ não trouxe o resultado (nfeResultMsg). "
                           "Tente novamente mais tarde."));
    return Isolado(filho);
}
