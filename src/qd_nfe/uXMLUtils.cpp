#include "uXMLUtils.h"

#include "uNFe_Util.h"

#include <Classes.h>
#include <DateUtils.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <dfeEntidadesXml.h>
#include <Variants.h>
#include <uAppCore.h>

#include <QFile>
#include <QLocale>

#include <algorithm>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

namespace uXMLUtils_impl {

const char* const NamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

// Characters Inicio..Inicio+Tamanho-1 (from 1) as a number; EConvertError
// when they are not digits, as the old program's StrToInt.
Word Numero(const QString& Texto, int Inicio, int Tamanho) {
    return static_cast<Word>(StrToInt(Copy(Texto, Inicio, Tamanho)));
}

QVariant Data(Word Ano, Word Mes, Word Dia) { return QVariant::fromValue(EncodeDate(Ano, Mes, Dia)); }

QVariant Hora(Word Horas, Word Minutos, Word Segundos) {
    return QVariant::fromValue(EncodeTime(Horas, Minutos, Segundos, 0));
}

QString SomenteDigitos(const QString& Texto) {
    QString digitos;
    for (const QChar c : Texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    return digitos;
}

struct TDocumentoLibxml {
    xmlDocPtr Doc = nullptr;
    ~TDocumentoLibxml() { xmlFreeDoc(Doc); }
};

xmlNodePtr PrimeiroFilho(xmlNodePtr Pai, const char* Nome, const char* Ns) {
    for (xmlNodePtr n = Pai ? Pai->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST Nome) != 0) continue;
        if (!Ns || (n->ns && xmlStrcmp(n->ns->href, BAD_CAST Ns) == 0)) return n;
    }
    return nullptr;
}

// The element alone: one inside another is copied into a document of its own
// so that a namespace declared on an ancestor (enviNFe) is declared on it; the
// root has no ancestor and is written as it stands, without a copy of the
// whole note.
QString XmlDoElemento(xmlDocPtr Doc, xmlNodePtr Elemento) {
    TDocumentoLibxml copia;
    xmlNodePtr raiz = Elemento;
    if (Elemento != xmlDocGetRootElement(Doc)) {
        copia.Doc = xmlNewDoc(BAD_CAST "1.0");
        raiz = xmlDocCopyNode(Elemento, copia.Doc, 1);
        if (!raiz) throw EXMLDocError(QStringLiteral("Could not copy element \"NFe\""));
        xmlDocSetRootElement(copia.Doc, raiz);
        Doc = copia.Doc;
    }
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, Doc, raiz, 0, 0);
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return xml;
}

}  // namespace uXMLUtils_impl

using namespace uXMLUtils_impl;

// ---- TMensagemSefaz ----------------------------------------------------------------

TMensagemSefaz::TMensagemSefaz(QAnyStringView Raiz, QAnyStringView Versao, TNamespace Namespace) {
    TKitXmlElement raiz = FDocumento.CreateElement(
        Raiz, Namespace == ComNamespace ? QLatin1StringView(NamespaceNFe) : QLatin1StringView());
    raiz.SetAttribute(u"versao", Versao);
    FDocumento.SetRoot(raiz);
}

TKitXmlElement TMensagemSefaz::Grupo(TKitXmlElement Pai, QAnyStringView Nome) {
    TKitXmlElement e = FDocumento.CreateElement(Nome);
    Pai.AppendChild(e);
    return e;
}

TKitXmlElement TMensagemSefaz::Campo(TKitXmlElement Pai, QAnyStringView Nome, const QString& Texto) {
    TKitXmlElement e = Grupo(Pai, Nome);
    e.AddText(Texto);
    return e;
}

TKitXmlElement TMensagemSefaz::CnpjOuCpf(TKitXmlElement Pai, const QString& Numero) {
    return Campo(Pai, Numero.size() == 14 ? u"CNPJ" : u"CPF", Numero);
}

QString TMensagemSefaz::Xml() const { return QString::fromUtf8(Raiz().Xml()); }

