#include "NfeCoreXml.h"

#include "NfeCoreCertificados.h"
#include "NfeCoreException.h"

#include <KitDFeConfiguracoes.h>
#include <KitDFeUtil.h>
#include <KitXmlBase.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace NfeCoreXml_impl {

const xmlChar* Txt(const char* Texto) { return reinterpret_cast<const xmlChar*>(Texto); }

const xmlChar* const NamespaceNFe = Txt("http://www.portalfiscal.inf.br/nfe");

QString Texto(const xmlChar* Valor) { return QString::fromUtf8(reinterpret_cast<const char*>(Valor)); }

// The last xmlsec failure, for the message of a failed signing. xmlsec's
// default callback would print to stderr instead.
QString& UltimoErroXmlSec() {
    thread_local QString erro;
    return erro;
}

void GuardarErroXmlSec(const char*, int, const char* Funcao, const char* Objeto, const char* Assunto, int,
                       const char* Mensagem) {
    UltimoErroXmlSec() =
        QStringLiteral("%1 (%2, %3): %4")
            .arg(QString::fromUtf8(Funcao ? Funcao : ""), QString::fromUtf8(Objeto ? Objeto : ""),
                 QString::fromUtf8(Assunto ? Assunto : ""), QString::fromUtf8(Mensagem ? Mensagem : ""));
}

// xmlsec is set up once per process and never shut down: documents may be
// in use until the program ends.
void IniciarXmlSec() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        IniciarOpenSslNfeCore();
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw ENfeCoreException(
                QStringLiteral("Não foi possível iniciar a biblioteca de assinatura XML (xmlsec)."));
        // SEFAZ refuses Base64 with line breaks.
        xmlSecBase64SetDefaultLineSize(0);
        xmlSecErrorsSetCallback(GuardarErroXmlSec);
    });
}

bool ENomeado(xmlNodePtr No, const char* Nome, const xmlChar* Ns = nullptr) {
    if (!No || No->type != XML_ELEMENT_NODE || !xmlStrEqual(No->name, Txt(Nome))) return false;
    return !Ns || (No->ns && xmlStrEqual(No->ns->href, Ns));
}

void Coletar(xmlNodePtr No, const char* Nome, const xmlChar* Ns, QList<xmlNodePtr>& Achados) {
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (ENomeado(n, Nome, Ns)) Achados << n;
        Coletar(n->children, Nome, Ns, Achados);
    }
}

// The text of emit/CNPJ of a note's infNFe; empty for an issuer with CPF.
QString CNPJEmitente(xmlNodePtr InfNFe) {
    for (xmlNodePtr emitente = InfNFe->children; emitente; emitente = emitente->next) {
        if (!ENomeado(emitente, "emit")) continue;
        for (xmlNodePtr n = emitente->children; n; n = n->next)
            if (ENomeado(n, "CNPJ") || ENomeado(n, "CPF")) {
                xmlChar* texto = xmlNodeGetContent(n);
                const QString cnpj = Texto(texto).trimmed();
                xmlFree(texto);
                return cnpj;
            }
        return {};
    }
    return {};
}

// The Id of the signed groups is no ID for a parser without their DTD, so
// "#Id" references resolve only after this.
void RegistrarIds(xmlDocPtr Doc) {
    for (const char* nome : {"infNFe", "infEvento", "infInut"}) {
        QList<xmlNodePtr> nos;
        Coletar(xmlDocGetRootElement(Doc), nome, nullptr, nos);
        for (xmlNodePtr no : nos) {
            xmlAttrPtr atributo = xmlHasProp(no, Txt("Id"));
            if (!atributo || xmlIsID(Doc, no, atributo)) continue;
            xmlChar* valor = xmlNodeListGetString(Doc, atributo->children, 1);
            if (valor && !xmlGetID(Doc, valor)) xmlAddID(nullptr, Doc, valor, atributo);
            xmlFree(valor);
        }
    }
}

xmlNodePtr Filho(xmlNodePtr Pai, xmlNsPtr Ns, const char* Nome, const char* Algoritmo = nullptr) {
    xmlNodePtr no = xmlNewChild(Pai, Ns, Txt(Nome), nullptr);
    if (Algoritmo) xmlSetProp(no, Txt("Algorithm"), Txt(Algoritmo));
    return no;
}

