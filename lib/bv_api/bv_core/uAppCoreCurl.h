// What every libcurl client of the program shares: the one-time global set-up,
// an answer body collected up to a limit, and the plain GET of the look-ups.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>

// curl_global_init, once per process, before any client's curl_easy_init.
void IniciarCurl();

// CURLOPT_WRITEDATA of ReceberCorpoCurl: past Limite bytes the data is
// refused, and libcurl ends the transfer with a write error, so a peer that
// never stops sending cannot fill the memory.
struct TDestinoCurl {
    QByteArray* Corpo;
    qsizetype Limite;
};

// CURLOPT_WRITEFUNCTION appending to a TDestinoCurl.
size_t ReceberCorpoCurl(char* Dados, size_t Tamanho, size_t Quantidade, void* Destino);

struct TPedidoCurl {
    QByteArray Url;
    QList<QByteArray> Cabecalhos;  // whole header lines
    QByteArray AgenteUsuario;
    // PEM bundle of further trusted authorities; the system's store is always used.
    QString ArquivoCA;
    // Milliseconds, for the connection and again for the whole answer.
    int TimeOut = 30000;
    qsizetype Limite = 1024 * 1024;
};

struct TRespostaCurl {
    long Status = 0;
    QByteArray Corpo;
    // Empty when an answer came; otherwise libcurl's reason.
    QString Falha;
    bool TempoEsgotado = false;
};

// A GET with the peer verified, TLS 1.2 or later, redirects followed only to
// HTTPS addresses, the time-out for connecting and again for the whole
// answer, and the body bounded by Limite. Never raises for the transfer:
// a failure is told in Falha. Blocks the caller; any thread may call.
TRespostaCurl HttpGetCurl(const TPedidoCurl& Pedido);
