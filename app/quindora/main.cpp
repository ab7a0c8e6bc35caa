// Program entry until the start-up data module lands: Brazilian formats, the
// station settings file, the database, and an empty main window.
#include <Dialogs.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <SysUtils.h>
#include <fbapi.h>
#include <uQD_Proc.h>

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

QString VersaoBanco(TConnection& Conexao) {
    auto sessao = Conexao.NovaSessao();
    sessao->StartTransaction();
    auto q = sessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select ver_major, ver_minor, ver_build from tabparam"));
    q->Open();
    const bool achou = !q->IsEmpty();
    const QString versao = achou ? QStringLiteral("%1.%2.%3")
                                       .arg(q->Fields()[0].AsInteger())
                                       .arg(q->Fields()[1].AsInteger())
                                       .arg(q->Fields()[2].AsInteger())
                                 : QStringLiteral("?");
    q->Close();
    sessao->Commit();
    return versao;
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

    RegistrarServicosDados();
    auto conexao = std::make_unique<TConnection>();
    Connection = conexao.get();
    // The process-wide pointer goes before the connection it points to.
    const auto liberar = qScopeGuard([] {
        Connection = nullptr;
        LiberarServicosDados();
    });
    const QString nomeBanco = ServidorBanco + CaminhoBanco;  // an empty server: the embedded engine
    try {
        const TLocalConfig& config = GetLocalConfig();
        conexao->SetDatabaseName(nomeBanco);
        conexao->SetLogin(config.GetDbUser(), config.GetDbPassword());
        TStrings& params = conexao->IBTransaction1.Params();
        params.Delimiter = u',';
        params.SetDelimitedText(config.GetTransactionParams());
        conexao->Conectar();
        Registrar(QStringLiteral("INFO"),
                  QStringLiteral("Banco de dados aberto: %1 (versão %2)").arg(nomeBanco, VersaoBanco(*conexao)));
    } catch (const Exception& e) {
        return Falhar(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(nomeBanco, e.Message()));
    }

    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Quindora"));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}