// The Signature template built node by node: xmlsec's template helpers put
// line breaks between the tags, which SEFAZ refuses.
xmlNodePtr NovaAssinatura(xmlNodePtr Elemento, const QByteArray& Id) {
    xmlNodePtr assinatura = xmlNewDocNode(Elemento->doc, nullptr, Txt("Signature"), nullptr);
    xmlNsPtr ns = xmlNewNs(assinatura, xmlSecDSigNs, nullptr);
    xmlSetNs(assinatura, ns);
    xmlAddNextSibling(Elemento, assinatura);
    xmlNodePtr info = Filho(assinatura, ns, "SignedInfo");
    Filho(info, ns, "CanonicalizationMethod", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    Filho(info, ns, "SignatureMethod", "http://www.w3.org/2000/09/xmldsig#rsa-sha1");
    xmlNodePtr referencia = Filho(info, ns, "Reference");
    xmlSetProp(referencia, Txt("URI"), Txt(QByteArray('#' + Id).constData()));
    xmlNodePtr transformacoes = Filho(referencia, ns, "Transforms");
    Filho(transformacoes, ns, "Transform", "http://www.w3.org/2000/09/xmldsig#enveloped-signature");
    Filho(transformacoes, ns, "Transform", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    Filho(referencia, ns, "DigestMethod", "http://www.w3.org/2000/09/xmldsig#sha1");
    Filho(referencia, ns, "DigestValue");
    Filho(assinatura, ns, "SignatureValue");
    return assinatura;
}

// Only the signer's leaf goes into KeyInfo, also when the PFX carries its
// chain; KeyInfo is outside SignedInfo, so it is added after signing.
void IncluirCertificado(xmlNodePtr Assinatura, const QByteArray& CertificadoDer) {
    xmlNodePtr info = Filho(Assinatura, Assinatura->ns, "KeyInfo");
    xmlNodePtr dados = Filho(info, Assinatura->ns, "X509Data");
    xmlNodePtr certificado = Filho(dados, Assinatura->ns, "X509Certificate");
    xmlNodeSetContent(certificado, Txt(CertificadoDer.toBase64().constData()));
}

// The subtree of Apice, attributes and namespace nodes judged by their element.
int NaSubarvore(void* Apice, xmlNodePtr No, xmlNodePtr Pai) {
    xmlNodePtr n = No && (No->type == XML_NAMESPACE_DECL || No->type == XML_ATTRIBUTE_NODE) ? Pai : No;
    for (; n; n = n->parent)
        if (n == Apice) return 1;
    return 0;
}

// Inclusive C14N 1.0 of the subtree of Apice into Saida (the ancestors'
// namespaces rendered on its apex, as for a same-document reference).
// libxml2 walks the whole document from its first child and asks for every
// node whether it is in the subtree: for the SignedInfo that is the whole note
// walked to write a few hundred bytes. Nothing before the apex in document
// order is in the subtree, so the walk starts at the apex; the namespaces
// and xml: attributes it inherits are looked up through its parents, which
// stay as they are.
int C14NDaSubarvore(xmlNodePtr Apice, xmlOutputBufferPtr Saida) {
    xmlDocPtr doc = Apice->doc;
    xmlNodePtr primeiro = doc->children;
    doc->children = Apice;
    const int escrito = xmlC14NExecute(doc, NaSubarvore, Apice, XML_C14N_1_0, nullptr, 0, Saida);
    doc->children = primeiro;
    return escrito;
}

// Inclusive C14N 1.0 of the subtree of Apice written directly, for what the
// notes and their events are: elements and attributes in the default
// namespace or none, texts. libxml2's form allocates two sorted lists per
// element and a buffer per text, which made the note's digest cost half an RSA
// signature. False (Saida then undefined) for anything else: a prefix, an
// attribute in a namespace, one of the xml: attributes an apex inherits, an
// entity reference or an instruction, which the caller leaves to libxml2.
class TC14NSimples {
public:
    explicit TC14NSimples(QByteArray& Saida) : FSaida(Saida) {}

    bool Escrever(xmlNodePtr Apice) {
        // The default namespace in scope at the apex; prefixed declarations
        // or xml: attributes above it would be rendered on it.
        const xmlChar* padrao = nullptr;
        bool achado = false;
        for (xmlNodePtr n = Apice; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
            for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
                if (ns->prefix) return false;
                if (!achado) padrao = ns->href, achado = true;
            }
            if (n != Apice)
                for (xmlAttrPtr a = n->properties; a; a = a->next)
                    if (a->ns) return false;
        }
        return Elemento(Apice, Vazio(padrao) ? nullptr : padrao, nullptr);
    }

private:
    QByteArray& FSaida;

    static bool Vazio(const xmlChar* Texto) { return !Texto || !*Texto; }

    // The runs that need no escape are copied whole.
    void Normalizado(const xmlChar* Texto, bool Atributo) {
        const char* c = reinterpret_cast<const char*>(Texto);
        if (!c) return;
        const char* especiais = Atributo ? "&<\"\t\n\r" : "&<>\r";
        for (;;) {
            const size_t corrido = std::strcspn(c, especiais);
            FSaida.append(c, qsizetype(corrido));
            c += corrido;
            switch (*c) {
                case '\0':
                    return;
                case '&':
                    FSaida += "&amp;";
                    break;
                case '<':
                    FSaida += "&lt;";
                    break;
                case '>':
                    FSaida += "&gt;";
                    break;
                case '"':
                    FSaida += "&quot;";
                    break;
                case '\t':
                    FSaida += "&#x9;";
                    break;
                case '\n':
                    FSaida += "&#xA;";
                    break;
                case '\r':
                    FSaida += "&#xD;";
                    break;
            }
            ++c;
        }
    }

    // Padrao: the default namespace this element renders (null: none);
    // Acima: what its output parent rendered.
    bool Elemento(xmlNodePtr E, const xmlChar* Padrao, const xmlChar* Acima) {
        if (E->ns && E->ns->prefix) return false;
        FSaida += '<';
        FSaida += reinterpret_cast<const char*>(E->name);
        if (!xmlStrEqual(Padrao, Acima)) {
            // libxml2 writes the name as it is, quoted.
            if (Padrao && std::strpbrk(reinterpret_cast<const char*>(Padrao), "\"'&<\t\n\r")) return false;
            FSaida += " xmlns=\"";
            if (Padrao) FSaida += reinterpret_cast<const char*>(Padrao);
            FSaida += '"';
        }
        QVarLengthArray<xmlAttrPtr, 8> atributos;
        for (xmlAttrPtr a = E->properties; a; a = a->next) {
            if (a->ns) return false;
            atributos.append(a);
        }
        std::sort(atributos.begin(), atributos.end(),
                  [](xmlAttrPtr A, xmlAttrPtr B) { return xmlStrcmp(A->name, B->name) < 0; });
        for (xmlAttrPtr a : atributos) {
            FSaida += ' ';
            FSaida += reinterpret_cast<const char*>(a->name);
            FSaida += "=\"";
            for (xmlNodePtr t = a->children; t; t = t->next) {
                if (t->type != XML_TEXT_NODE) return false;
                Normalizado(t->content, true);
            }
            FSaida += '"';
        }
        FSaida += '>';
        for (xmlNodePtr f = E->children; f; f = f->next) {
            switch (f->type) {
                case XML_ELEMENT_NODE: {
                    const xmlChar* padrao = Padrao;
                    for (xmlNsPtr ns = f->nsDef; ns; ns = ns->next) {
                        if (ns->prefix) return false;
                        padrao = Vazio(ns->href) ? nullptr : ns->href;
                    }
                    if (!Elemento(f, padrao, Padrao)) return false;
                    break;
                }
                case XML_TEXT_NODE:
                case XML_CDATA_SECTION_NODE:
                    Normalizado(f->content, false);
                    break;
                case XML_COMMENT_NODE:
                    break;
                default:
                    return false;
            }
        }
        FSaida += "</";
        FSaida += reinterpret_cast<const char*>(E->name);
        FSaida += '>';
        return true;
    }
};

// The canonical subtree of Apice into Saida, written directly where it can be.
bool C14N(xmlNodePtr Apice, QByteArray& Saida) {
    Saida.clear();
    if (TC14NSimples(Saida).Escrever(Apice)) return true;
    Saida.clear();
    xmlOutputBufferPtr saida = xmlAllocOutputBuffer(nullptr);
    if (!saida) return false;
    const bool feito = C14NDaSubarvore(Apice, saida) >= 0;
    if (feito)
        Saida = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(saida)),
                           int(xmlOutputBufferGetSize(saida)));
    xmlOutputBufferClose(saida);
    return feito;
}

