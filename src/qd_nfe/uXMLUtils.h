// The small SEFAZ messages (the requests consSitNFe, consReciNFe, ConsCad,
// inutNFe, consStatServ, evento, consGTIN, downloadNFe, and the fake SEFAZ's
// answers), built in the note writer's tree: every text and attribute escaped
// by the tree, and the request handed to libxml2 node for node to be signed
// and validated, as the note is, never written out and read back. And
// TXMLUtils, the conversions of XML text values the controllers, the DANFE
// and the receipt reader share.
#pragma once

#include <KitXmlBase.h>

#include <QAnyStringView>
#include <QString>
#include <QVariant>

class TMensagemSefaz {
public:
    // SemNamespace: a part written to be put into another message, whose
    // namespace it takes (the fake SEFAZ's stored protocols).
    enum TNamespace { ComNamespace, SemNamespace };
    // The root, in the NF-e namespace, with its versao.
    TMensagemSefaz(QAnyStringView Raiz, QAnyStringView Versao, TNamespace Namespace = ComNamespace);
    TMensagemSefaz(const TMensagemSefaz&) = delete;
    TMensagemSefaz& operator=(const TMensagemSefaz&) = delete;

    TKitXmlElement Raiz() const { return FDocumento.Root(); }
    // A new last child of Pai, returned to be filled.
    TKitXmlElement Grupo(TKitXmlElement Pai, QAnyStringView Nome);
    // A new last child of Pai holding the text; the tree escapes it.
    TKitXmlElement Campo(TKitXmlElement Pai, QAnyStringView Nome, const QString& Texto);
    // CNPJ for 14 characters, CPF for any other length.
    TKitXmlElement CnpjOuCpf(TKitXmlElement Pai, const QString& Numero);
    const TKitXmlDocument& Documento() const { return FDocumento; }
    // The root element's text, without declaration.
    QString Xml() const;

private:
    TKitXmlDocument FDocumento;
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