// ---- TXMLUtils ---------------------------------------------------------------------

QVariant TXMLUtils::XmlParaVariant(const QVariant& Valor, quint8 Tipo) {
    const QString texto = VarToStr(Valor);
    switch (Tipo) {
        case 0:
            return DecodificarEntidades(texto);
        case 1: {
            const QString digitos = Trim(SomenteDigitos(texto));
            return digitos.isEmpty() ? 0 : StrToInt(digitos);
        }
        case 2:
            return Data(Numero(texto, 1, 4), Numero(texto, 6, 2), Numero(texto, 9, 2));
        case 3:
            return QVariant::fromValue(EncodeDateTime(Numero(texto, 1, 4), Numero(texto, 6, 2), Numero(texto, 9, 2),
                                                      Numero(texto, 12, 2), Numero(texto, 15, 2), Numero(texto, 18, 2),
                                                      0));
        case 4:
            return texto;
        case 5:
        case 6:
        case 7:
        case 8:
        case 10: {
            bool ok = false;
            const double numero = QLocale::c().toDouble(texto.trimmed(), &ok);
            return ok ? numero : 0.0;
        }
        case 9:
            return Hora(Numero(texto, 1, 2), Numero(texto, 4, 2), Numero(texto, 7, 2));
        case 11:
            return Data(Numero(texto, 1, 4), Numero(texto, 5, 2), Numero(texto, 7, 2));
        case 12:
            return Hora(Numero(texto, 1, 2), Numero(texto, 3, 2), Numero(texto, 5, 2));
        case 13:
            // No caller uses it; read as the day-first date "dd/mm/yyyy".
            return Data(Numero(texto, 7, 4), Numero(texto, 4, 2), Numero(texto, 1, 2));
        default:
            throw Exception(Format(QStringLiteral("Conteúdo inválido: %s"), {texto}));
    }
}

QString TXMLUtils::ExtrairNFe(const QString& Xml) {
    if (Trim(Xml).isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("XML não informado. Verifique e tente novamente"));
    const QByteArray utf8 = Xml.toUtf8();
    TDocumentoLibxml documento;
    bool comDoctype = false;
    documento.Doc = LerXmlSemDoctype(utf8, "UTF-8", comDoctype);
    if (comDoctype) throw EXMLDocError(MensagemXmlComDoctype());
    if (!documento.Doc) {
        const xmlError* erro = xmlGetLastError();
        throw EXMLDocError(Format(
            QStringLiteral("Invalid XML at line %d: %s"),
            {erro ? erro->line : 0, erro && erro->message ? QString::fromUtf8(erro->message).trimmed() : QString()}));
    }
    const xmlNodePtr raiz = xmlDocGetRootElement(documento.Doc);
    xmlNodePtr nfe = nullptr;
    if (raiz && xmlStrcmp(raiz->name, BAD_CAST "enviNFe") == 0)
        nfe = PrimeiroFilho(raiz, "NFe", NamespaceNFe);
    else if (raiz && xmlStrcmp(raiz->name, BAD_CAST "NFe") == 0)
        nfe = raiz;
    if (!nfe) throw EXMLDocError(Format(QStringLiteral("Node \"%s\" not found"), {QStringLiteral("NFe")}));
    return XmlDoElemento(documento.Doc, nfe);
}

void TXMLUtils::SalvarTextoEmArquivo(const QString& Texto, const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
    const QByteArray bytes = Texto.toUtf8();
    if (arquivo.write(bytes) != bytes.size())
        throw EWriteError(QStringLiteral("Cannot write file \"%1\". %2").arg(Arquivo, arquivo.errorString()));
}

int TXMLUtils::HexParaInteiro(const QString& Hex) { return ::HexParaInteiro(Hex); }

QString TXMLUtils::HexParaTexto(const QString& Hex) { return ::HexParaTexto(Hex); }

QString TXMLUtils::DecodificarEntidades(const QVariant& Valor) { return DecodificarEntidadesXml(Valor); }
