// The XML document under the component kit's writers and readers (libxml2
// behind a small owner and a node handle), the field kinds every writer and
// reader shares, and the typed reading of tag values.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <string_view>

struct _xmlDict;
struct _xmlDoc;
struct _xmlNode;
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

// Number of decimal places of a decimal kind; -1 for any other kind.
int CasasDecimais(TKitTipoCampo Tipo);

// A handle to an element of a TKitXmlDocument; the document owns it. A default
// handle is "none": appending it does nothing and reading it reads empty.
// Handles die with their document's Clear() or destruction.
class TKitXmlElement {
public:
    TKitXmlElement() = default;
    explicit TKitXmlElement(_xmlNode* No) : FNo(No) {}

    bool IsNull() const { return FNo == nullptr; }
    explicit operator bool() const { return FNo != nullptr; }
    _xmlNode* No() const { return FNo; }

    QString Name() const;  // as written, prefix included
    QString LocalName() const;
    QString Text() const;                          // all text below, untrimmed
    QString Attribute(const QString& Nome) const;  // empty when absent
    // First child element, or the first whose local name is Nome.
    TKitXmlElement FirstChild(const QString& Nome = QString()) const;
    // Next sibling element, or the next whose local name is Nome.
    TKitXmlElement NextSibling(const QString& Nome = QString()) const;

    // Moves Filho (a new element or one of another parent in the same
    // document) to the end of this element; a null Filho is ignored.
    void AppendChild(TKitXmlElement Filho);
    void SetAttribute(const QString& Nome, const QString& Valor);
    void AddText(const QString& Texto);
    void AddText(std::string_view Utf8);
    void AddCData(const QString& Texto);
    // The element and its content, serialised without declaration.
    QByteArray Xml() const;

private:
    _xmlNode* FNo = nullptr;
};

// Owns one libxml2 document. Elements are created unattached and live until
// they are appended somewhere, or until Clear() or destruction frees them, so a
// group built and then dropped by a writer never leaks.
class TKitXmlDocument {
public:
    TKitXmlDocument();
    ~TKitXmlDocument();
    TKitXmlDocument(const TKitXmlDocument&) = delete;
    TKitXmlDocument& operator=(const TKitXmlDocument&) = delete;

    void Clear();
    // With a NamespaceURI the element declares it, as default namespace or
    // under Prefixo.
    TKitXmlElement CreateElement(const QString& Nome, const QString& NamespaceURI = QString(),
                                 const QString& Prefixo = QString());
    // Nome is ASCII (the tag names of the layouts): no conversion at all.
    TKitXmlElement CreateElement(std::string_view Nome);
    TKitXmlElement Root() const;
    void SetRoot(TKitXmlElement Elemento);

    // UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>; the
    // characters XML reserves are escaped. Empty without a root.
    QByteArray Xml() const;
    // Replaces the content by the parsed text; false (and an empty document)
    // when it is not well-formed. No network, no external entities.
    bool LoadXml(const QByteArray& Xml);

private:
    void Criar();
    void Liberar();

    _xmlDict* FNomes = nullptr;  // one reference per document holds it too
    _xmlDoc* FDoc = nullptr;
    _xmlNode* FAvulsos = nullptr;  // parent of the elements not appended yet
};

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
