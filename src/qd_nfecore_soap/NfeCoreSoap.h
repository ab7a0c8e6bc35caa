// SOAP 1.2 of the SEFAZ web services: the envelope around a request and the
// result element taken out of the answer.
#pragma once

#include <QByteArray>
#include <QString>

// The service's request in one line: the XML declaration first, then the
// envelope with nfeDadosMsg in the service's WSDL namespace. The request keeps
// its bytes (its signature covers them) but loses its own XML declaration.
// Cabecalho, when given, is the content of an nfeCabecMsg header (services of
// the older generation want cUF and versaoDados there).
QString MontarEnvelopeSoap(const QString& NamespaceWsdl, const QString& Dados, const QString& Cabecalho = QString());

// The first element child of nfeResultMsg, serialised standalone (the
// namespaces it uses declared on it, no XML declaration). A body that is not
// XML is handed back as it came, for the caller's "invalid answer" check.
// Raises ENfeCoreException for a SOAP Fault, an HTTP status other than 200 or
// an answer without nfeResultMsg.
QString ExtrairRespostaSoap(long StatusHttp, const QByteArray& Corpo);
