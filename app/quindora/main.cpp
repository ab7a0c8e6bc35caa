// Program entry until the start-up data module lands: Brazilian formats, the
// station settings file, the database, and an empty main window.
#include <Dialogs.h>
#include <dmConfig.h>
#include <SysUtils.h>
#include <fbapi.h>
#include <uQD_Proc.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMetaObject>
#include <QString>

#include <cstdio>
#include <memory>

namespace main_impl {

QString ArquivoNaPasta(const QString& Nome) { return QCoreApplication::applicationDirPath() + u'/' + Nome; }

// Until the logger lands: one line to stderr and to quindora.log beside the
// executable.
void Registrar(const QString& Nivel, const QString& Texto) {
    const QString linha = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), Now()) + u' ' + Nivel + u' ' + Texto;
    std::fputs((linha + u'\n').toLocal8Bit().constData(), stderr);
    QFile log(ArquivoNaPasta(QStringLiteral("quindora.log")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) log.write((linha + u'\n').toUtf8());
}

int Falhar(const QString& Texto) {
    Registrar(QStringLiteral("ERROR"), Texto);
    MostrarErroFatal(Texto);
    return 1;
}

QString VersaoBanco(fb::Attachment& Banco) {
    auto tra = Banco.Start(fb::TransactionParams::Parse(QStringLiteral("read_committed,rec_version,nowait")));
    auto cursor =
        Banco.Prepare(*tra, QStringLiteral("select ver_major, ver_minor, ver_build from tabparam"))->Open(*tra);
    fb::Row linha;
    const bool achou = cursor->Fetch(linha);
    cursor.reset();
    tra->Commit();
    if (!achou) return QStringLiteral("?");
    return QStringLiteral("%1.%2.%3").arg(linha[0].toInt()).arg(linha[1].toInt()).arg(linha[2].toInt());
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindora"));
    QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    FormatSettings = TFormatSettings::Brasil();
    // SIGTERM and SIGINT end the program in order (the database detached)
    // instead of leaving it running on closed attachments.
    fb::SetSignalHandler([&app] {
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });

    try {
        CarregarConfiguracaoLocal();
    } catch (const Exception& e) {
        return Falhar(e.Message());
    }

    std::unique_ptr<fb::Attachment> banco;
    fb::ConnectParams params;
    try {
        const TLocalConfig& config = GetLocalConfig();
        params.database = ServidorBanco + CaminhoBanco;   // an empty server: the embedded engine
        params.user = config.GetDbUser();
        params.password = config.GetDbPassword();
        banco = fb::Attachment::Open(params);
        Registrar(QStringLiteral("INFO"),
                  QStringLiteral("Banco de dados aberto: %1 (versão %2)").arg(params.database, VersaoBanco(*banco)));
    } catch (const Exception& e) {
        return Falhar(
            QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(params.database, e.Message()));
    }

    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Quindora"));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}
