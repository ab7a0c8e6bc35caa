// The XML document under the component kit's writers and readers (a tree in
// an arena of its own behind a node handle; libxml2 parses the texts read),
// the field kinds every writer and reader shares, and the typed reading of
// tag values.
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <string_view>

struct _xmlDoc;

class TSignature;

// The ordinal of each member is the kind number the documents' field tables use.
enum TKitTipoCampo : quint8 {
    tcTexto,            // 0  text, trimmed
    tcInteiro,          // 1  32-bit integer, zero-padded to the minimum length
    tcInteiro64,        // 2  64-bit integer, the same
    tcData,             // 3  yyyy-mm-dd
    tcDataHora,         // 4  yyyy-mm-ddThh:nn:ss
    tcDigitos,          // 5  text of digits only
    tcDecimal1,         // 6  read only
    tcDecimal2,         // 7
    tcDecimal3,         // 8
    tcDecimal4,         // 9
    tcDecimal5,         // 10
    tcDecimal6,         // 11
    tcDecimal7,         // 12
    tcDecimal8,         // 13
    tcDecimal10,        // 14
    tcHora,             // 15 hh:nn:ss
    tcDataDigitos,      // 16 yyyymmdd
    tcHoraDigitos,      // 17 hhnnss
    tcDataBR,           // 18 dd/mm/yyyy
    tcDataHoraDigitos,  // 19 yyyymmddhhnnss; read only in the DOM writer
    tcBooleano,         // 20 true/false
    tcTextoBruto,       // 21 text as given, not trimmed
    tcTextoZeros,       // 22 trimmed text zero-padded to the minimum length
    tcDataMDA,          // 23 mm/dd/yyyy, read only
    tcBooleanoTexto,    // 24 true/false; read only in the DOM writer
    tcDataDDMMAAAA,     // 25 ddmmyyyy, read only
};

