#include "KitXmlBase.h"

#include "KitException.h"
#include "dfeSignature.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <cstring>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace KitXmlBase_impl {

const xmlChar* X(const QByteArray& Texto) { return reinterpret_cast<const xmlChar*>(Texto.constData()); }

QString DeXml(const xmlChar* Texto) {
    return Texto ? QString::fromUtf8(reinterpret_cast<const char*>(Texto)) : QString();
}

// Takes ownership of a libxml2 string.
QString DeXmlLiberando(xmlChar* Texto) {
    QString s = DeXml(Texto);
    xmlFree(Texto);
    return s;
}

bool NomeConfere(const xmlNode* No, const QString& Nome) {
    if (No->type != XML_ELEMENT_NODE) return false;
    if (Nome.isEmpty()) return true;
    return Nome == QLatin1StringView(reinterpret_cast<const char*>(No->name));
}

const xmlNode* ProximoElemento(const xmlNode* No, const QString& Nome) {
    while (No && !NomeConfere(No, Nome)) No = No->next;
    return No;
}

QString SoDigitos(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (c.isDigit() && c.unicode() < 128) r += c;
    return r;
}

// Delphi's lenient integer reading of "the digits of the text".
QVariant LerInteiro(const QString& Texto, bool De64) {
    const QString digitos = SoDigitos(Texto);
    if (De64) return QVariant(StrToInt64Def(digitos, 0));
    return QVariant(StrToIntDef(digitos, 0));
}

QVariant LerDecimal(const QString& Texto, int Casas, bool DecimaisComoDigitos) {
    QString t = Texto;
    if (DecimaisComoDigitos) {
        t = SoDigitos(Texto).rightJustified(Casas + 1, u'0');
        t.insert(t.size() - Casas, u'.');
    }
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);  // the layout's "." whatever the locale
    return QVariant(ok ? v : 0.0);
}

// Numbers of the text in order, each with its count of digits; a number
// stops after four digits, so "dd/mm/yyyyhh:nn" splits the year from the hour.
struct TPartes {
    int Valores[8] = {};
    int Digitos[8] = {};
    int Quantas = 0;
};

TPartes Numeros(const QString& Texto) {
    TPartes p;
    int i = 0;
    while (i < Texto.size() && p.Quantas < 8) {
        if (!Texto[i].isDigit()) {
            ++i;
            continue;
        }
        int v = 0, n = 0;
        while (i < Texto.size() && Texto[i].isDigit() && n < 4) {
            v = v * 10 + Texto[i].digitValue();
            ++n;
            ++i;
        }
        p.Valores[p.Quantas] = v;
        p.Digitos[p.Quantas++] = n;
    }
    return p;
}

TDateTime Montar(int Ano, int Mes, int Dia, int Hora = 0, int Minuto = 0, int Segundo = 0) {
    TDateTime data, hora;
    if (!TryEncodeDate(Word(Ano), Word(Mes), Word(Dia), data)) return TDateTime();
    if (!TryEncodeTime(Word(Hora), Word(Minuto), Word(Segundo), 0, hora)) return data;
    return data + hora.Value();
}

// "yyyy-mm-dd", "yyyy/mm/dd" or "dd/mm/yyyy", with an optional time after
// "T" or a blank ("hh:nn", seconds optional) and an offset that is ignored;
// "yyyymmdd" and "yyyymmddhhnnss" as well.
TDateTime LerDataHoraAMD(const QString& Texto) {
    const QString t = Texto.trimmed();
    if (t.size() >= 8 && t.left(8).toInt() > 0 && !t.contains(u'-') && !t.contains(u'/')) {
        const auto n = [&](int i, int c) { return t.mid(i, c).toInt(); };
        if (t.size() >= 14) return Montar(n(0, 4), n(4, 2), n(6, 2), n(8, 2), n(10, 2), n(12, 2));
        return Montar(n(0, 4), n(4, 2), n(6, 2));
    }
    const TPartes p = Numeros(t);
    if (p.Quantas < 3) return TDateTime();
    const bool diaPrimeiro = p.Digitos[0] <= 2 && p.Digitos[2] == 4;  // dd/mm/yyyy
    return Montar(p.Valores[diaPrimeiro ? 2 : 0], p.Valores[1], p.Valores[diaPrimeiro ? 0 : 2],
                  p.Quantas > 3 ? p.Valores[3] : 0, p.Quantas > 4 ? p.Valores[4] : 0, p.Quantas > 5 ? p.Valores[5] : 0);
}

