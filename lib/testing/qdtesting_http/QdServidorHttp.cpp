#include "QdServidorHttp.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace QdTeste {

namespace {

QByteArray TextoStatus(int Status) {
    switch (Status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 422: return "Unprocessable Entity";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Hands TLS sockets to the blocking loop when the server speaks HTTPS.
class TServidorTcp : public QTcpServer {
public:
    bool Tls = false;

protected:
    void incomingConnection(qintptr Descritor) override {
        if (!Tls) {
            QTcpServer::incomingConnection(Descritor);
            return;
        }
        const TPkiTeste& pki = TPkiTeste::Obter();
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(Descritor);
        socket->setLocalCertificate(QSslCertificate::fromPath(pki.ArquivoCertificado).value(0));
        QFile chave(pki.ArquivoChave);
        chave.open(QIODevice::ReadOnly);
        socket->setPrivateKey(QSslKey(chave.readAll(), QSsl::Rsa));
        addPendingConnection(socket);
    }
};

// Reads one request: the header, then Content-Length bytes of body. An
// "Expect: 100-continue" gets its interim answer so the client sends on.
TPedidoHttp LerPedido(QTcpSocket& Socket, const std::atomic<bool>& Parar) {
    TPedidoHttp pedido;
    QByteArray dados = Socket.readAll();
    qsizetype fim = -1;
    qsizetype tamanho = 0;
    while (!Parar && Socket.state() == QAbstractSocket::ConnectedState) {
        if (fim < 0 && (fim = dados.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> linhas = dados.left(fim).split('\n');
            const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
            pedido.Metodo = inicio.value(0);
            pedido.Alvo = inicio.value(1);
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                const qsizetype dois = linhas[i].indexOf(':');
                if (dois > 0) pedido.Cabecalhos.append({linhas[i].left(dois).trimmed(), linhas[i].mid(dois + 1).trimmed()});
            }
            tamanho = pedido.Cabecalho("content-length").toLongLong();
            if (pedido.Cabecalho("expect").toLower() == "100-continue") {
                Socket.write("HTTP/1.1 100 Continue\r\n\r\n");
                Socket.flush();
            }
        }
        if (fim >= 0 && dados.size() >= fim + 4 + tamanho) break;
        Socket.waitForReadyRead(20);
        dados += Socket.readAll();
    }
    pedido.Bruto = dados;
    if (fim >= 0) pedido.Corpo = dados.mid(fim + 4);
    return pedido;
}

}  // namespace

QByteArray TRespostaHttp::Bruta() const {
    if (!Literal.isEmpty()) return Literal;
    QByteArray r = "HTTP/1.1 " + QByteArray::number(Status) + ' ' + TextoStatus(Status) + "\r\nConnection: close\r\n";
    if (!Tipo.isEmpty()) r += "Content-Type: " + Tipo + "\r\n";
    for (const auto& [nome, valor] : Cabecalhos) r += nome + ": " + valor + "\r\n";
    return r + "Content-Length: " + QByteArray::number(Corpo.size()) + "\r\n\r\n" + Corpo;
}

QByteArray TPedidoHttp::Cabecalho(const QByteArray& Nome) const {
    for (const auto& [nome, valor] : Cabecalhos)
        if (nome.toLower() == Nome.toLower()) return valor;
    return {};
}

QString TPedidoHttp::Resumo() const { return QString::fromUtf8(Metodo + ' ' + Alvo + ' ' + Corpo).trimmed(); }

const TPkiTeste& TPkiTeste::Obter() {
    static const TPkiTeste pki = [] {
        static QTemporaryDir pasta;
        TPkiTeste p;
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty() || !pasta.isValid()) return p;
        const QString d = pasta.path();
        const QString ext = d + QStringLiteral("/ext.cnf");
        QFile f(ext);
        f.open(QIODevice::WriteOnly);
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        f.close();
        const auto rodar = [&](const QStringList& Args) {
            QProcess proc;
            proc.start(openssl, Args);
            return proc.waitForFinished(60000) && proc.exitCode() == 0;
        };
        const bool ok =
            rodar({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Quindora CA de teste",
                   "-keyout", d + "/ca.key", "-out", d + "/ca.pem"}) &&
            rodar({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", d + "/servidor.key",
                   "-out", d + "/servidor.csr"}) &&
            rodar({"x509", "-req", "-in", d + "/servidor.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca.key",
                   "-CAcreateserial", "-days", "2", "-extfile", ext, "-out", d + "/servidor.pem"});
        if (!ok) return p;
        p.Pasta = d;
        p.ArquivoCA = d + QStringLiteral("/ca.pem");
        p.ArquivoCertificado = d + QStringLiteral("/servidor.pem");
        p.ArquivoChave = d + QStringLiteral("/servidor.key");
        return p;
    }();
    return pki;
}

TServidorHttp::TServidorHttp(TModo Modo) : FModo(Modo) {
    if (Modo == TModo::Tls) TPkiTeste::Obter();  // made here, not on the server's thread mid-handshake
    std::promise<quint16> porta;
    auto futuro = porta.get_future();
    FThread = std::thread([this, &porta] { Servir(&porta); });
    FPorta = futuro.get();
}

TServidorHttp::~TServidorHttp() {
    FParar = true;
    FThread.join();
}

void TServidorHttp::Rota(const QByteArray& Metodo, const QByteArray& Caminho, const TRespostaHttp& Resposta) {
    QMutexLocker trava(&FTrava);
    FRotas.prepend({Metodo + ' ' + Caminho, Resposta});
}

void TServidorHttp::Enfileirar(const TRespostaHttp& Resposta) {
    QMutexLocker trava(&FTrava);
    FFila.append(Resposta);
}

void TServidorHttp::RespostaPadrao(const TRespostaHttp& Resposta) {
    QMutexLocker trava(&FTrava);
    FPadrao = Resposta;
}

QString TServidorHttp::Endereco() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(FModo == TModo::Tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FPorta);
}

