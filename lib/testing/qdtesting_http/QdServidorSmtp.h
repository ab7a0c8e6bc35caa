// An SMTP server on 127.0.0.1 for the tests of the program's e-mail: one
// connection on a thread of its own (the sender blocks the test's thread), a
// free port, the conversation kept (commands, login, envelope, message), and
// the message read back as MIME: headers, parts, bodies and attachments
// decoded. Modes for the failures a sender must survive.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <future>
#include <thread>

class QTcpSocket;

namespace QdTeste {

// What the client told the server.
struct TConversaSmtp {
    QList<QByteArray> Comandos;
    QByteArray Usuario;
    QByteArray Senha;
    QByteArray MailFrom;
    QList<QByteArray> RcptTo;
    QByteArray Dados;  // the message as sent, without the final "."
};

// Gotejar: a greeting that never ends, one byte every 50 ms, until the
// client leaves (or 5 s pass).
enum class TModoServidorSmtp { Aceitar, RecusarLogin, CairAposMailFrom, Gotejar };

class TServidorSmtp {
public:
    // A login is accepted for Usuario with Senha (never in RecusarLogin).
    explicit TServidorSmtp(TModoServidorSmtp Modo = TModoServidorSmtp::Aceitar,
                           QByteArray Usuario = "loja", QByteArray Senha = "s3nh@");
    ~TServidorSmtp();
    TServidorSmtp(const TServidorSmtp&) = delete;
    TServidorSmtp& operator=(const TServidorSmtp&) = delete;

    quint16 Porta() const { return FNumeroPorta; }
    // Waits until the client is gone (or 15 s without one).
    TConversaSmtp Conversa();

private:
    void Rodar(std::promise<quint16>& Porta);
    void Dialogo(QTcpSocket& S);
    bool Autenticado(const QByteArray& Usuario, const QByteArray& Senha);

    TModoServidorSmtp FModo;
    QByteArray FUsuario, FSenha;
    quint16 FNumeroPorta = 0;
    std::thread FThread;
    TConversaSmtp FConversa;
};

// A MIME entity: headers unfolded and keyed by lower-case name, and its body
// as sent.
struct TSecaoMime {
    QMap<QByteArray, QByteArray> Cabecalhos;
    QByteArray Corpo;

    // The body with its transfer encoding (base64 or none) undone.
    QByteArray Decodificado() const;
    // The "filename" of Content-Disposition; empty when none.
    QString NomeArquivo() const;
};

TSecaoMime LerSecaoMime(const QByteArray& Texto);
// The parts of a multipart entity, in order.
QList<TSecaoMime> SecoesMime(const TSecaoMime& Mensagem);

}  // namespace QdTeste