TDateTime LerHora(const QString& Texto, bool SoDigitos) {
    if (SoDigitos) {
        const QString t = Texto.trimmed();
        if (t.size() < 4) return TDateTime();
        return Montar(1899, 12, 30, t.mid(0, 2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    }
    const TPartes p = Numeros(Texto);
    if (p.Quantas < 2) return TDateTime();
    return Montar(1899, 12, 30, p.Valores[0], p.Valores[1], p.Quantas > 2 ? p.Valores[2] : 0);
}

TDateTime LerDataDMA(const QString& Texto, bool MesPrimeiro) {
    const TPartes p = Numeros(Texto);
    if (p.Quantas < 3) return TDateTime();
    return MesPrimeiro ? Montar(p.Valores[2], p.Valores[0], p.Valores[1])
                       : Montar(p.Valores[2], p.Valores[1], p.Valores[0]);
}

TDateTime LerDataDDMMAAAA(const QString& Texto) {
    const QString t = Texto.trimmed();
    if (t.size() < 8) return TDateTime();
    return Montar(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
}

}  // namespace KitXmlBase_impl

int CasasDecimais(TKitTipoCampo Tipo) {
    switch (Tipo) {
        case tcDecimal1:
            return 1;
        case tcDecimal2:
            return 2;
        case tcDecimal3:
            return 3;
        case tcDecimal4:
            return 4;
        case tcDecimal5:
            return 5;
        case tcDecimal6:
            return 6;
        case tcDecimal7:
            return 7;
        case tcDecimal8:
            return 8;
        case tcDecimal10:
            return 10;
        default:
            return -1;
    }
}

// ---- TKitXmlElement -------------------------------------------------------------

QString TKitXmlElement::Name() const {
    if (!FNo) return QString();
    if (FNo->ns && FNo->ns->prefix)
        return KitXmlBase_impl::DeXml(FNo->ns->prefix) + u':' + KitXmlBase_impl::DeXml(FNo->name);
    return KitXmlBase_impl::DeXml(FNo->name);
}

QString TKitXmlElement::LocalName() const { return FNo ? KitXmlBase_impl::DeXml(FNo->name) : QString(); }

QString TKitXmlElement::Text() const {
    return FNo ? KitXmlBase_impl::DeXmlLiberando(xmlNodeGetContent(FNo)) : QString();
}

QString TKitXmlElement::Attribute(const QString& Nome) const {
    if (!FNo) return QString();
    return KitXmlBase_impl::DeXmlLiberando(xmlGetNoNsProp(FNo, KitXmlBase_impl::X(Nome.toUtf8())));
}

TKitXmlElement TKitXmlElement::FirstChild(const QString& Nome) const {
    if (!FNo) return TKitXmlElement();
    return TKitXmlElement(const_cast<xmlNode*>(KitXmlBase_impl::ProximoElemento(FNo->children, Nome)));
}

TKitXmlElement TKitXmlElement::NextSibling(const QString& Nome) const {
    if (!FNo) return TKitXmlElement();
    return TKitXmlElement(const_cast<xmlNode*>(KitXmlBase_impl::ProximoElemento(FNo->next, Nome)));
}

void TKitXmlElement::AppendChild(TKitXmlElement Filho) {
    if (!FNo || !Filho.FNo) return;
    // libxml2 2.9 does not detach a node that already has a parent.
    xmlUnlinkNode(Filho.FNo);
    xmlAddChild(FNo, Filho.FNo);
}

void TKitXmlElement::SetAttribute(const QString& Nome, const QString& Valor) {
    if (FNo) xmlSetProp(FNo, KitXmlBase_impl::X(Nome.toUtf8()), KitXmlBase_impl::X(Valor.toUtf8()));
}

void TKitXmlElement::AddText(const QString& Texto) {
    const QByteArray utf8 = Texto.toUtf8();
    AddText(std::string_view(utf8.constData(), size_t(utf8.size())));
}

void TKitXmlElement::AddText(std::string_view Utf8) {
    if (!FNo || Utf8.empty()) return;
    xmlNode* texto = xmlNewDocTextLen(FNo->doc, reinterpret_cast<const xmlChar*>(Utf8.data()), int(Utf8.size()));
    xmlAddChild(FNo, texto);
}

void TKitXmlElement::AddCData(const QString& Texto) {
    if (!FNo) return;
    const QByteArray utf8 = Texto.toUtf8();
    xmlAddChild(FNo, xmlNewCDataBlock(FNo->doc, KitXmlBase_impl::X(utf8), int(utf8.size())));
}

QByteArray TKitXmlElement::Xml() const {
    if (!FNo) return QByteArray();
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, FNo->doc, FNo, 0, 0);
    QByteArray r(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return r;
}

// ---- TKitXmlDocument ------------------------------------------------------------

TKitXmlDocument::TKitXmlDocument() : FNomes(xmlDictCreate()) { Criar(); }

TKitXmlDocument::~TKitXmlDocument() {
    Liberar();
    xmlDictFree(FNomes);
}

void TKitXmlDocument::Criar() {
    FDoc = xmlNewDoc(BAD_CAST "1.0");
    // Tag names are interned instead of copied per element, in one dictionary
    // that outlives Clear(): a writer renders the same names again.
    FDoc->dict = FNomes;
    xmlDictReference(FNomes);
    FAvulsos = xmlNewDocNode(FDoc, nullptr, BAD_CAST "avulsos", nullptr);
}

void TKitXmlDocument::Liberar() {
    // The parked elements hold names from the document's dictionary: free them first.
    if (FAvulsos) xmlFreeNode(FAvulsos);
    if (FDoc) xmlFreeDoc(FDoc);
    FAvulsos = nullptr;
    FDoc = nullptr;
}

void TKitXmlDocument::Clear() {
    Liberar();
    Criar();
}

TKitXmlElement TKitXmlDocument::CreateElement(std::string_view Nome) {
    const xmlChar* nome = xmlDictLookup(FDoc->dict, reinterpret_cast<const xmlChar*>(Nome.data()), int(Nome.size()));
    xmlNode* no = xmlNewDocNodeEatName(FDoc, nullptr, const_cast<xmlChar*>(nome), nullptr);
    xmlAddChild(FAvulsos, no);
    return TKitXmlElement(no);
}

TKitXmlElement TKitXmlDocument::CreateElement(const QString& Nome, const QString& NamespaceURI,
                                              const QString& Prefixo) {
    const QByteArray nome = Nome.toUtf8();
    TKitXmlElement e = CreateElement(std::string_view(nome));
    if (!NamespaceURI.isEmpty()) {
        const QByteArray prefixo = Prefixo.toUtf8();
        xmlNs* ns = xmlNewNs(e.No(), KitXmlBase_impl::X(NamespaceURI.toUtf8()),
                             Prefixo.isEmpty() ? nullptr : KitXmlBase_impl::X(prefixo));
        xmlSetNs(e.No(), ns);
    }
    return e;
}

TKitXmlElement TKitXmlDocument::Root() const { return TKitXmlElement(xmlDocGetRootElement(FDoc)); }

void TKitXmlDocument::SetRoot(TKitXmlElement Elemento) {
    if (Elemento.IsNull()) return;
    xmlUnlinkNode(Elemento.No());
    if (xmlNode* anterior = xmlDocSetRootElement(FDoc, Elemento.No())) xmlAddChild(FAvulsos, anterior);
}

QByteArray TKitXmlDocument::Xml() const {
    if (!xmlDocGetRootElement(FDoc)) return QByteArray();
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(FDoc, &texto, &tamanho, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return r;
}

bool TKitXmlDocument::LoadXml(const QByteArray& Xml) {
    xmlDoc* lido = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!lido) {
        Clear();
        return false;
    }
    Liberar();
    FDoc = lido;
    if (!FDoc->dict) {
        FDoc->dict = FNomes;
        xmlDictReference(FNomes);
    }
    FAvulsos = xmlNewDocNode(FDoc, nullptr, BAD_CAST "avulsos", nullptr);
    return true;
}

// ---- Typed reading ----------------------------------------------------------------

QVariant LerValorTexto(const QString& Texto, TKitTipoCampo Tipo, bool DecimaisComoDigitos) {
    namespace impl = KitXmlBase_impl;
    const bool vazio = Texto.isEmpty();
    switch (Tipo) {
        case tcTexto:
        case tcDigitos:
        case tcTextoBruto:
        case tcTextoZeros:
            return Texto;
        case tcInteiro:
            return impl::LerInteiro(Texto, false);
        case tcInteiro64:
            return impl::LerInteiro(Texto, true);
        case tcDecimal1:
        case tcDecimal2:
        case tcDecimal3:
        case tcDecimal4:
        case tcDecimal5:
        case tcDecimal6:
        case tcDecimal7:
        case tcDecimal8:
        case tcDecimal10:
            return vazio ? QVariant(0.0) : impl::LerDecimal(Texto, CasasDecimais(Tipo), DecimaisComoDigitos);
        case tcHora:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerHora(Texto, false));
        case tcHoraDigitos:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerHora(Texto, true));
        case tcDataBR:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDMA(Texto, false));
        case tcDataMDA:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDMA(Texto, true));
        case tcDataDDMMAAAA:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDDMMAAAA(Texto));
        case tcBooleano:
        case tcBooleanoTexto:
            return Texto.compare(u"true", Qt::CaseInsensitive) == 0;
        case tcData:
        case tcDataHora:
        case tcDataDigitos:
        case tcDataHoraDigitos:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataHoraAMD(Texto));
    }
    return QVariant();
}

