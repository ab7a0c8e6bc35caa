// A web server on 127.0.0.1 for the tests of the program's HTTP clients: a
// thread of its own (the clients block the test's thread), a free port, routes
// scripted by method and path, every request recorded, and the failures a
// client must survive (refused, accepted but never answered, never accepted,
// error statuses, bodies that are not JSON, a slow answer, TLS under a test
// authority made when the test runs).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace QdTeste {

struct TRespostaHttp {
    TRespostaHttp(int Status_ = 200, QByteArray Corpo_ = {}, QByteArray Tipo_ = "application/json; charset=utf-8")
        : Status(Status_), Corpo(std::move(Corpo_)), Tipo(std::move(Tipo_)) {}

    int Status;
    QByteArray Corpo;
    QByteArray Tipo;
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;  // extra header lines
    int AtrasoMs = 0;          // wait before answering (a slow server)
    bool SemResposta = false;  // read the request, then stay silent until the server ends
    bool Fechar = false;       // read the request, then close without a word
    QByteArray Literal;        // when set, sent as it is instead of the fields above

    static TRespostaHttp Json(int Status, const QByteArray& Corpo) { return {Status, Corpo}; }
    static TRespostaHttp Texto(int Status, const QByteArray& Corpo) { return {Status, Corpo, "text/html"}; }
    // The whole answer as it goes on the wire (status line, headers, body).
    QByteArray Bruta() const;
};

struct TPedidoHttp {
    QByteArray Metodo;
    QByteArray Alvo;  // path and query as sent
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    QByteArray Bruto;  // the request as read, header and body

    QByteArray Caminho() const { return Alvo.left(Alvo.indexOf('?') < 0 ? Alvo.size() : Alvo.indexOf('?')); }
    QByteArray Consulta() const { return Alvo.indexOf('?') < 0 ? QByteArray() : Alvo.mid(Alvo.indexOf('?') + 1); }
    // The value of a header (name in any case), empty when absent.
    QByteArray Cabecalho(const QByteArray& Nome) const;
    // "METHOD target body", trimmed.
    QString Resumo() const;
};

// A certificate authority and a server certificate for 127.0.0.1 signed by it,
// made with the openssl tool in a folder of their own.
struct TPkiTeste {
    QString Pasta;
    QString ArquivoCA;           // the authority's certificate (PEM)
    QString ArquivoCertificado;  // the server's certificate (PEM)
    QString ArquivoChave;        // the server's private key (PEM)

    // Made once per test program; empty Pasta when openssl is missing.
    static const TPkiTeste& Obter();
};

class TServidorHttp {
public:
    enum class TModo { Normal, Tls, NuncaAceita };

    explicit TServidorHttp(TModo Modo = TModo::Normal);
    ~TServidorHttp();
    TServidorHttp(const TServidorHttp&) = delete;
    TServidorHttp& operator=(const TServidorHttp&) = delete;

    // Answers a request with this method and path (query ignored) with
    // Resposta, every time. The latest route for a method and path wins.
    void Rota(const QByteArray& Metodo, const QByteArray& Caminho, const TRespostaHttp& Resposta);
    // Answers the requests that match no route, one each, in order; past the
    // last of them (and with none) such a request gets the default answer.
    void Enfileirar(const TRespostaHttp& Resposta);
    // The answer when no route matches and the queue is empty (a 404 unless set).
    void RespostaPadrao(const TRespostaHttp& Resposta);

    QString Endereco() const;  // "http://127.0.0.1:port" or "https://…"
    quint16 Porta() const { return FPorta; }
    QList<TPedidoHttp> Pedidos() const;
    QStringList Resumos() const;
    int Conexoes() const { return FConexoes; }

    // An address where nothing listens: a connection there is refused.
    static QString EnderecoRecusado();

private:
    void Servir(std::promise<quint16>* Porta);
    TRespostaHttp Escolher(const TPedidoHttp& Pedido);

    TModo FModo;
    std::thread FThread;
    quint16 FPorta = 0;
    std::atomic<bool> FParar{false};
    std::atomic<int> FConexoes{0};
    mutable QMutex FTrava;
    QList<QPair<QByteArray, TRespostaHttp>> FRotas;  // "METHOD path"
    QList<TRespostaHttp> FFila;
    TRespostaHttp FPadrao = TRespostaHttp::Json(404, R"({"message":"Rota não encontrada"})");
    QList<TPedidoHttp> FPedidos;
};

}  // namespace QdTeste