// The canonical subtree of Apice streamed into a SHA-1.
// xmlsec reaches the same octets through a node set that it searches
// linearly for every node, which costs more than the RSA operation on a note.
struct TResumoC14N {
    xmlNodePtr Apice;
    EVP_MD_CTX* Ctx = EVP_MD_CTX_new();
    ~TResumoC14N() { EVP_MD_CTX_free(Ctx); }

    static int Escrever(void* Dados, const char* Texto, int Tamanho) {
        return EVP_DigestUpdate(static_cast<TResumoC14N*>(Dados)->Ctx, Texto, size_t(Tamanho)) == 1 ? Tamanho : -1;
    }

    // Empty on failure.
    QByteArray Calcular() {
        if (!Ctx || EVP_DigestInit_ex(Ctx, EVP_sha1(), nullptr) != 1) return {};
        QByteArray canonico;
        canonico.reserve(1 << 15);
        if (TC14NSimples(canonico).Escrever(Apice)) {
            unsigned char resumo[EVP_MAX_MD_SIZE];
            unsigned int tamanho = 0;
            if (EVP_DigestUpdate(Ctx, canonico.constData(), size_t(canonico.size())) != 1 ||
                EVP_DigestFinal_ex(Ctx, resumo, &tamanho) != 1)
                return {};
            return QByteArray(reinterpret_cast<const char*>(resumo), int(tamanho));
        }
        xmlOutputBufferPtr saida = xmlOutputBufferCreateIO(Escrever, nullptr, this, nullptr);
        if (!saida) return {};
        const int escrito = C14NDaSubarvore(Apice, saida);
        if (xmlOutputBufferClose(saida) < 0 || escrito < 0) return {};
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        if (EVP_DigestFinal_ex(Ctx, resumo, &tamanho) != 1) return {};
        return QByteArray(reinterpret_cast<const char*>(resumo), int(tamanho));
    }
};