QVariant LerValorTag(TKitXmlElement Elemento, TKitTipoCampo Tipo, bool DecimaisComoDigitos) {
    const QString texto = Trim(Elemento.Text());
    const QVariant valor = LerValorTexto(texto, Tipo, DecimaisComoDigitos);
    if (!valor.isValid())
        throw EKitException(QStringLiteral("Node <") + Elemento.LocalName() +
                            QStringLiteral("> com conteúdo inválido. ") + texto);
    return valor;
}

QString LerAtributo(TKitXmlElement Elemento, const QString& Atributo) { return Trim(Elemento.Attribute(Atributo)); }

QString LerCNPJCPF(TKitXmlElement Elemento) {
    const QString cnpj = Trim(Elemento.FirstChild(QStringLiteral("CNPJ")).Text());
    return cnpj.isEmpty() ? Trim(Elemento.FirstChild(QStringLiteral("CPF")).Text()) : cnpj;
}

void LerAssinatura(TKitXmlElement Elemento, TSignature& Assinatura) {
    if (Elemento.IsNull()) return;
    const TKitXmlElement signedInfo = Elemento.FirstChild(QStringLiteral("SignedInfo"));
    const TKitXmlElement reference = signedInfo.FirstChild(QStringLiteral("Reference"));
    Assinatura.URI = LerAtributo(reference, QStringLiteral("URI"));
    Assinatura.DigestValue = Trim(reference.FirstChild(QStringLiteral("DigestValue")).Text());
    Assinatura.SignatureValue = Trim(Elemento.FirstChild(QStringLiteral("SignatureValue")).Text());
    Assinatura.X509Certificate = Trim(Elemento.FirstChild(QStringLiteral("KeyInfo"))
                                          .FirstChild(QStringLiteral("X509Data"))
                                          .FirstChild(QStringLiteral("X509Certificate"))
                                          .Text());
}
