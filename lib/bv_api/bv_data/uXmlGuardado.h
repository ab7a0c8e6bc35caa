// Unit uXmlGuardado: the signed XML of a note as NOTAS keeps it. Emission
// writes it compressed (NFE_XML_Z) and leaves the text column (NFE_XML) empty;
// older rows and suppliers' XML have only the text. The signing certificate
// is kept once in NFE_CERTIFICADOS, the compressed value holding its hash in
// its place (NFE_XML_CERT names the row). Every reader selects Colunas() and
// takes the text from Ler, so it reads the same whichever a row has.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class IConsulta;
struct TDBContext;

namespace XmlGuardado {

// The columns a reader selects, "nfe_xml, nfe_xml_z" and the certificate as
// "nfe_xml_cert", with Prefixo "n." when given (the alias of NOTAS).
QString Colunas(const QString& Prefixo = QString());

// The compressed column's value for the whole of Xml, certificate included;
// null for an empty text, so a row without XML stays without.
QVariant Comprimir(const QString& Xml);

// What a writer keeps of Xml: the compressed value (NFE_XML_Z) and, when
// the text carries a signing certificate, its hash (NFE_XML_CERT) and the
// certificate's bytes, to be kept by GuardarCertificado in the same
// transaction. Hash is null when the text has no certificate.
struct TGuardado {
    QVariant Comprimido;
    QVariant Hash;
    QByteArray Certificado;
};
TGuardado Guardar(const QString& Xml);

// Keeps Guardado's certificate in NFE_CERTIFICADOS through Q (a statement of
// the writer's session): read first, so a certificate already kept costs no
// write; else inserted and committed at once in a transaction of its own, so
// it stays whatever becomes of the writer's. An identical row another station
// keeps at the same time is taken as kept, never as a failure.
void GuardarCertificado(IConsulta& Q, const TGuardado& Guardado);
// The same in Ctx's transaction, the row looked for through the statement
// the attachment keeps prepared: a certificate already kept (every note but
// a certificate's first) costs no data set. A missing one is kept as above.
void GuardarCertificado(const TDBContext& Ctx, const TGuardado& Guardado);

// The kept certificate under Hash (the NFE_XML_CERT of a row read whole,
// as a data set reads it), through Q; null when Hash is null or no row has it.
QVariant Certificado(IConsulta& Q, const QVariant& Hash);

// The note's XML from the three columns' values: the compressed one when the
// row has it, with the certificate put back where it was signed, the text
// otherwise. A compressed value that does not unpack whole, or whose
// certificate is missing or is not the one cut from it, raises Exception
// naming the note, never an empty, cut or unsigned text.
QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QVariant& Certificado, const QString& Nota);

// SEFAZ's protocol of the note (protNFe): on the row (AUT_XML_T) when it
// fits, in the blob AUT_XML otherwise and in rows stored before; a row has
// one of the two, and readers select coalesce(aut_xml_t, aut_xml).
inline constexpr int LimiteAutorizacaoNaLinha = 2000;
// The values a writer binds for Xml: to aut_xml_t the text that fits, to
// aut_xml the one that does not; the other null.
QVariant AutorizacaoNaLinha(const QString& Xml);
QVariant AutorizacaoNoBlob(const QString& Xml);

}  // namespace XmlGuardado