QByteArray ResumoC14N(xmlNodePtr Apice) { return TResumoC14N{Apice}.Calcular(); }

// RSA-SHA1 over the canonical SignedInfo, which is what SignatureValue holds.
QByteArray AssinarSignedInfo(xmlNodePtr SignedInfo, EVP_PKEY* Chave) {
    QByteArray canonico;
    if (!C14N(SignedInfo, canonico) || canonico.isEmpty()) return {};
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t tamanho = 0;
    QByteArray assinatura;
    if (ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, Chave) == 1 &&
        EVP_DigestSign(ctx, nullptr, &tamanho, reinterpret_cast<const unsigned char*>(canonico.constData()),
                       size_t(canonico.size())) == 1) {
        assinatura.resize(qsizetype(tamanho));
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                           reinterpret_cast<const unsigned char*>(canonico.constData()),
                           size_t(canonico.size())) == 1)
            assinatura.resize(qsizetype(tamanho));
        else
            assinatura.clear();
    }
    EVP_MD_CTX_free(ctx);
    return assinatura;
}

struct TDSigCtx {
    xmlSecDSigCtxPtr Ctx = xmlSecDSigCtxCreate(nullptr);
    ~TDSigCtx() { xmlSecDSigCtxDestroy(Ctx); }
};

// Hands an OpenSSL key to xmlsec, which takes its own reference.
xmlSecKeyPtr ChaveXmlSec(EVP_PKEY* Chave) {
    EVP_PKEY_up_ref(Chave);
    xmlSecKeyDataPtr dados = xmlSecOpenSSLEvpKeyAdopt(Chave);
    if (!dados) {
        EVP_PKEY_free(Chave);
        return nullptr;
    }
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    if (!chave || xmlSecKeySetValue(chave, dados) < 0) {
        xmlSecKeyDataDestroy(dados);
        if (chave) xmlSecKeyDestroy(chave);
        return nullptr;
    }
    return chave;
}

bool VerificarAssinatura(xmlNodePtr Assinatura) {
    QList<xmlNodePtr> certificados;
    Coletar(Assinatura->children, "X509Certificate", xmlSecDSigNs, certificados);
    if (certificados.size() != 1) return false;
    xmlChar* base64 = xmlNodeGetContent(certificados.first());
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(base64)));
    xmlFree(base64);
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* x509 = d2i_X509(nullptr, &p, der.size());
    if (!x509) return false;
    EVP_PKEY* publica = X509_get_pubkey(x509);
    X509_free(x509);
    if (!publica) return false;
    TDSigCtx dsig;
    dsig.Ctx->signKey = ChaveXmlSec(publica);
    EVP_PKEY_free(publica);
    if (!dsig.Ctx->signKey) return false;
    dsig.Ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    return xmlSecDSigCtxVerify(dsig.Ctx, Assinatura) >= 0 && dsig.Ctx->status == xmlSecDSigStatusSucceeded;
}

void ColetarErro(void* Lista, xmlErrorPtr Erro) {
    if (Erro && Erro->message) *static_cast<QStringList*>(Lista) << QString::fromUtf8(Erro->message).trimmed();
}

// "NFe/infNFe/emit/CNPJ" of an element, "…/@versao" of an attribute.
QString CaminhoDoNo(xmlNodePtr No) {
    QStringList nomes;
    for (xmlNodePtr n = No; n && (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE); n = n->parent)
        nomes.prepend((n->type == XML_ATTRIBUTE_NODE ? QStringLiteral("@") : QString()) + Texto(n->name));
    return nomes.join(QLatin1Char('/'));
}

void ColetarErroEsquema(void* Lista, xmlErrorPtr Erro) {
    if (!Erro || !Erro->message) return;
    auto* no = static_cast<xmlNodePtr>(Erro->node);
    *static_cast<QList<TErroEsquema>*>(Lista)
        << TErroEsquema{Erro->line, no ? CaminhoDoNo(no) : QString(), QString::fromUtf8(Erro->message).trimmed(),
                        Erro->code};
}

// Parsed schemas, one per file, for the whole process: parsing the NF-e
// schemas takes far longer than validating a note.
xmlSchemaPtr Esquema(const QString& Arquivo) {
    static std::mutex trava;
    static QMap<QString, xmlSchemaPtr> esquemas;
    const std::lock_guard<std::mutex> guarda(trava);
    if (xmlSchemaPtr achado = esquemas.value(Arquivo)) return achado;
    QStringList erros;
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(QFile::encodeName(Arquivo).constData());
    xmlSchemaSetParserStructuredErrors(ctx, ColetarErro, &erros);
    xmlSchemaPtr esquema = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    if (!esquema)
        throw ENfeCoreException(QStringLiteral("Esquema XML %1 inválido: %2")
                                    .arg(QDir::toNativeSeparators(Arquivo), erros.join(QLatin1Char('\n'))));
    esquemas.insert(Arquivo, esquema);
    return esquema;
}

