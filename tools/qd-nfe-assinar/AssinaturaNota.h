// The signing tool's work, apart from its command line so that its tests and
// the fuzz target reach it: a note file read whole, signed with an A1
// certificate file and checked against the official schemas.
#pragma once

#include <QByteArray>
#include <QString>

class TArquivoXml;

// Loads Conteudo, the bytes of a note file, into Nota: UTF-8 text, well
// formed, an NFe root. Raises Exception with a Portuguese message that names
// the line at fault; the caller names the file.
void LerNota(TArquivoXml& Nota, const QByteArray& Conteudo);

struct TPedidoAssinatura {
    QString ArquivoNota;
    QString ArquivoCertificado;
    QString Senha;  // of the certificate file; never logged
    QString PastaEsquemas;
};

// The note signed (infNFe) and valid against the schemas of PastaEsquemas, as
// UTF-8 text with its XML declaration. Raises Exception "<file>: <message>"
// naming the file at fault; a note the schemas refuse gets one line per
// complaint, with its line and field.
QByteArray AssinarNota(const TPedidoAssinatura& Pedido);
