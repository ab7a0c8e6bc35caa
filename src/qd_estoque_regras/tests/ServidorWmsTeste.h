// A WMS server on 127.0.0.1 for the tests: a thread of its own (the client
// blocks the test's thread) that answers each request with the next scripted
// answer and records what it was asked.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

class TServidorWmsTeste {
public:
    struct TResposta {
        QByteArray Status = "200 OK";
        QByteArray Corpo;
        QByteArray Tipo = "application/json; charset=utf-8";
    };

    // One answer per expected request; a request past the last gets a 500.
    explicit TServidorWmsTeste(QList<TResposta> Respostas) : FRespostas(std::move(Respostas)) {
        std::promise<quint16> porta;
        auto futuro = porta.get_future();
        FThread = std::thread([this, p = std::move(porta)]() mutable { Servir(p); });
        FPorta = futuro.get();
    }
    ~TServidorWmsTeste() {
        FParar = true;
        FThread.join();
    }
    TServidorWmsTeste(const TServidorWmsTeste&) = delete;
    TServidorWmsTeste& operator=(const TServidorWmsTeste&) = delete;

    QString Endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPorta); }
    // Each request as "METHOD target body", in arrival order.
    QStringList Pedidos() const {
        QMutexLocker trava(&FTrava);
        return FPedidos;
    }
    // The x-api-key header of every request, joined by ";".
    QString Chaves() const {
        QMutexLocker trava(&FTrava);
        return FChaves.join(u';');
    }

private:
    void Servir(std::promise<quint16>& Porta) {
        QTcpServer servidor;
        Porta.set_value(servidor.listen(QHostAddress::LocalHost, 0) ? servidor.serverPort() : 0);
        int atendidos = 0;
        while (!FParar) {
            if (!servidor.waitForNewConnection(20)) continue;
            std::unique_ptr<QTcpSocket> socket(servidor.nextPendingConnection());
            QByteArray pedido;
            qsizetype fimCabecalho = -1;
            qsizetype tamanho = 0;
            while (!FParar && socket->state() == QAbstractSocket::ConnectedState) {
                socket->waitForReadyRead(20);
                pedido += socket->readAll();
                if (fimCabecalho < 0 && (fimCabecalho = pedido.indexOf("\r\n\r\n")) >= 0) {
                    for (const QByteArray& linha : pedido.left(fimCabecalho).split('\n'))
                        if (linha.toLower().startsWith("content-length:"))
                            tamanho = linha.mid(15).trimmed().toLongLong();
                }
                if (fimCabecalho >= 0 && pedido.size() >= fimCabecalho + 4 + tamanho) break;
            }
            Registrar(pedido, fimCabecalho);
            const TResposta r = atendidos < FRespostas.size() ? FRespostas[atendidos] : TResposta{"500 Erro", {}, {}};
            ++atendidos;
            QByteArray resposta = "HTTP/1.1 " + r.Status + "\r\nConnection: close\r\n";
            if (!r.Tipo.isEmpty()) resposta += "Content-Type: " + r.Tipo + "\r\n";
            resposta += "Content-Length: " + QByteArray::number(r.Corpo.size()) + "\r\n\r\n" + r.Corpo;
            socket->write(resposta);
            socket->waitForBytesWritten(2000);
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
        }
    }
    void Registrar(const QByteArray& Pedido, qsizetype FimCabecalho) {
        const QList<QByteArray> linhas = Pedido.left(FimCabecalho).split('\n');
        const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
        QString chave;
        for (const QByteArray& linha : linhas)
            if (linha.toLower().startsWith("x-api-key:")) chave = QString::fromUtf8(linha.mid(10).trimmed());
        QMutexLocker trava(&FTrava);
        FPedidos << QString::fromUtf8(inicio.value(0) + ' ' + inicio.value(1) + ' ' + Pedido.mid(FimCabecalho + 4))
                        .trimmed();
        FChaves << chave;
    }

    const QList<TResposta> FRespostas;
    std::thread FThread;
    quint16 FPorta = 0;
    std::atomic<bool> FParar{false};
    mutable QMutex FTrava;
    QStringList FPedidos;
    QStringList FChaves;
};