// The schema file of the root, matched without case ("NFe" → nfe_v4.00.xsd).
// Identity and last change of a file or folder; empty when it is not there.
// Adding, removing or renaming a file in a folder changes the folder's time.
QByteArray Marca(const QString& Caminho) {
    struct stat st {};
    if (Caminho.isEmpty() || ::stat(QFile::encodeName(Caminho).constData(), &st) != 0) return {};
    return QByteArray::number(qint64(st.st_ino)) + '|' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// The name is matched without case, so the folder is listed; a validation per
// note would list it every time, so what was found is kept while neither the
// folder nor the file changes (the file is checked too: a change within one
// tick of the file clock keeps the folder's time).
QString ArquivoEsquema(const QString& Pasta, const QString& Raiz, const QString& Versao) {
    static std::mutex trava;
    struct TAchado {
        QByteArray MarcaPasta, MarcaArquivo;
        QString Arquivo;
    };
    static QHash<QString, TAchado> achados;  // by folder and name
    const QString nome = QStringLiteral("%1_v%2.xsd").arg(Raiz, Versao);
    const QString chave = Pasta + QLatin1Char('\n') + nome;
    const QByteArray marcaPasta = Marca(Pasta.isEmpty() ? QStringLiteral(".") : Pasta);  // QDir("") is "."
    {
        const std::lock_guard<std::mutex> guarda(trava);
        const auto it = achados.constFind(chave);
        if (it != achados.cend() && !marcaPasta.isEmpty() && it->MarcaPasta == marcaPasta &&
            it->MarcaArquivo == Marca(it->Arquivo))
            return it->Arquivo;
    }
    const QStringList arquivos = QDir(Pasta).entryList({nome}, QDir::Files);
    if (arquivos.isEmpty())
        throw ENfeCoreException(
            QStringLiteral("Esquema XML %1 não encontrado na pasta %2.").arg(nome, QDir::toNativeSeparators(Pasta)));
    const QString arquivo = QFileInfo(QDir(Pasta), arquivos.first()).canonicalFilePath();
    const QByteArray marcaArquivo = Marca(arquivo);
    const std::lock_guard<std::mutex> guarda(trava);
    if (!marcaPasta.isEmpty() && !marcaArquivo.isEmpty()) achados.insert(chave, {marcaPasta, marcaArquivo, arquivo});
    return arquivo;
}

// The enviNFe root of Doc (idLote in 15 digits, indSinc 1), ready for its NFe.
xmlNodePtr NovoEnviNFe(xmlDocPtr Doc, int NumLote) {
    xmlNodePtr lote = xmlNewDocNode(Doc, nullptr, Txt("enviNFe"), nullptr);
    xmlDocSetRootElement(Doc, lote);
    xmlNsPtr ns = xmlNewNs(lote, NamespaceNFe, nullptr);
    xmlSetNs(lote, ns);
    xmlNewProp(lote, Txt("versao"), Txt("4.00"));
    xmlNewChild(lote, ns, Txt("idLote"), Txt(QByteArray::number(NumLote).rightJustified(15, '0').constData()));
    xmlNewChild(lote, ns, Txt("indSinc"), Txt("1"));
    return lote;
}

// The first element of that name, which must carry an Id.
xmlNodePtr ElementoAssinavel(xmlDocPtr Doc, const QString& Elemento, QByteArray& Id) {
    if (!Doc) throw ENfeCoreException(QStringLiteral("Nenhum documento XML carregado para assinar."));
    QList<xmlNodePtr> nos;
    Coletar(xmlDocGetRootElement(Doc), Elemento.toUtf8().constData(), nullptr, nos);
    if (nos.isEmpty())
        throw ENfeCoreException(QStringLiteral("Elemento %1 não encontrado no documento XML.").arg(Elemento));
    xmlNodePtr elemento = nos.first();
    xmlChar* id = xmlGetProp(elemento, Txt("Id"));
    Id = QByteArray(reinterpret_cast<const char*>(id));
    xmlFree(id);
    if (Id.isEmpty())
        throw ENfeCoreException(QStringLiteral("Elemento %1 sem o atributo Id: não pode ser assinado.").arg(Elemento));
    return elemento;
}

// Signs elemento (named Elemento, with that Id), the Signature its next sibling.
void AssinarElemento(xmlNodePtr elemento, const QString& Elemento, const QByteArray& Id,
                     const TCertificadoA1& Certificado) {
    if (Elemento == u"infNFe") {
        // SEFAZ refuses a note signed by another company's certificate with
        // a code; the user needs to hear which certificate to pick instead.
        const QString divergencia = DivergenciaCNPJCertificado(CNPJEmitente(elemento), Certificado.Info().CNPJ,
                                                               Certificado.Info().CPF);
        if (!divergencia.isEmpty())
            throw ENfeCoreException(divergencia + QStringLiteral(" (documento %1, certificado %2 de %3).")
                                                      .arg(CNPJEmitente(elemento),
                                                           Certificado.Info().CNPJ.isEmpty() ? Certificado.Info().CPF
                                                                                             : Certificado.Info().CNPJ,
                                                           Certificado.Info().Titular));
    }

    for (xmlNodePtr n = elemento->next; n;) {
        xmlNodePtr proximo = n->next;
        if (ENomeado(n, "Signature", xmlSecDSigNs)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        }
        n = proximo;
    }
    RegistrarIds(elemento->doc);
    xmlNodePtr assinatura = NovaAssinatura(elemento, Id);
    // The Signature is the element's sibling, so the enveloped transform
    // removes nothing from the element's canonical form: its digest is
    // taken directly.
    const QByteArray resumo = ResumoC14N(elemento);
    QList<xmlNodePtr> campos;
    Coletar(assinatura->children, "DigestValue", xmlSecDSigNs, campos);
    QByteArray valor;
    if (!resumo.isEmpty() && campos.size() == 1) {
        xmlNodeSetContent(campos.first(), Txt(resumo.toBase64().constData()));
        campos.clear();
        Coletar(assinatura->children, "SignedInfo", xmlSecDSigNs, campos);
        valor = AssinarSignedInfo(campos.first(), Certificado.Chave());
    }
    if (valor.isEmpty()) {
        xmlUnlinkNode(assinatura);
        xmlFreeNode(assinatura);
        throw ENfeCoreException(QStringLiteral("Não foi possível assinar o elemento %1: falha da OpenSSL.").arg(Elemento));
    }
    campos.clear();
    Coletar(assinatura->children, "SignatureValue", xmlSecDSigNs, campos);
    xmlNodeSetContent(campos.first(), Txt(valor.toBase64().constData()));
    IncluirCertificado(assinatura, Certificado.CertificadoDer());
}

}  // namespace NfeCoreXml_impl

