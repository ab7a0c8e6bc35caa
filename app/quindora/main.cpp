// Program entry: Brazilian formats, the station settings file and the log
// level it sets, the company's theme and its splash, the start-up module's
// attach, the logon window and, behind it, the rest of the start-up (the
// run's row, clock, settings, version check, corrections, the action hub,
// station check) and the main window, then the message loop. SIGINT and
// SIGTERM end it in order at any point; a start-up that fails ends with exit
// code 1 and its message in a box, on stderr and in the log.
#include "MemoriaInicial.h"
#include "MensagensInicio.h"
#include "SinaisTermino.h"
#include "TraducoesQt.h"

#include <Dialogs.h>
#include <Forms.h>
#include <Guard.h>
#include <IB.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmMainFormController.h>
#include <fmDlgLogon.h>
#include <fmMainVeltrano.h>
#include <fmSplash.h>
#include <uAppCore.h>
#include <uDatabaseManager.h>
#include <uQD_Proc.h>
#include <uTemaSistema.h>
#include <ztFunc.h>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLocale>
#include <QScopeGuard>
#include <QString>

#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>

namespace main_impl {

// Thrown through the start-up module when a signal asks the program to end:
// not an Exception, so no step takes it for a failure and carries on.
struct EInicioInterrompido {};

// Set once the process-wide logger exists: a bad logger.conf makes every
// GetLogger raise, also on the way out.
bool LogAberto = false;

ILoggerPtr Logger() { return LogAberto ? GetLogger() : nullptr; }

void Log(TLogLevel Nivel, const QString& Texto) {
    if (auto log = Logger()) log->Log(Nivel, Texto);
}

void Avisar(const QString& Texto) { std::fputs((Texto + u'\n').toLocal8Bit().constData(), stderr); }

int Falhar(const QString& Texto) {
    Log(llError, Texto);
    Avisar(Texto);
    MostrarErroFatal(Texto);
    return 1;
}

// The engine's own words stay in the log for whoever looks into it.
int FalharAoAbrirBanco(const Exception& E) {
    if (auto log = Logger()) log->LogException(E);
    return Falhar(MensagemAberturaBanco(E, ServidorBanco, CaminhoBanco, ArquivoConfig));
}

void RegistrarSinal() { Log(llInfo, QStringLiteral("Término pedido por sinal")); }

// A signal while a modal window waits (the logon, a box): that window gives
// up, as if cancelled, and the program ends behind it.
void CancelarModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* form = qobject_cast<TForm*>(modal))
        form->SetModalResult(mrCancel);
    else if (auto* dialogo = qobject_cast<QDialog*>(modal))
        dialogo->reject();
}

int Encerrar() {
    RegistrarSinal();
    Log(llInfo, QStringLiteral("Sistema finalizado"));
    return 0;
}

// The program ends without a logon (a step asked for it, or the logon was
// given up); the start-up module still closes the run.
int Terminar(int Codigo) {
    Log(llDebug, QString::fromUtf8("Terminando a aplicação"));
    Log(llInfo, QStringLiteral("Sistema finalizado"));
    return Codigo;
}

// The station's "log.log_level" (a level name) and "log.stack_traces_enabled"
// over what logger.conf set; a bad name raises "LogLevel inválido".
void ConfigurarLog() {
    const TLocalConfig& estacao = GetLocalConfig();
    const int nivel = NivelLogPorNome(estacao.LerString(QStringLiteral("log.log_level"), QStringLiteral("INFO")));
    ILoggerPtr log = Logger();
    log->SetLevel(Byte(nivel));
    log->SetStackTraceEnabled(estacao.LerBool(QStringLiteral("log.stack_traces_enabled"), false));
    log->Info(QStringLiteral("LogLevel = ") + NomeNivelLog(nivel));
}

