#include "QdServidorSmtp.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace QdTeste {

namespace {

QByteArray Linha(QTcpSocket& S) {
    while (!S.canReadLine())
        if (!S.waitForReadyRead(10000)) return {};
    return S.readLine();
}

void Enviar(QTcpSocket& S, const QByteArray& Texto) {
    S.write(Texto);
    S.flush();
}

}  // namespace

TServidorSmtp::TServidorSmtp(TModoServidorSmtp Modo, QByteArray Usuario, QByteArray Senha)
    : FModo(Modo), FUsuario(std::move(Usuario)), FSenha(std::move(Senha)) {
    std::promise<quint16> porta;
    std::future<quint16> pronta = porta.get_future();
    FThread = std::thread([this, p = std::move(porta)]() mutable { Rodar(p); });
    FNumeroPorta = pronta.get();
}

TServidorSmtp::~TServidorSmtp() {
    if (FThread.joinable()) FThread.join();
}

TConversaSmtp TServidorSmtp::Conversa() {
    if (FThread.joinable()) FThread.join();
    return FConversa;
}

void TServidorSmtp::Rodar(std::promise<quint16>& Porta) {
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    Porta.set_value(servidor.serverPort());
    if (!servidor.waitForNewConnection(15000)) return;
    std::unique_ptr<QTcpSocket> s(servidor.nextPendingConnection());
    Dialogo(*s);
    if (s->state() != QAbstractSocket::ConnectedState) return;
    s->waitForBytesWritten(2000);
    s->disconnectFromHost();
    if (s->state() != QAbstractSocket::UnconnectedState) s->waitForDisconnected(2000);
}

bool TServidorSmtp::Autenticado(const QByteArray& Usuario, const QByteArray& Senha) {
    FConversa.Usuario = Usuario;
    FConversa.Senha = Senha;
    return FModo != TModoServidorSmtp::RecusarLogin && Usuario == FUsuario && Senha == FSenha;
}

void TServidorSmtp::Dialogo(QTcpSocket& S) {
    if (FModo == TModoServidorSmtp::Gotejar) {
        Enviar(S, "220-");
        for (int i = 0; i < 100; ++i) {
            Enviar(S, "x");
            if (S.waitForDisconnected(50)) return;
        }
        S.abort();
        return;
    }
    Enviar(S, "220 teste ESMTP\r\n");
    for (;;) {
        const QByteArray linha = Linha(S).trimmed();
        if (linha.isEmpty()) return;
        FConversa.Comandos << linha;
        const QByteArray cmd = linha.toUpper();
        if (cmd.startsWith("EHLO")) {
            Enviar(S, "250-teste\r\n250-AUTH PLAIN LOGIN\r\n250 OK\r\n");
        } else if (cmd.startsWith("AUTH PLAIN")) {
            QByteArray b64 = linha.mid(10).trimmed();
            if (b64.isEmpty()) {
                Enviar(S, "334 \r\n");
                b64 = Linha(S).trimmed();
            }
            const QList<QByteArray> campos = QByteArray::fromBase64(b64).split('\0');
            const bool ok = campos.size() == 3 && Autenticado(campos[1], campos[2]);
            Enviar(S, ok ? "235 2.7.0 OK\r\n" : "535 5.7.8 Authentication failed\r\n");
        } else if (cmd.startsWith("AUTH LOGIN")) {
            Enviar(S, "334 VXNlcm5hbWU6\r\n");
            const QByteArray usuario = QByteArray::fromBase64(Linha(S).trimmed());
            Enviar(S, "334 UGFzc3dvcmQ6\r\n");
            const QByteArray senha = QByteArray::fromBase64(Linha(S).trimmed());
            Enviar(S, Autenticado(usuario, senha) ? "235 2.7.0 OK\r\n" : "535 5.7.8 Authentication failed\r\n");
        } else if (cmd.startsWith("MAIL FROM:")) {
            FConversa.MailFrom = linha.mid(10).trimmed();
            if (FModo == TModoServidorSmtp::CairAposMailFrom) {
                S.abort();
                return;
            }
            Enviar(S, "250 OK\r\n");
        } else if (cmd.startsWith("RCPT TO:")) {
            FConversa.RcptTo << linha.mid(8).trimmed();
            Enviar(S, "250 OK\r\n");
        } else if (cmd == "DATA") {
            Enviar(S, "354 go on\r\n");
            QByteArray dados;
            while (!dados.endsWith("\r\n.\r\n")) {
                const QByteArray l = Linha(S);
                if (l.isEmpty()) return;
                dados += l;
            }
            FConversa.Dados = dados.left(dados.size() - 3);
            Enviar(S, "250 OK queued\r\n");
        } else if (cmd == "QUIT") {
            Enviar(S, "221 bye\r\n");
            return;
        } else {
            Enviar(S, "502 unknown\r\n");
        }
    }
}

QByteArray TSecaoMime::Decodificado() const {
    if (Cabecalhos.value("content-transfer-encoding").trimmed().toLower() == "base64")
        return QByteArray::fromBase64(Corpo);
    return Corpo;
}

QString TSecaoMime::NomeArquivo() const {
    const QByteArray disposicao = Cabecalhos.value("content-disposition");
    const qsizetype i = disposicao.indexOf("filename=\"");
    if (i < 0) return {};
    const qsizetype inicio = i + 10;
    return QString::fromUtf8(disposicao.mid(inicio, disposicao.indexOf('"', inicio) - inicio));
}

TSecaoMime LerSecaoMime(const QByteArray& Texto) {
    TSecaoMime p;
    const qsizetype fim = Texto.indexOf("\r\n\r\n");
    for (const QByteArray& l : Texto.left(fim).split('\n')) {
        const qsizetype dp = l.indexOf(':');
        if (dp > 0) p.Cabecalhos[l.left(dp).trimmed().toLower()] = l.mid(dp + 1).trimmed();
    }
    p.Corpo = Texto.mid(fim + 4);
    return p;
}

QList<TSecaoMime> SecoesMime(const TSecaoMime& Mensagem) {
    const QByteArray tipo = Mensagem.Cabecalhos.value("content-type");
    const qsizetype i = tipo.indexOf("boundary=\"");
    const QByteArray limite = "--" + tipo.mid(i + 10, tipo.indexOf('"', i + 10) - i - 10);
    QList<TSecaoMime> secoes;
    QByteArray atual;
    bool dentro = false;
    for (const QByteArray& l : Mensagem.Corpo.split('\n')) {
        const QByteArray t = l.trimmed();
        if (t == limite || t == limite + "--") {
            if (dentro) secoes << LerSecaoMime(atual);
            atual.clear();
            dentro = t == limite;
            continue;
        }
        if (dentro) atual += l + '\n';
    }
    return secoes;
}

}  // namespace QdTeste