// Number of decimal places of a decimal kind; -1 for any other kind. A
// table, inline: every field of a document asks.
inline int CasasDecimais(TKitTipoCampo Tipo) {
    constexpr signed char casas[] = {-1, -1, -1, -1, -1, -1, 1,  2,  3,  4,  5,  6,  7,
                                     8,  10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static_assert(sizeof casas == tcDataDDMMAAAA + 1);
    return quint8(Tipo) < sizeof casas ? casas[Tipo] : -1;
}

struct TKitXmlNo;
class TKitXmlArena;
class TKitXmlFluxo;

// A handle to an element of a TKitXmlDocument; the document owns it. A default
// handle is "none": appending it does nothing and reading it reads empty.
// Handles die with their document's Clear() or destruction.
class TKitXmlElement {
public:
    TKitXmlElement() = default;
    explicit TKitXmlElement(TKitXmlNo* No) : FNo(No) {}

    bool IsNull() const { return FNo == nullptr; }
    explicit operator bool() const { return FNo != nullptr; }
    TKitXmlNo* No() const { return FNo; }
    friend bool operator==(TKitXmlElement A, TKitXmlElement B) { return A.FNo == B.FNo; }

    QString Name() const;  // as written, prefix included
    QString LocalName() const;
    QString Text() const;                          // all text below, untrimmed
    QString Attribute(const QString& Nome) const;  // empty when absent
    // The namespace of the element's prefix (or the default one) as declared
    // on it or its nearest ancestor; empty when none is.
    QString NamespaceURI() const;
    // First child element, or the first whose local name is Nome.
    TKitXmlElement FirstChild(const QString& Nome = QString()) const;
    // Next sibling element, or the next whose local name is Nome.
    TKitXmlElement NextSibling(const QString& Nome = QString()) const;

    // Moves Filho (a new element or one of another parent) to the end of this
    // element; an element of another document is copied instead. A null Filho,
    // this element itself or one of its ancestors is ignored.
    void AppendChild(TKitXmlElement Filho);
    // Replaces an attribute of the same name.
    void SetAttribute(QAnyStringView Nome, QAnyStringView Valor);
    // Characters XML 1.0 cannot hold (control characters other than tab, LF
    // and CR, unpaired surrogates, U+FFFE/U+FFFF) are dropped: a description
    // pasted with one of them would make the whole document unreadable.
    void AddText(QStringView Texto);
    void AddText(const QString& Texto) { AddText(QStringView(Texto)); }
    void AddText(std::string_view Utf8);
    void AddCData(const QString& Texto);
    // The element is complete: nothing more is added to it. A document that
    // writes its text as it goes (TKitXmlDocument::IniciarFluxo) ends the
    // element here, for its parent to take in order; the tree ignores it.
    void Concluir();
    // The element and its content, serialised without declaration (characters
    // beyond ASCII in attribute values as character references).
    QByteArray Xml() const;
    // The element as a text of its own: each element declares its namespace
    // where it differs from its parent's (this one always when it has one),
    // other declarations go, texts of blanks alone between tags go, and only
    // "&", "<", ">" (and in attributes the quote) are escaped: the form in
    // which answers' protocols have always been stored.
    QString XmlIsolado() const;

private:
    TKitXmlNo* FNo = nullptr;
};

// One XML document in memory of its own: every node, name and text lives in
// the document's arena, so building a note of thousands of fields costs no
// allocation per field, and a group built and then dropped by a writer is
// freed with the rest by Clear() or destruction. Elements are created
// unattached and stay valid until then.
class TKitXmlDocument {
public:
    TKitXmlDocument();
    ~TKitXmlDocument();
    TKitXmlDocument(const TKitXmlDocument&) = delete;
    TKitXmlDocument& operator=(const TKitXmlDocument&) = delete;

    void Clear();
    // With a NamespaceURI the element declares it, as default namespace or
    // under Prefixo (the element then is Prefixo:Nome).
    TKitXmlElement CreateElement(QAnyStringView Nome, QAnyStringView NamespaceURI = {}, QAnyStringView Prefixo = {});
    TKitXmlElement Root() const;
    void SetRoot(TKitXmlElement Elemento);

    // UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>; the
    // characters XML reserves are escaped. Empty without a root.
    QByteArray Xml() const;
    // The document as a libxml2 tree, node for node what parsing Xml() would
    // give, without making the text; null without a root. The caller frees it
    // with xmlFreeDoc.
    _xmlDoc* DocumentoLibxml2() const;
    // Replaces the content by the parsed text (elements, attributes, text and
    // CDATA; comments and processing instructions are dropped); false (and an
    // empty document) when it is not well-formed. A text with a DOCTYPE raises
    // EKitException (the document stays empty): no entity is ever declared,
    // expanded or fetched, and nothing is read from the network.
    // Codificacao, when given, overrides what the declaration says (a text
    // already decoded).
    bool LoadXml(const QByteArray& Xml, const char* Codificacao = nullptr);

    // Until TerminarFluxo the document keeps no tree: each element goes into
    // the text the moment it is made (start tag, attributes, texts), and its
    // end tag when its parent takes it. That holds while the document is
    // built in reading order: attributes set before the first child, each
    // element made after its previous sibling is complete and taken by its
    // parent before the parent is complete, nothing dropped or moved. Clear()
    // starts the text again and keeps the mode.
    void IniciarFluxo();
    // Leaves the mode. True with the text in Xml (what Xml() would have
    // given of the same tree) when every element kept that order; false,
    // with Xml empty, when one did not, and the text then is to be made
    // from the tree. The document is left empty either way.
    bool TerminarFluxo(QByteArray& Xml);
    // While the text is written as it is built, a field (an element of text
    // only; an empty text writes the empty element) in one step, complete as
    // Concluir leaves it, for the element open on top to take next. A null
    // handle, with nothing written, in the tree mode, without an element open,
    // or when the name or the text is not printable ASCII free of "<", ">"
    // and "&": the caller then uses CreateElement and AddText.
    TKitXmlElement CriarCampoEmFluxo(QAnyStringView Nome, QStringView Texto);
    TKitXmlElement CriarCampoEmFluxo(QAnyStringView Nome, std::string_view Ascii);

private:
    std::unique_ptr<TKitXmlArena> FArena;
    std::unique_ptr<TKitXmlFluxo> FFluxo;
    TKitXmlNo* FRaiz = nullptr;
};

// How every text from outside reaches libxml2 (LoadXml's parse too): no
// network, no DTD loaded, no entity substituted, and a DOCTYPE stops the
// parse before its internal subset can declare one entity (a few hundred
// bytes of nested entities grow to gigabytes when a node's content is read).
// Null when the text is not well-formed (xmlGetLastError tells why) or has a
// DOCTYPE (ComDoctype then true). Codificacao, when given, overrides what the
// declaration says. The caller frees the document with xmlFreeDoc.
_xmlDoc* LerXmlSemDoctype(const QByteArray& Xml, const char* Codificacao, bool& ComDoctype);
// "Documento XML recusado: ..." naming the DOCTYPE, for the readers that refuse one.
QString MensagemXmlComDoctype();

// Typed reading of a tag value. Elemento may be null (reads as empty).
// DecimaisComoDigitos: the decimal kinds hold digits without separator, the
// last places being the fraction. Raises EKitException only for a kind
// outside TKitTipoCampo.
QVariant LerValorTag(TKitXmlElement Elemento, TKitTipoCampo Tipo, bool DecimaisComoDigitos = false);
// The same reading of a trimmed text; an invalid QVariant for a kind outside
// TKitTipoCampo. Date-times also take "dd/mm/yyyy" with a time after "T", a
// blank or nothing.
QVariant LerValorTexto(const QString& Texto, TKitTipoCampo Tipo, bool DecimaisComoDigitos = false);
// The attribute's trimmed value, or an empty text.
QString LerAtributo(TKitXmlElement Elemento, const QString& Atributo);
// The child CNPJ, or the child CPF when the CNPJ is empty.
QString LerCNPJCPF(TKitXmlElement Elemento);
// Fills URI, DigestValue, SignatureValue and X509Certificate from a Signature
// element; a null element leaves Assinatura unchanged.
void LerAssinatura(TKitXmlElement Elemento, TSignature& Assinatura);
