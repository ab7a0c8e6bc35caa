// A SEFAZ stand-in for the transport tests: HTTPS on 127.0.0.1 that demands a
// client certificate of the test CA, records each request and gives the
// answer set beforehand, or none at all. It serves one connection at a time
// on a thread of its own with Qt's blocking socket calls.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace ServidorSoapTeste {

struct TPedido {
    QByteArray Cabecalho;  // request line and headers
    QByteArray Corpo;
};

class TServidorSoap {
public:
    // Certificado/Chave: the server's PEM files; CA: the roots its clients'
    // certificates must chain to.
    TServidorSoap(const QString& Certificado, const QString& Chave, const QString& CA) {
        std::promise<quint16> porta;
        FPortaPronta = porta.get_future();
        FThread = std::thread(
            [this, Certificado, Chave, CA, p = std::move(porta)]() mutable { Servir(Certificado, Chave, CA, p); });
        FPorta = FPortaPronta.get();
    }
    ~TServidorSoap() {
        FParar = true;
        FThread.join();
    }
    TServidorSoap(const TServidorSoap&) = delete;
    TServidorSoap& operator=(const TServidorSoap&) = delete;

    quint16 Porta() const { return FPorta; }
    QString Url(const QString& Caminho) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(FPorta).arg(Caminho);
    }
    // The answer to every request from now on; Calar keeps the connection
    // open without a word.
    void Responder(int Status, const QByteArray& Corpo, bool Calar = false) {
        std::lock_guard<std::mutex> trava(FTrava);
        FStatus = Status;
        FCorpo = Corpo;
        FCalar = Calar;
    }
    TPedido UltimoPedido() {
        std::lock_guard<std::mutex> trava(FTrava);
        return FPedido;
    }
    int Pedidos() const { return FPedidos; }
    int HandshakesRecusados() const { return FRecusados; }

private:
    class TServidorTls : public QTcpServer {
    public:
        QSslConfiguration Configuracao;

    protected:
        void incomingConnection(qintptr Descritor) override {
            auto* s = new QSslSocket(this);
            s->setSocketDescriptor(Descritor);
            s->setSslConfiguration(Configuracao);
            addPendingConnection(s);
        }
    };

    static QByteArray Ler(const QString& Arquivo) {
        QFile f(Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void Servir(const QString& Certificado, const QString& Chave, const QString& CA, std::promise<quint16>& Porta) {
        TServidorTls servidor;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(Ler(Certificado)));
        conf.setPrivateKey(QSslKey(Ler(Chave), QSsl::Rsa));
        conf.setCaCertificates(QSslCertificate::fromData(Ler(CA)));
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        conf.setProtocol(QSsl::TlsV1_2OrLater);
        servidor.Configuracao = conf;
        servidor.listen(QHostAddress::LocalHost, 0);
        Porta.set_value(servidor.serverPort());
        while (!FParar) {
            if (!servidor.waitForNewConnection(50)) continue;
            auto* s = static_cast<QSslSocket*>(servidor.nextPendingConnection());
            Atender(*s);
            delete s;
        }
    }

    void Atender(QSslSocket& S) {
        S.startServerEncryption();
        if (!S.waitForEncrypted(10000)) {
            ++FRecusados;
            S.abort();
            return;
        }
        QByteArray dados;
        qsizetype fimCabecalho = -1;
        qsizetype tamanho = -1;
        while (!FParar && S.state() == QAbstractSocket::ConnectedState) {
            if (S.bytesAvailable() == 0 && !S.waitForReadyRead(50)) continue;
            dados += S.readAll();
            if (fimCabecalho < 0 && (fimCabecalho = dados.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray cabecalho = dados.left(fimCabecalho).toLower();
                const qsizetype p = cabecalho.indexOf("content-length:");
                tamanho = p < 0 ? 0 : cabecalho.mid(p + 15, cabecalho.indexOf('\r', p) - p - 15).trimmed().toLongLong();
            }
            if (fimCabecalho >= 0 && dados.size() >= fimCabecalho + 4 + tamanho) break;
        }
        int status;
        QByteArray corpo;
        bool calar;
        {
            std::lock_guard<std::mutex> trava(FTrava);
            FPedido = {dados.left(fimCabecalho), dados.mid(fimCabecalho + 4)};
            status = FStatus;
            corpo = FCorpo;
            calar = FCalar;
        }
        ++FPedidos;
        if (calar) {
            // Until the client gives up or the test ends.
            while (!FParar && S.state() == QAbstractSocket::ConnectedState) S.waitForReadyRead(50);
            S.abort();
            return;
        }
        S.write("HTTP/1.1 " + QByteArray::number(status) +
                " X\r\nContent-Type: application/soap+xml; "
                "charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo);
        while (S.bytesToWrite() > 0 && S.waitForBytesWritten(1000)) {
        }
        S.disconnectFromHost();
        if (S.state() != QAbstractSocket::UnconnectedState) S.waitForDisconnected(1000);
    }

    std::thread FThread;
    std::future<quint16> FPortaPronta;
    quint16 FPorta = 0;
    std::atomic<bool> FParar{false};
    std::atomic<int> FPedidos{0};
    std::atomic<int> FRecusados{0};
    std::mutex FTrava;
    int FStatus = 200;
    QByteArray FCorpo;
    bool FCalar = false;
    TPedido FPedido;
};

}  // namespace ServidorSoapTeste
