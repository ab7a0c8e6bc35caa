// Unit uHttpRemoto: one HTTP exchange over libcurl as the remote-service
// clients make it — peers verified against the system store plus the
// configured bundle, TLS 1.2 or later, connect and total time-outs, header
// values that cannot add headers, and an answer body bounded in size.
#pragma once

#include <System.h>
#include <uAppCore.h>

#include <QByteArray>
#include <QList>
#include <QString>

struct TPedidoRemoto {
    QByteArray Metodo = "GET";  // GET, POST, PUT, PATCH, DELETE
    QByteArray Url;             // already encoded
    QList<QByteArray> Cabecalhos;  // "Name: value", each checked by CabecalhoSeguro
    QByteArray Corpo;
    bool EnviarCorpo = false;      // POST/PUT/PATCH send Corpo (even empty)
    QString ArquivoMultipart;      // sent as the form part "file" instead of Corpo
    QString ArquivoDestino;        // the answer body goes to this file (removed on failure)
    QByteArray UserAgent;
    QString Usuario, Senha;        // HTTP Basic when Usuario is not empty
    bool SeguirRedirecionamentos = false;
    QString ArquivoCA;             // extra authorities beside the system store
    long TempoConexaoMs = 30000;
    long TempoTotalMs = 120000;
};

struct TRespostaRemota {
    long Status = 0;
    QByteArray TextoStatus;  // the status line's reason phrase
    QByteArray Tipo;         // content type, empty when none declared
    QByteArray Corpo;
    bool Sucesso() const { return Status >= 200 && Status <= 299; }
};

// A failure below HTTP. Socket tells a peer that nobody answers at that
// address (refused, unreachable, reset) from a time-out or a broken answer.
class EFalhaHttp : public Exception {
public:
    EFalhaHttp(const QString& Msg, bool Socket) : Exception(Msg), FSocket(Socket) {}
    bool Socket() const { return FSocket; }
    QString ClassName() const override { return QStringLiteral("EFalhaHttp"); }

private:
    bool FSocket;
};

// "Name: value" with line breaks dropped from the value: a setting or a key
// with a line break could otherwise add a header of its own.
QByteArray CabecalhoSeguro(const QByteArray& Nome, const QString& Valor);

// Raises EFalhaHttp on a transport failure; an error status is an answer.
TRespostaRemota ExecutarHttp(const TPedidoRemoto& Pedido);

// Percent-encodes a value for a query or a path segment (RFC 3986 unreserved kept).
QByteArray CodificarUrl(const QString& Valor);

// The "webserver.*" settings of the report and application servers: Basic
// authentication, the two time-outs (a value that is not an integer counts as
// 30000 ms) and the extra authorities ("webserver.ssl.ca_file").
void AplicarConfiguracaoWebserver(TPedidoRemoto& Pedido, const IConfiguration& Config);
