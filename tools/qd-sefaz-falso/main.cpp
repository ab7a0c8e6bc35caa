// qd-sefaz-falso: a SEFAZ stand-in for end-to-end runs of the NF-e clients.
// HTTPS on 127.0.0.1 only, client certificate required; each answer comes
// from the scenario table of Cenarios.h and each request is logged.
#include "Cenarios.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

QByteArray Ler(const QString& Arquivo) {
    QFile f(Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Far above any SEFAZ message; a larger body is dropped.
constexpr qsizetype MaximoCorpo = 16 * 1024 * 1024;

void Escrever(QSslSocket* S, const TResposta& R) {
    const QByteArray texto = R.Status == 200 ? "OK" : "Internal Server Error";
    S->write("HTTP/1.1 " + QByteArray::number(R.Status) + ' ' + texto + "\r\nContent-Type: " + R.Tipo +
             "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(R.Corpo.size()) + "\r\n\r\n" + R.Corpo);
    S->disconnectFromHost();
}

// Reads one request per connection (Connection: close is all libcurl needs).
// EsperaMs holds every answer that long on this side of the socket, as a
// real SEFAZ's round trip holds it, with the client only waiting.
void Atender(QSslSocket* S, TSefazFalsa& Sefaz, int EsperaMs) {
    auto dados = std::make_shared<QByteArray>();
    QObject::connect(S, &QSslSocket::readyRead, S, [S, dados, &Sefaz, EsperaMs] {
        *dados += S->readAll();
        const qsizetype fim = dados->indexOf("\r\n\r\n");
        if (fim < 0) return;
        const QByteArray cabecalho = dados->left(fim);
        const QByteArray minusculo = cabecalho.toLower();
        const qsizetype p = minusculo.indexOf("content-length:");
        const qsizetype tamanho =
            p < 0 ? 0 : minusculo.mid(p + 15, minusculo.indexOf('\r', p) - p - 15).trimmed().toLongLong();
        if (tamanho < 0 || tamanho > MaximoCorpo) {
            S->abort();
            return;
        }
        if (dados->size() < fim + 4 + tamanho) return;
        QObject::disconnect(S, &QSslSocket::readyRead, nullptr, nullptr);
        const TResposta r = Sefaz.Responder(cabecalho, dados->mid(fim + 4, tamanho));
        // "quit" is the tests' own, not a SEFAZ service: answered at once,
        // before the program ends.
        const QList<QByteArray> pedido = cabecalho.left(cabecalho.indexOf('\r')).split(' ');
        const bool encerrar = pedido.size() > 1 && pedido[1] == "/quit";
        const int espera = r.AtrasoMs + (encerrar ? 0 : EsperaMs);
        if (r.Reiniciar)
            S->abort();
        else if (espera > 0)
            QTimer::singleShot(espera, S, [S, r] { Escrever(S, r); });
        else
            Escrever(S, r);
    });
    QObject::connect(S, &QSslSocket::disconnected, S, &QObject::deleteLater);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("SEFAZ falsa para testes dos web services de NF-e."));
    p.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("porta"), QStringLiteral("Porta TCP (0 = livre)."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption certificado(QStringLiteral("certificado"), QStringLiteral("Certificado PEM do servidor."),
                                         QStringLiteral("arquivo"));
    const QCommandLineOption chave(QStringLiteral("chave"), QStringLiteral("Chave PEM do servidor."),
                                   QStringLiteral("arquivo"));
    const QCommandLineOption ca(QStringLiteral("ca"), QStringLiteral("AC dos certificados de cliente (PEM)."),
                                QStringLiteral("arquivo"));
    const QCommandLineOption esquemas(QStringLiteral("esquemas"), QStringLiteral("Pasta dos esquemas XSD."),
                                      QStringLiteral("pasta"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Arquivo de registro dos pedidos."),
                                 QStringLiteral("arquivo"));
    const QCommandLineOption tempo(QStringLiteral("tempo"), QStringLiteral("Segundos até encerrar."),
                                   QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("cStat do status do serviço."),
                                    QStringLiteral("cStat"), QStringLiteral("107"));
    const QCommandLineOption atraso(QStringLiteral("atraso"),
                                    QStringLiteral("Milissegundos de espera do cenário de atraso."),
                                    QStringLiteral("ms"), QStringLiteral("5000"));
    const QCommandLineOption espera(QStringLiteral("espera"),
                                    QStringLiteral("Milissegundos de espera antes de cada resposta, como a ida e "
                                                   "volta de uma SEFAZ real (0 = nenhuma)."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
    p.addOptions({porta, certificado, chave, ca, esquemas, log, tempo, status, atraso, espera});
    p.process(app);

    QTextStream erro(stderr);
    for (const auto& o : {certificado, chave, ca, esquemas, log}) {
        if (p.value(o).isEmpty()) {
            erro << "qd-sefaz-falso: informe --" << o.names().first() << '\n';
            return 2;
        }
    }
    const int cStatStatus = p.value(status).toInt();
    if (cStatStatus != 107 && cStatStatus != 108 && cStatStatus != 109 && cStatStatus != 113) {
        erro << "qd-sefaz-falso: --status aceita 107, 108, 109 ou 113\n";
        return 2;
    }
    bool esperaLida = false;
    const int esperaMs = p.value(espera).toInt(&esperaLida);
    if (!esperaLida || esperaMs < 0) {
        erro << "qd-sefaz-falso: --espera aceita milissegundos, 0 ou mais\n";
        return 2;
    }

    QFile registro(p.value(log));
    if (!registro.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        erro << "qd-sefaz-falso: não foi possível abrir o registro " << p.value(log) << '\n';
        return 1;
    }
    TSefazFalsa sefaz(
        p.value(esquemas), cStatStatus, p.value(atraso).toInt(),
        [&registro](const QString& Linha) {
            registro.write(Linha.toUtf8() + '\n');
            registro.flush();
        },
        // After the answer to "quit" is written.
        [&app] { QTimer::singleShot(200, &app, &QCoreApplication::quit); });

    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(QSslCertificate(Ler(p.value(certificado))));
    conf.setPrivateKey(QSslKey(Ler(p.value(chave)), QSsl::Rsa));
    conf.setCaCertificates(QSslCertificate::fromData(Ler(p.value(ca))));
    // SEFAZ demands a client certificate: a client without one fails the handshake.
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    if (conf.localCertificate().isNull() || conf.privateKey().isNull() || conf.caCertificates().isEmpty()) {
        erro << "qd-sefaz-falso: certificado, chave ou AC ilegível\n";
        return 1;
    }

    QSslServer servidor;
    servidor.setSslConfiguration(conf);
    servidor.setHandshakeTimeout(10000);
    QObject::connect(&servidor, &QSslServer::pendingConnectionAvailable, &servidor, [&] {
        while (servidor.hasPendingConnections())
            Atender(static_cast<QSslSocket*>(servidor.nextPendingConnection()), sefaz, esperaMs);
    });
    // Emitted only before the handshake completes: a refused client.
    QObject::connect(&servidor, &QSslServer::errorOccurred, &servidor,
                     [&](QSslSocket* S, QAbstractSocket::SocketError) {
                         registro.write("handshake recusado: " + S->errorString().toUtf8() + '\n');
                         registro.flush();
                     });
    if (!servidor.listen(QHostAddress::LocalHost, quint16(p.value(porta).toUInt()))) {
        erro << "qd-sefaz-falso: " << servidor.errorString() << '\n';
        return 1;
    }
    // The chosen port on one line, so a caller can start it on port 0.
    std::printf("porta=%u\n", unsigned(servidor.serverPort()));
    std::fflush(stdout);
    QTimer::singleShot(p.value(tempo).toInt() * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
