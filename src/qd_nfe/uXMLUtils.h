// The writer of the small SEFAZ requests (consSitNFe, consReciNFe, ConsCad,
// inutNFe, consStatServ, evento, consGTIN, downloadNFe): an element tree
// turned into one line of text by formatting, with no document model and no
// checks of names or schema order. And TXMLUtils, the conversions of XML
// text values the controllers, the DANFE and the receipt reader share.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class TTagNode {
public:
    explicit TTagNode(const QString& Nome);
    TTagNode(const TTagNode&) = delete;
    TTagNode& operator=(const TTagNode&) = delete;

    // The value is written as given, never escaped.
    void AdicionarAtributo(const QString& Nome, const QString& Valor);
    // Both return the child, now owned by this node, so calls chain.
    TTagNode* AdicionarFilho(const QString& Nome);
    TTagNode* AdicionarNo(std::unique_ptr<TTagNode> No);
    // Escapar replaces & < > " ' by their entities ("&" first).
    void SetTexto(const QString& Valor, bool Escapar);

    // AutoFechar writes an element without text or children as "<x/>"
    // rather than "<x></x>". The text comes before the children.
    QString GerarXml(bool AutoFechar) const;
    QString GerarAtributos() const;
    QString GerarXmlFilhos(bool AutoFechar) const;

    QString Nome() const { return FNome; }
    QString Texto() const { return FTexto; }
    const QStringList& Atributos() const { return FAtributos; }
    const std::vector<std::unique_ptr<TTagNode>>& Filhos() const { return FFilhos; }
    TTagNode* Pai() const { return FPai; }

private:
    QString FNome;
    QString FTexto;
    QStringList FAtributos;  // "name=value" lines in insertion order
    std::vector<std::unique_ptr<TTagNode>> FFilhos;
    TTagNode* FPai = nullptr;  // not owned
};

class TXmlBuilder {
public:
    TXmlBuilder(const QString& Versao, const QString& Encoding, const QString& NomeRaiz);

    // The declaration followed directly by the root's XML.
    QString GerarXml(bool AutoFechar) const;

    QString Encoding() const { return FEncoding; }
    TTagNode* Raiz() const { return FRaiz.get(); }
    QString Versao() const { return FVersao; }

private:
    QString FEncoding;
    std::unique_ptr<TTagNode> FRaiz;
    QString FVersao;
};

class TXMLUtils {
public:
    // Tipo: 0 entities decoded, 1 integer of the digits alone, 2 yyyy-mm-dd,
    // 3 yyyy-mm-ddThh:nn:ss, 4 text as is, 5-8 and 10 decimal with ".", 9
    // hh:nn:ss, 11 yyyymmdd, 12 hhnnss, 13 dd/mm/yyyy. Dates and times are
    // TDateTime; a position without digits raises EConvertError, a Tipo
    // above 13 Exception "Conteúdo inválido: <value>".
    static QVariant XmlParaVariant(const QVariant& Valor, quint8 Tipo);
    // The NFe element of a signed note or of an enviNFe batch, with its
    // namespace and without an XML declaration. A blank text raises
    // uAppCore::EValidationError; text that is not XML or has no NFe element
    // raises EXMLDocError.
    static QString ExtrairNFe(const QString& Xml);
    // The UTF-8 bytes of the text, no byte-order mark; EFCreateError when
    // the file can't be written.
    static void SalvarTextoEmArquivo(const QString& Texto, const QString& Arquivo);
    // The shared decoder's (dfeEntidadesXml.h) under the names the NF-e
    // units call.
    static int HexParaInteiro(const QString& Hex);
    static QString HexParaTexto(const QString& Hex);
    static QString DecodificarEntidades(const QVariant& Valor);
};
