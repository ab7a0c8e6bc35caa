// Program entry: Brazilian formats, the station settings file, the company's
// theme, the start-up module (database, settings, version check, corrections,
// station check), then the main window.
#include <Dialogs.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <uAppCore.h>
#include <uDatabaseManager.h>
#include <uQD_Proc.h>
#include <uTemaSistema.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMetaObject>
#include <QScopeGuard>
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
    const auto liberarConfig = qScopeGuard([] { LiberarLocalConfig(); });

    const QString nomeBanco = ServidorBanco + CaminhoBanco;  // an empty server: the embedded engine
    try {
        TTemaSistema tema;
        tema.OnErro = [](const Exception& e) { MostrarErroFatal(e.Message()); };
        TemaSistemaAtual = tema.LerTema();
    } catch (const Exception& e) {
        return Falhar(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(nomeBanco, e.Message()));
    }

    std::unique_ptr<Tdm1> dm;
    try {
        dm = std::make_unique<Tdm1>(
            [](const QString& passo) {
                if (!passo.isEmpty()) Registrar(QStringLiteral("INFO"), passo);
            },
            [](const QString& erro) {
                Registrar(QStringLiteral("ERROR"), erro);
                MessageBox(erro, QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            });
    } catch (const EDatabaseWrongVersion& e) {
        Registrar(QStringLiteral("ERROR"), e.Message());
        MessageBox(e.Message(), QString::fromUtf8("Atenção"), MB_OK | MB_ICONERROR);
        return 1;
    } catch (const Exception& e) {
        return Falhar(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(nomeBanco, e.Message()));
    }
    Registrar(QStringLiteral("INFO"), QStringLiteral("Banco de dados aberto: %1 (versão %2)")
                                          .arg(nomeBanco, QStringLiteral(QD_VERSION_BANCO)));

    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Quindora"));
    janela.resize(1024, 700);
    try {
        dm->VerificarEstacao();
    } catch (const Exception& e) {
        return Falhar(e.Message());
    }
    janela.show();
    return app.exec();
}