using namespace NfeCoreXml_impl;

QString VersaoLayoutNFe(int Codigo) {
    switch (Codigo) {
        case 1:
            return QStringLiteral("1.10");
        case 2:
            return QStringLiteral("2.00");
        case 3:
            return QStringLiteral("2.01");
        case 4:
            return QStringLiteral("3.10");
        case 5:
            return QStringLiteral("4.00");
        default:
            return {};
    }
}

TArquivoXml::TArquivoXml() { IniciarXmlSec(); }

TArquivoXml::~TArquivoXml() {
    if (FDoc) xmlFreeDoc(FDoc);
}

void TArquivoXml::Carregar(const QString& Xml) {
    const QByteArray texto = Xml.toUtf8();
    // The text is already decoded, so a declaration naming another encoding is overridden.
    bool comDoctype = false;
    xmlResetLastError();
    xmlDocPtr doc = LerXmlSemDoctype(texto, "UTF-8", comDoctype);
    if (comDoctype) throw ENfeCoreException(MensagemXmlComDoctype());
    if (!doc) {
        const xmlError* erro = xmlGetLastError();
        QString mensagem = QStringLiteral("Documento XML inválido: %1")
                               .arg(erro && erro->message ? QString::fromUtf8(erro->message).trimmed()
                                                          : QStringLiteral("texto vazio"));
        if (erro && erro->line > 0) mensagem += QStringLiteral(" (linha %1, coluna %2)").arg(erro->line).arg(erro->int2);
        throw ENfeCoreException(mensagem);
    }
    if (FDoc) xmlFreeDoc(FDoc);
    FDoc = doc;
    FNotaEnvolvida = nullptr;
}

void TArquivoXml::Carregar(const TKitXmlDocument& Documento) {
    xmlDocPtr doc = Documento.DocumentoLibxml2();
    if (!doc) throw ENfeCoreException(QStringLiteral("Documento XML inválido: texto vazio"));
    if (FDoc) xmlFreeDoc(FDoc);
    FDoc = doc;
    FNotaEnvolvida = nullptr;
}

