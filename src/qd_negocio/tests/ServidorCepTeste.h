// A postal-code web service on 127.0.0.1 for the look-up tests: a thread of
// its own (the look-up blocks the test's thread) that answers every request
// with one fixed HTTP answer and counts the connections.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

class TServidorCepTeste {
public:
    // Corpo is the JSON answer; Status the HTTP status line's tail.
    explicit TServidorCepTeste(QByteArray Corpo, QByteArray Status = "200 OK") {
        const QByteArray resposta = "HTTP/1.1 " + Status +
                                    "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\n"
                                    "Content-Length: " +
                                    QByteArray::number(Corpo.size()) + "\r\n\r\n" + Corpo;
        std::promise<quint16> porta;
        auto futuro = porta.get_future();
        FThread = std::thread([this, resposta, p = std::move(porta)]() mutable { Servir(resposta, p); });
        FPorta = futuro.get();
    }
    ~TServidorCepTeste() {
        FParar = true;
        FThread.join();
    }
    TServidorCepTeste(const TServidorCepTeste&) = delete;
    TServidorCepTeste& operator=(const TServidorCepTeste&) = delete;

    QString Endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPorta); }
    int Conexoes() const { return FConexoes; }

private:
    void Servir(const QByteArray& Resposta, std::promise<quint16>& Porta) {
        QTcpServer servidor;
        Porta.set_value(servidor.listen(QHostAddress::LocalHost, 0) ? servidor.serverPort() : 0);
        while (!FParar) {
            if (!servidor.waitForNewConnection(20)) continue;
            ++FConexoes;
            std::unique_ptr<QTcpSocket> socket(servidor.nextPendingConnection());
            QByteArray pedido;
            while (!FParar && !pedido.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState) {
                socket->waitForReadyRead(20);
                pedido += socket->readAll();
            }
            socket->write(Resposta);
            socket->waitForBytesWritten(2000);
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
        }
    }

    std::thread FThread;
    quint16 FPorta = 0;
    std::atomic<bool> FParar{false};
    std::atomic<int> FConexoes{0};
};