QList<TPedidoHttp> TServidorHttp::Pedidos() const {
    QMutexLocker trava(&FTrava);
    return FPedidos;
}

QStringList TServidorHttp::Resumos() const {
    QStringList r;
    for (const TPedidoHttp& p : Pedidos()) r << p.Resumo();
    return r;
}

QString TServidorHttp::EnderecoRecusado() {
    QTcpServer livre;
    livre.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = livre.serverPort();
    livre.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(porta);
}

TRespostaHttp TServidorHttp::Escolher(const TPedidoHttp& Pedido) {
    QMutexLocker trava(&FTrava);
    FPedidos.append(Pedido);
    const QByteArray chave = Pedido.Metodo + ' ' + Pedido.Caminho();
    for (const auto& [rota, resposta] : FRotas)
        if (rota == chave) return resposta;
    if (!FFila.isEmpty()) return FFila.takeFirst();
    return FPadrao;
}

void TServidorHttp::Servir(std::promise<quint16>* Porta) {
    TServidorTcp servidor;
    servidor.Tls = FModo == TModo::Tls;
    // A listen backlog still completes the handshake: never accepting leaves
    // the client connected to nobody who reads.
    Porta->set_value(servidor.listen(QHostAddress::LocalHost, 0) ? servidor.serverPort() : 0);
    while (!FParar) {
        if (FModo == TModo::NuncaAceita) {
            QThread::msleep(20);
            continue;
        }
        // Clients that connected together are all queued at once: serve the
        // queue before waiting for a new one, or they wait for nobody.
        if (!servidor.hasPendingConnections() && !servidor.waitForNewConnection(20)) continue;
        ++FConexoes;
        std::unique_ptr<QTcpSocket> socket(servidor.nextPendingConnection());
        if (auto* ssl = qobject_cast<QSslSocket*>(socket.get())) {
            ssl->startServerEncryption();
            if (!ssl->waitForEncrypted(5000)) continue;  // the client refused the certificate
        }
        const TPedidoHttp pedido = LerPedido(*socket, FParar);
        if (pedido.Metodo.isEmpty()) continue;
        const TRespostaHttp resposta = Escolher(pedido);
        if (resposta.SemResposta) {
            while (!FParar && socket->state() == QAbstractSocket::ConnectedState) socket->waitForReadyRead(20);
            continue;
        }
        if (resposta.Fechar) {
            socket->abort();
            continue;
        }
        for (int esperado = 0; esperado < resposta.AtrasoMs && !FParar; esperado += 10) QThread::msleep(10);
        socket->write(resposta.Bruta());
        socket->waitForBytesWritten(2000);
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
    }
}

}  // namespace QdTeste