bool TArquivoXml::MontarEnviNFe(int NumLote, const TArquivoXml& Nota) {
    xmlNodePtr raiz = Nota.FDoc ? xmlDocGetRootElement(Nota.FDoc) : nullptr;
    xmlNodePtr nfe = nullptr;
    if (ENomeado(raiz, "NFe"))
        nfe = raiz;
    else if (ENomeado(raiz, "enviNFe"))
        for (xmlNodePtr n = raiz->children; n && !nfe; n = n->next)
            if (ENomeado(n, "NFe", NamespaceNFe)) nfe = n;
    if (!nfe) return false;
    xmlDocPtr doc = xmlNewDoc(Txt("1.0"));
    // The copy declares on the note the namespaces it used from above, as
    // the note's own text in the batch always did.
    xmlAddChild(NovoEnviNFe(doc, NumLote), xmlDocCopyNode(nfe, doc, 1));
    if (FDoc) xmlFreeDoc(FDoc);
    FDoc = doc;
    FNotaEnvolvida = nullptr;
    return true;
}

bool TArquivoXml::EnvolverEmEnviNFe(int NumLote) {
    xmlNodePtr nfe = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    // Anything beside the root (a comment, a document type) the copy would
    // leave behind.
    if (!ENomeado(nfe, "NFe") || FDoc->children != nfe || nfe->next || FDoc->intSubset) return false;
    // A root declares its namespaces itself: moved below the batch it keeps
    // them, the text the copy of MontarEnviNFe gives.
    xmlUnlinkNode(nfe);
    xmlAddChild(NovoEnviNFe(FDoc, NumLote), nfe);
    FNotaEnvolvida = nfe;
    return true;
}

QString TArquivoXml::ObterXmlLote(const QString& XmlNota) {
    xmlNodePtr lote = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    xmlNodePtr nfe = lote ? lote->last : nullptr;
    const qsizetype declaracao = XmlNota.startsWith(QLatin1String("<?xml")) ? XmlNota.indexOf(QLatin1String("?>")) : -1;
    if (!nfe || nfe != FNotaEnvolvida || !ENomeado(lote, "enviNFe") || declaracao < 0) return ObterXml();
    // The note leaves the batch only while the batch's own elements are written.
    xmlUnlinkNode(nfe);
    QString xml;
    try {
        xml = ObterXml();
    } catch (...) {
        xmlAddChild(lote, nfe);
        throw;
    }
    xmlAddChild(lote, nfe);
    const qsizetype fim = xml.lastIndexOf(QLatin1String("</enviNFe>"));
    if (fim < 0) return ObterXml();
    qsizetype corpo = declaracao + 2;
    while (corpo < XmlNota.size() && XmlNota.at(corpo) == u'\n') ++corpo;
    xml.insert(fim, QStringView(XmlNota).mid(corpo));
    return xml;
}

