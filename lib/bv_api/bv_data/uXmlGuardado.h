// Unit uXmlGuardado: the signed XML of a note as NOTAS keeps it. Emission
// writes it compressed (NFE_XML_Z) and leaves the text column (NFE_XML) empty;
// older rows and suppliers' XML have only the text. Every reader selects both
// and takes the text from here, so it reads the same whichever a row has.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace XmlGuardado {

// The columns a reader selects, "nfe_xml, nfe_xml_z" with Prefixo "n." when given.
QString Colunas(const QString& Prefixo = QString());

// The compressed column's value for Xml; null for an empty text, so a row
// without XML stays without.
QVariant Comprimir(const QString& Xml);

// The note's XML from the two columns' values: the compressed one when the
// row has it, the text otherwise. A compressed value that does not unpack
// whole raises Exception naming the note, never an empty or cut text.
QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QString& Nota = QString());

// SEFAZ's protocol of the note (protNFe): on the row (AUT_XML_T) when it
// fits, in the blob AUT_XML otherwise and in rows stored before; a row has
// one of the two, and readers select coalesce(aut_xml_t, aut_xml).
inline constexpr int LimiteAutorizacaoNaLinha = 2000;
// The values a writer binds for Xml: to aut_xml_t the text that fits, to
// aut_xml the one that does not; the other null.
QVariant AutorizacaoNaLinha(const QString& Xml);
QVariant AutorizacaoNoBlob(const QString& Xml);

}  // namespace XmlGuardado
