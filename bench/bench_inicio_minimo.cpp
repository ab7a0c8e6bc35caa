// The start-up bench's reference: the least a Qt Widgets program over the
// database does before its first window, built with nothing of ours but the
// bench's own helpers (Qt Widgets and the client library only), so the
// bench's ratio shows what our libraries add. It attaches the database given,
// reads user 0's name, shows a QMainWindow titled with it, then writes the
// mark line the program writes to quindora.log in the working folder and
// prints its own seconds from attach to window shown and the name. With
// "--laco" it then runs its event loop, as a program waiting for its user
// does, until its window answers a key and it ends: the start-up bench
// clocks it to that key.
#include "ClienteFirebird.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>

#include <cstdio>

namespace {

class TJanela : public QMainWindow {
protected:
    void keyPressEvent(QKeyEvent* Evento) override {
        QMainWindow::keyPressEvent(Evento);
        QCoreApplication::quit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    namespace fbc = ClienteFirebird;
    QString nome;
    QElapsedTimer relogio;
    relogio.start();
    try {
        fbc::TStatus status;
        Firebird::IAttachment* att = fbc::Anexar(&status, QString::fromLocal8Bit(argv[1]));
        Firebird::ITransaction* tra = fbc::Iniciar(&status, att, false);
        Firebird::IStatement* stmt =
            att->prepare(&status, tra, 0, "select anomeusuario from usuarios where acodusuario = 0", 3,
                         Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getOutputMetadata(&status);
        const fbc::TColuna coluna = fbc::Colunas(&status, meta).at(0);
        std::vector<unsigned char> mensagem(meta->getMessageLength(&status));
        Firebird::IResultSet* rs = stmt->openCursor(&status, tra, nullptr, nullptr, meta, 0);
        const bool achou = rs->fetchNext(&status, mensagem.data()) == Firebird::IStatus::RESULT_OK;
        if (achou && !fbc::Nulo(mensagem.data(), coluna)) {
            const char* texto = reinterpret_cast<const char*>(mensagem.data() + coluna.Deslocamento);
            nome = coluna.Tipo == SQL_VARYING
                       ? QString::fromLatin1(texto + 2, fbc::Ler<unsigned short>(mensagem.data(), coluna))
                       : QString::fromLatin1(texto, coluna.Tamanho);
        }
        rs->close(&status);
        tra->commit(&status);
        meta->release();
        stmt->free(&status);
        att->detach(&status);
        if (!achou) return 1;
    } catch (const Firebird::FbException& e) {
        std::fprintf(stderr, "%s\n", fbc::Mensagem(e).c_str());
        return 1;
    }
    nome = nome.trimmed();
    TJanela janela;
    janela.setWindowTitle(nome);
    janela.resize(800, 600);
    janela.show();
    QCoreApplication::processEvents();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    QFile log(QStringLiteral("quindora.log"));
    if (!log.open(QIODevice::Append) || log.write("Janela de logon exibida\n") < 0) return 1;
    log.close();
    std::printf("%.6f %s\n", segundos, qPrintable(nome));
    std::fflush(stdout);
    if (argc > 2 && QByteArray(argv[2]) == "--laco") return app.exec();
    return 0;
}