QString TArquivoXml::LoteEmTornoDoTexto(int NumLote, const QString& XmlNota) {
    static const QLatin1String declaracao("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    static const QLatin1String abertura("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    static const QLatin1String fecho("</NFe>");
    if (!XmlNota.startsWith(declaracao)) return {};
    qsizetype corpo = declaracao.size();
    while (corpo < XmlNota.size() && XmlNota.at(corpo) == u'\n') ++corpo;
    const QStringView nota = QStringView(XmlNota).mid(corpo);
    qsizetype fim = nota.size();
    while (fim > 0 && nota.at(fim - 1).isSpace()) --fim;
    const QStringView elemento = nota.left(fim);
    // One note and nothing beside it: the text opens with its start tag and
    // ends with its end tag, and no other "<NFe" or "</NFe>" stands anywhere,
    // in markup or in text (a section such as the NFC-e's QR code included),
    // so the root cannot end before the text does. Whatever is inside goes
    // as it is, as ObterXmlLote puts it.
    if (!elemento.startsWith(abertura) || !elemento.endsWith(fecho) || elemento.size() <= abertura.size() ||
        (elemento.at(abertura.size()) != u' ' && elemento.at(abertura.size()) != u'>'))
        return {};
    if (elemento.count(QLatin1String("<NFe")) != 1 || elemento.count(fecho) != 1) return {};
    xmlDocPtr doc = xmlNewDoc(Txt("1.0"));
    NovoEnviNFe(doc, NumLote);
    TArquivoXml lote;
    lote.FDoc = doc;
    QString xml = lote.ObterXml();
    const qsizetype fimLote = xml.lastIndexOf(QLatin1String("</enviNFe>"));
    if (fimLote < 0) return {};
    xml.insert(fimLote, nota);
    return xml;
}

QString TArquivoXml::Raiz() const {
    xmlNodePtr raiz = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    return raiz ? Texto(raiz->name) : QString();
}

QString TArquivoXml::TextoNoCaminho(const QStringList& Caminho) const {
    xmlNodePtr no = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    for (const QString& nome : Caminho) {
        const QByteArray local = nome.toUtf8();
        xmlNodePtr filho = no ? no->children : nullptr;
        while (filho && !ENomeado(filho, local.constData())) filho = filho->next;
        no = filho;
    }
    if (!no) return {};
    xmlChar* texto = xmlNodeGetContent(no);
    const QString resultado = Texto(texto);
    xmlFree(texto);
    return resultado;
}

void TArquivoXml::DefinirVersaoLayout(int Codigo) { FVersaoLayout = Codigo; }

void TArquivoXml::DefinirPastaSchemas(const QString& Pasta) { FPastaSchemas = Pasta; }

void TArquivoXml::Assinar(const QString& Elemento, const QString& NumeroSerie, int Local) {
    QByteArray id;
    xmlNodePtr elemento = ElementoAssinavel(FDoc, Elemento, id);
    // The store may ask the password: only for a document that can be signed.
    AssinarElemento(elemento, Elemento, id, *ObterCertificado(NumeroSerie, Local));
}

void TArquivoXml::Assinar(const QString& Elemento, const TCertificadoA1& Certificado) {
    QByteArray id;
    xmlNodePtr elemento = ElementoAssinavel(FDoc, Elemento, id);
    AssinarElemento(elemento, Elemento, id, Certificado);
}

void CarregarCertificadoDFe(TDFeSSL& SSL, const QString& NumeroSerie, int Local) {
    const TCertificadoA1Ptr certificado = ObterCertificado(NumeroSerie, Local);
    SSL.NumeroSerie = NormalizarSerial(NumeroSerie);
    SSL.CertCNPJ = certificado->Info().CNPJ;
    SSL.CertCPF = certificado->Info().CPF;
    SSL.Assinar = [NumeroSerie, Local](const QString& Xml, const QString& Elemento) {
        TArquivoXml documento;
        documento.Carregar(Xml);
        documento.Assinar(Elemento, NumeroSerie, Local);
        return documento.ObterXml();
    };
}

bool TArquivoXml::Validar(QString& Erro) {
    Erro.clear();
    QList<TErroEsquema> erros;
    const bool valido = Validar(erros);
    QStringList mensagens;
    for (const TErroEsquema& e : erros) mensagens << e.Mensagem;
    Erro = mensagens.join(QLatin1Char('\n'));
    return valido;
}

bool TArquivoXml::Validar(QList<TErroEsquema>& Erros) { return Validar(QString(), Erros); }

bool TArquivoXml::Validar(const QString& NomeEsquema, QList<TErroEsquema>& Erros) {
    Erros.clear();
    if (!FDoc) throw ENfeCoreException(QStringLiteral("Nenhum documento XML carregado para validar."));
    if (FPastaSchemas.isEmpty() || !QFileInfo(FPastaSchemas).isDir())
        throw ENfeCoreException(
            QStringLiteral("Pasta de esquemas XML inválida: %1.").arg(QDir::toNativeSeparators(FPastaSchemas)));
    xmlNodePtr raiz = xmlDocGetRootElement(FDoc);
    xmlChar* versao = xmlGetProp(raiz, Txt("versao"));
    const bool semVersao = !versao;
    const QString versaoTexto = versao ? Texto(versao) : VersaoLayoutNFe(FVersaoLayout);
    xmlFree(versao);
    // Guessing a version for a layout nobody knows would validate the note
    // against a schema it was never written for.
    if (semVersao && versaoTexto.isEmpty())
        throw ENfeCoreException(QStringLiteral("Versão de layout da NF-e desconhecida (%1): o documento %2 não "
                                               "traz o atributo versao.")
                                    .arg(FVersaoLayout)
                                    .arg(Texto(raiz->name)));
    // An authorised note (nfeProc) has its schema under the name procNFe.
    QString nomeRaiz = NomeEsquema.isEmpty() ? Texto(raiz->name) : NomeEsquema;
    if (nomeRaiz == QLatin1String("nfeProc")) nomeRaiz = QStringLiteral("procNFe");
    xmlSchemaPtr esquema = Esquema(ArquivoEsquema(FPastaSchemas, nomeRaiz, versaoTexto));

    xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidStructuredErrors(ctx, ColetarErroEsquema, &Erros);
    const int resultado = xmlSchemaValidateDoc(ctx, FDoc);
    xmlSchemaFreeValidCtxt(ctx);
    if (resultado < 0)
        throw ENfeCoreException(
            QStringLiteral("Falha interna ao validar o documento XML (libxml2 %1).").arg(resultado));
    return resultado == 0;
}

QString TArquivoXml::ObterXml() const {
    if (!FDoc) return {};
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(FDoc, &texto, &tamanho, "UTF-8");
    QString xml = QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    while (xml.endsWith(QLatin1Char('\n'))) xml.chop(1);
    return xml;
}

bool TArquivoXml::Verificar() {
    if (!FDoc) return false;
    RegistrarIds(FDoc);
    QList<xmlNodePtr> assinaturas;
    Coletar(xmlDocGetRootElement(FDoc), "Signature", xmlSecDSigNs, assinaturas);
    if (assinaturas.isEmpty()) return false;
    for (xmlNodePtr assinatura : assinaturas)
        if (!VerificarAssinatura(assinatura)) return false;
    return true;
}