// The font database the splash and the logon need takes a good while to
// build; the start-up builds it while the engine attaches on its own thread.
void PrepararFontes() {
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Quindora"));
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    InstalarSinaisTermino();
    // The application object sets the locale from the environment while the
    // engine loads on the attach's thread: it finds it set already.
    std::setlocale(LC_ALL, "");
    // The engine's loading and the attach are the longest step of the
    // start-up: they begin first and go on while everything that needs no
    // database is made. The steps below read the station file again, report
    // what is wrong with it, and attach again when it changed meanwhile.
    std::unique_ptr<TConnection> antecipada = Tdm1::AnteciparConexao(PastaDoPrograma());
    // Its notify is the last stop for an exception that escaped a guard.
    TAplicacaoQt app(argc, argv);
    InstalarTraducoesQt(app);
    InstalarDialogos();
    QApplication::setApplicationName(QStringLiteral("Quindora"));
    QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    // Every window without an icon of its own (the splash, the logon, the
    // main window, each registry and dialog) shows the program's.
    QIcon icone;
    for (const int lado : {16, 32, 48, 128})
        icone.addPixmap(LerPngDoPrograma(QStringLiteral(":/quindora/quindora-%1.png").arg(lado)));
    QApplication::setWindowIcon(icone);
    FormatSettings = TFormatSettings::Brasil();
    // Qt's own widgets (calendars, date and number boxes) follow the default
    // locale, not the machine's, which is often left in C.UTF-8.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    SetLoggerErrorHandler([](const Exception& e) {
        Avisar(e.Message());
        MessageBox(e.Message(), QStringLiteral("Quindora"), MB_OK | MB_ICONWARNING);
    });
    try {
        GetLogger();
        LogAberto = true;
    } catch (const Exception& e) {
        return Falhar(
            QStringLiteral("%1: %2").arg(e.Message(), IncludeTrailingPathDelimiter(LoggerConfFolder()) + "logger.conf"));
    }

    try {
        CarregarConfiguracaoLocal();
    } catch (const Exception& e) {
        return Falhar(MensagemConfiguracao(e, ArquivoConfig));
    }
    const auto liberarConfig = qScopeGuard([] { LiberarLocalConfig(); });
    try {
        ConfigurarLog();
    } catch (const Exception& e) {
        return Falhar(e.Message());
    }
    if (CaminhoBanco.trimmed().isEmpty()) return Falhar(MensagemBancoNaoInformado(ArquivoConfig));
    if (TerminoPedido()) return Encerrar();

    // Whatever the start-up's outcome, the splash goes before anything else
    // is shown (and the prepared ones with it).
    const auto fecharSplash = [] {
        OcultarSplash();
        LiberarSplash();
    };
    const auto liberarSplash = qScopeGuard(fecharSplash);
    // The theme is read on the shared connection, which the start-up module
    // then takes over: one attachment for the whole start-up.
    std::unique_ptr<TConnection> conexao;
    std::unique_ptr<TMainFormController> central;
    try {
        conexao = Tdm1::IniciarConexao(std::move(antecipada));
        PrepararFontes();
        // What the start-up allocates up to the logon window, a little less
        // than this.
        PrepararMemoria(4 << 20);
        // The image lists need no database (the start-up module builds them
        // when nobody did).
        ImageLists = new TImageLists(TApplication::Instancia());
        // The theme, read next, chooses one of them.
        PrepararSplash();
        // The action hub needs no database either; the start-up module takes it.
        central = std::make_unique<TMainFormController>();
        conexao->Conectar();
    } catch (const Exception& e) {
        return FalharAoAbrirBanco(e);
    }
    bool temaFalhou = false;
    TTemaSistema tema;
    tema.OnErro = [&temaFalhou](const Exception& e) {
        temaFalhou = true;
        Falhar(e.Message());
    };
    TemaSistemaAtual = tema.LerTema(*conexao);
    if (temaFalhou) return 1;
    if (TerminoPedido()) return Encerrar();
    CriarSplash(TemaSistemaAtual);
    MostrarSplash();
    Application->SetTitle(QStringLiteral("Quindora - Controle de Empresas Comerciais"));
    Application->OnException = &Tdm1::ApplicationEvents1Exception;

    // exit, not quit: Qt 6's quit first asks every window to close, and the
    // main window answers a close with the logoff dialog, so a signal after
    // the logon would wait on a question nobody sees.
    AoPedirTermino(&app, [] {
        RegistrarSinal();
        CancelarModal();
        QCoreApplication::exit(0);
    });
    // The start-up module attaches and registers the data services, which is
    // all the logon window needs; the rest of it runs behind the window, once
    // it is shown (the mark the start-up bench times to), while the user
    // types, and OK waits for it. The main window is built right after it,
    // before any key or click queued behind, so OK always finds it built. A
    // failure gives the logon up and is reported below, as it was before the
    // window showed.
    std::unique_ptr<Tdm1> dm;
    // Freed before the start-up module: it holds on to the hub.
    TFormPtr<TfrmMainVeltrano> principal;
    const auto esquecerPrincipal = qScopeGuard([] { frmMainVeltrano = nullptr; });
    std::exception_ptr falhaPrincipal;
    const auto criarPrincipal = [&principal, &falhaPrincipal] {
        if (principal || falhaPrincipal) return;
        try {
            principal.reset(TForm::Create<TfrmMainVeltrano>(*MainFormController));
            frmMainVeltrano = principal.get();
        } catch (...) {
            falhaPrincipal = std::current_exception();
            CancelarModal();
        }
    };
    try {
        dm = std::make_unique<Tdm1>(
            std::move(conexao),
            // Between steps a signal ends the start-up, undone by the
            // module's own clean-up.
            [](const QString&) {
                if (TerminoPedido()) throw EInicioInterrompido();
            },
            [](const QString& erro) {
                Log(llError, erro);
                MessageBox(erro, QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            },
            std::move(central), true);
        fecharSplash();
        if (TerminoPedido()) return Encerrar();
        InicializacaoConcluida =
            dm->ExibirLogon([] { Log(llDebug, QStringLiteral("Janela de logon exibida")); }, criarPrincipal);
    } catch (const EInicioInterrompido&) {
        return Encerrar();
    } catch (const EDatabaseWrongVersion& e) {
        fecharSplash();
        Log(llError, e.Message());
        Avisar(e.Message());
        MessageBox(e.Message(), QString::fromUtf8("Atenção"), MB_OK | MB_ICONERROR);
        return 1;
    } catch (const EIBError& e) {
        fecharSplash();
        return FalharAoAbrirBanco(e);
    } catch (const Exception& e) {
        // A step's own message (the clock, the station), shown by the
        // application's handler.
        fecharSplash();
        Avisar(e.Message());
        Application->HandleException(e);
        return 1;
    }
    if (dm->TerminoSolicitado()) return Terminar(1);
    if (InicializacaoConcluida) criarPrincipal();
    if (falhaPrincipal) {
        try {
            std::rethrow_exception(falhaPrincipal);
        } catch (const Exception& e) {
            if (auto log = Logger()) log->LogException(e);
            Avisar(e.Message());
            Application->HandleException(e);
        }
        return 1;
    }
    if (!InicializacaoConcluida) return Terminar(0);
    principal->AtualizarUsuarioLogado();
    principal->Show();
    const int resultado = app.exec();
    Log(llInfo, QStringLiteral("Sistema finalizado"));
    return resultado;
}
