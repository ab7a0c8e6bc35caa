// Start-up bench: the real program on a fresh copy of the demo database.
//   (1) process start -> the logon window answers a key: the quindora
//       binary against a minimal program of its own (bench_inicio_minimo,
//       linked to Qt Widgets and the client library only) that attaches the
//       same database, reads one row, shows a QMainWindow and runs its event
//       loop. Both carry the same probe (bench/marca_tecla, a Qt plug-in
//       loaded through QT_QPA_GENERIC_PLUGINS): once the window shows, it
//       posts a key behind whatever the program queued for that turn and
//       stamps the monotonic clock when the window gets it, so work the
//       program keeps on its GUI thread after showing the window counts. The
//       log line "Janela de logon exibida" (the minimal program writes the
//       same) is polled too and printed apart: shown is not answering. For
//       the program the probe goes on for 0.3 s, a key each time the last
//       one arrived, and the longest wait of one is printed: the longest the
//       start-up behind the window keeps it from answering.
//   (2) the logon's OK -> main window shown: this binary runs the program's
//       own start-up (station file, theme, Tdm1, main window) in process and
//       logs on as the demo user 0 through the logon dialog's code. Nothing
//       minimal does the same work, so only absolute times are printed: the
//       whole, the password check in it, and the rest; every round must name
//       the same user, the one the minimal program reads.
// Each round is a fresh process in a folder of its own (a link to the binary
// beside its qd_config.ini, as the program looks for it), offscreen.
#include "Comparacao.h"

#include <CustomEdit.h>
#include <Dialogs.h>
#include <Forms.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgLogon.h>
#include <fmMainVeltrano.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <uTemaSistema.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include <unistd.h>

namespace bench_inicio_impl {

constexpr int LimiteMs = 120000;  // a guard against a hung process
// The windows the probe waits for: the program's logon, the minimal one's main window.
const QString JanelaLogon = QStringLiteral("TfrmDlgLogon");
const QString JanelaMinima = QStringLiteral("QMainWindow");
const QString Marca = QStringLiteral("Janela de logon exibida");
const QString NomeLog = QStringLiteral("quindora.log");
// The probe's stamp, in each round's folder.
const QString NomeMarcaTecla = QStringLiteral("marca-tecla");

long long AgoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// ---- The children, each in its own round folder ------------------------------------------------------------------

void Imprimir(double Segundos, const QString& Nome) {
    std::printf("%.6f %s\n", Segundos, qPrintable(Nome));
    std::fflush(stdout);
}

// Plays the operator at the logon: code 0, password "admin", OK. The clock
// starts at OK.
// The calling thread's CPU time: the logon runs on the GUI thread, and the
// password check is pure CPU, so on a machine others load its CPU tells the
// check from the work around it where wall times do not.
double CpuDaThread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The thread's CPU when the logon's OK was pressed.
double CpuNoOk = 0;

class TLogonRoteirizado : public IModalRunner {
public:
    explicit TLogonRoteirizado(QElapsedTimer& Relogio) : FRelogio(Relogio) { FAnterior = TServicos::SetModal(this); }
    ~TLogonRoteirizado() override { TServicos::SetModal(FAnterior); }
    int Executar(TForm& Form) override {
        auto* logon = qobject_cast<TfrmDlgLogon*>(&Form);
        auto* codigo = logon ? logon->findChild<TztEdit*>(QStringLiteral("edtCodigo")) : nullptr;
        auto* senha = logon ? logon->findChild<TztEdit*>(QStringLiteral("edtSenha")) : nullptr;
        if (!codigo || !senha) return mrCancel;
        Form.show();
        QCoreApplication::processEvents();
        codigo->SetText(QStringLiteral("0"));
        logon->edtCodigoExit();
        logon->edtSenhaEnter();
        senha->SetText(QStringLiteral("admin"));
        FRelogio.start();
        CpuNoOk = CpuDaThread();
        logon->btnOkClick();
        Form.hide();
        return Form.ModalResult();
    }

private:
    QElapsedTimer& FRelogio;
    IModalRunner* FAnterior = nullptr;
};

// The program's start-up in process, as app/quindora/main.cpp runs it
// (without the splash, which is not timed here), then the logon.
int Programa(int argc, char** argv) {
    TAplicacaoQt app(argc, argv);
    InstalarDialogos();
    QApplication::setApplicationName(QStringLiteral("Quindora"));
    QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    FormatSettings = TFormatSettings::Brasil();
    try {
        GetLogger();
        CarregarConfiguracaoLocal();
        const auto liberarConfig = qScopeGuard([] { LiberarLocalConfig(); });
        auto conexao = Tdm1::AbrirConexao();
        TTemaSistema tema;
        TemaSistemaAtual = tema.LerTema(*conexao);
        // The program shows its logon here and runs the rest of the start-up
        // behind it while the operator types; the clock starts at OK, after it.
        Tdm1 dm(std::move(conexao), {}, {}, nullptr, true);
        dm.Concluir();
        if (dm.TerminoSolicitado()) return 1;
        QElapsedTimer relogio;
        bool entrou = false;
        double segundos = 0;
        QString nome;
        {
            TFormPtr<TfrmMainVeltrano> principal(TForm::Create<TfrmMainVeltrano>(*MainFormController));
            frmMainVeltrano = principal.get();
            {
                TLogonRoteirizado logon(relogio);
                entrou = TfrmDlgLogon::ExibirLogon();
            }
            if (entrou) {
                principal->AtualizarUsuarioLogado();
                principal->Show();
                QCoreApplication::processEvents();
                segundos = relogio.nsecsElapsed() / 1e9;
                const double cpuLogon = CpuDaThread() - CpuNoOk;
                nome = UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString();
                // The password check alone, as the logon ran it: its cost is
                // the hash's work factor, chosen for safety, not for speed.
                QElapsedTimer senha;
                senha.start();
                const double cpuSenha = CpuDaThread();
                const bool confere = UsuarioLogado && UsuarioLogado->ConferirSenha(QStringLiteral("admin"));
                std::printf("senha %.6f %d %.6f %.6f\n", senha.nsecsElapsed() / 1e9, confere ? 1 : 0,
                            CpuDaThread() - cpuSenha, cpuLogon);
            }
            frmMainVeltrano = nullptr;
        }
        if (!entrou) {
            std::fputs("the logon did not succeed\n", stderr);
            return 1;
        }
        Imprimir(segundos, nome);
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}

// ---- The parent ----------------------------------------------------------------------------------------------------

class TBancada {
public:
    bool Preparar() {
        if (!FPasta.isValid()) return false;
        FModelo = FPasta.filePath(QStringLiteral("demo.fdb"));
        QProcess dbtool;
        dbtool.setProcessChannelMode(QProcess::MergedChannels);
        dbtool.start(QStringLiteral(QD_DBTOOL), {QStringLiteral("create"), FModelo, QStringLiteral("--schema"),
                                                 QStringLiteral(QD_SOURCE_DIR "/db/schema"), QStringLiteral("--demo"),
                                                 QStringLiteral(QD_SOURCE_DIR "/db/demo")});
        if (!dbtool.waitForFinished(LimiteMs) || dbtool.exitCode() != 0) {
            std::fprintf(stderr, "qd-dbtool: %s\n", dbtool.readAll().constData());
            return false;
        }
        // The first start on a new database applies the one-time corrections;
        // the rounds time the start-ups after it, as users meet them.
        const QString primeiro = FPasta.filePath(QStringLiteral("primeiro.fdb"));
        if (AteAMarca(QStringLiteral(QD_QUINDORA), QStringLiteral("quindora"), {}, JanelaLogon, nullptr, nullptr,
                      primeiro)
                .Resumo.isEmpty())
            return false;
        QFile::remove(FModelo);
        if (!QFile::rename(primeiro, FModelo)) return false;
        // The demo user's password comes in the old scrambled form, which the
        // first logon re-stores hashed: one logon beforehand, so the rounds
        // time the logon every later day meets.
        const QString logado = FPasta.filePath(QStringLiteral("logado.fdb"));
        if (Impresso(QCoreApplication::applicationFilePath(), QStringLiteral("programa"),
                     {QStringLiteral("--programa")}, logado)
                .Resumo.isEmpty())
            return false;
        FSenhas.clear();
        FCpuSenhas.clear();
        FCpuLogons.clear();
        QFile::remove(FModelo);
        return QFile::rename(logado, FModelo);
    }

    // A fresh folder with a copy of the demo database, the station file and a
    // link to Programa named Nome.
    QString NovaRodada(const QString& Programa, const QString& Nome) {
        const QString pasta = FPasta.filePath(QString::number(++FRodadas));
        QDir().mkpath(pasta);
        const QString banco = pasta + QStringLiteral("/banco.fdb");
        QFile::copy(FModelo, banco);
        QFile(banco).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile ini(pasta + QStringLiteral("/qd_config.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Data Location]\r\nservername=\r\nquindora=%1\r\n[log]\r\nlog_level=DEBUG\r\n")
                          .arg(banco)
                          .toUtf8());
        const QString link = pasta + u'/' + Nome;
        if (::link(QFile::encodeName(Programa).constData(), QFile::encodeName(link).constData()) != 0)
            QFile::copy(Programa, link);
        return pasta;
    }

    // Janela: the class of the window the probe waits for; empty, no probe.
    // SeguirMs: how long it goes on after the first key.
    static std::unique_ptr<QProcess> Iniciar(const QString& Pasta, const QString& Nome, const QStringList& Args,
                                             const QString& Janela = QString(), int SeguirMs = 0) {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!Janela.isEmpty()) {
            ambiente.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QD_SONDA));
            ambiente.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("qd_marca_tecla"));
            ambiente.insert(QStringLiteral("QD_MARCA_TECLA_CLASSE"), Janela);
            ambiente.insert(QStringLiteral("QD_MARCA_TECLA_ARQUIVO"), Pasta + u'/' + NomeMarcaTecla);
            ambiente.insert(QStringLiteral("QD_MARCA_TECLA_SEGUIR_MS"), QString::number(SeguirMs));
        }
        processo->setProcessEnvironment(ambiente);
        processo->setWorkingDirectory(Pasta);
        processo->start(Pasta + u'/' + Nome, Args);
        return processo;
    }

    static void Encerrar(QProcess& Processo) {
        if (Processo.state() != QProcess::NotRunning) Processo.terminate();
        if (!Processo.waitForFinished(LimiteMs)) {
            Processo.kill();
            Processo.waitForFinished();
        }
    }

    // (1): from start to the key the window answered first, by the probe's
    // stamp; the log's mark of the window shown, polled, goes to Exibidas,
    // and with Esperas the longest wait of a key in the 0.3 s after to it.
    // Janela: the window's class. Guardar: where the round's database is kept
    // once the process has ended.
    Comparacao::TRodada AteAMarca(const QString& Programa, const QString& Nome, const QStringList& Args,
                                  const QString& Janela, std::vector<double>* Exibidas,
                                  std::vector<double>* Esperas = nullptr, const QString& Guardar = QString()) {
        const QString pasta = NovaRodada(Programa, Nome);
        QFile log(pasta + u'/' + NomeLog);
        QFile tecla(pasta + u'/' + NomeMarcaTecla);
        QElapsedTimer relogio;
        relogio.start();
        const long long inicio = AgoraNs();
        auto processo = Iniciar(pasta, Nome, Args, Janela, Esperas ? 300 : 0);
        Comparacao::TRodada r;
        double exibida = -1;
        while (relogio.elapsed() < LimiteMs) {
            if (exibida < 0 && log.open(QIODevice::ReadOnly)) {
                if (log.readAll().contains(Marca.toUtf8())) exibida = relogio.nsecsElapsed() / 1e9;
                log.close();
            }
            if (tecla.open(QIODevice::ReadOnly)) {
                const QByteArray texto = tecla.readAll();
                tecla.close();
                bool ok = false, okEspera = false;
                const QList<QByteArray> campos = texto.trimmed().split(' ');
                const long long quando = campos.value(0).toLongLong(&ok);
                const long long espera = campos.value(1).toLongLong(&okEspera);
                // The line is written whole once; a half-written one is read again.
                if (ok && okEspera && texto.endsWith('\n')) {
                    r.Segundos = double(quando - inicio) / 1e9;
                    if (Esperas) Esperas->push_back(double(espera) / 1e9);
                    r.Resumo = Comparacao::Resumo(Marca.toUtf8());
                    if (exibida < 0) exibida = relogio.nsecsElapsed() / 1e9;
                    break;
                }
            }
            if (processo->state() == QProcess::NotRunning) break;
            QThread::msleep(1);
        }
        Encerrar(*processo);
        // The window must have been shown, by its log line, before it answered.
        if (exibida < 0 && !r.Resumo.isEmpty()) {
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains(Marca.toUtf8()))
                exibida = r.Segundos;
            else
                r.Resumo.clear();
            log.close();
        }
        if (r.Resumo.isEmpty()) Falha(Nome, *processo);
        if (!r.Resumo.isEmpty() && Exibidas) Exibidas->push_back(exibida);
        if (!Guardar.isEmpty()) QFile::rename(pasta + QStringLiteral("/banco.fdb"), Guardar);
        QDir(pasta).removeRecursively();
        return r;
    }

    // (2): the child's own figure and the user's name it printed.
    Comparacao::TRodada Impresso(const QString& Programa, const QString& Nome, const QStringList& Args,
                                 const QString& Guardar = QString()) {
        const QString pasta = NovaRodada(Programa, Nome);
        auto processo = Iniciar(pasta, Nome, Args);
        Comparacao::TRodada r;
        if (processo->waitForFinished(LimiteMs) && processo->exitCode() == 0) {
            const QString saida = QString::fromUtf8(processo->readAllStandardOutput()).trimmed();
            for (const QString& linha : saida.split(u'\n'))
                if (linha.startsWith(QLatin1String("senha ")) && linha.section(u' ', 2, 2) == QLatin1String("1")) {
                    FSenhas.push_back(linha.section(u' ', 1, 1).toDouble());
                    FCpuSenhas.push_back(linha.section(u' ', 3, 3).toDouble());
                    FCpuLogons.push_back(linha.section(u' ', 4, 4).toDouble());
                }
            const QString ultima = saida.section(u'\n', -1);
            bool ok = false;
            r.Segundos = ultima.section(u' ', 0, 0).toDouble(&ok);
            if (ok) r.Resumo = Comparacao::Resumo(ultima.section(u' ', 1).toUtf8());
        }
        Encerrar(*processo);
        if (r.Resumo.isEmpty()) Falha(Nome, *processo);
        if (!Guardar.isEmpty()) QFile::rename(pasta + QStringLiteral("/banco.fdb"), Guardar);
        QDir(pasta).removeRecursively();
        return r;
    }

    static void Falha(const QString& Nome, QProcess& Processo) {
        std::fprintf(stderr, "%s failed (exit %d): %s\n", qPrintable(Nome), Processo.exitCode(),
                     Processo.readAllStandardError().right(2000).constData());
    }

    // The password checks the logon rounds timed apart, in seconds.
    const std::vector<double>& Senhas() const { return FSenhas; }
    // The same checks' CPU, and the whole logon's (OK to the main window shown), a round each.
    const std::vector<double>& CpuSenhas() const { return FCpuSenhas; }
    const std::vector<double>& CpuLogons() const { return FCpuLogons; }

private:
    std::vector<double> FSenhas, FCpuSenhas, FCpuLogons;
    QTemporaryDir FPasta;
    QString FModelo;
    int FRodadas = 0;
};

int Bancada(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));
    const QString eu = QCoreApplication::applicationFilePath();
    const QString banco = QStringLiteral("banco.fdb");  // relative to each round's folder
    const QString minimo = QStringLiteral(QD_MINIMO);
    const QString ref = QStringLiteral("referencia");
    TBancada b;
    if (!b.Preparar()) return 1;
    std::vector<double> exibidasPrograma, exibidasMinimo, esperas;
    bool ok = Comparacao::Comparar(
        "start -> logon window answers a key: quindora against a minimal Qt Widgets + client library program",
        {"quindora",
         [&] {
             return b.AteAMarca(QStringLiteral(QD_QUINDORA), QStringLiteral("quindora"), {}, JanelaLogon,
                                &exibidasPrograma, &esperas);
         }},
        {"minimal",
         [&] { return b.AteAMarca(minimo, ref, {banco, QStringLiteral("--laco")}, JanelaMinima, &exibidasMinimo); }},
        rodadas, "target >= 0.67, within 1.5x");
    if (!exibidasPrograma.empty() && !exibidasMinimo.empty())
        std::printf("start -> window shown (its log line, polled every millisecond): quindora median %.4f s, "
                    "minimal median %.4f s\n\n",
                    Comparacao::Mediana(exibidasPrograma), Comparacao::Mediana(exibidasMinimo));
    if (!esperas.empty())
        std::printf("quindora, the longest a key waited in the 0.3 s after the first one: %s\n\n",
                    qPrintable(Comparacao::Faixa(esperas)));

    // (2), absolute times only. The logon verifies the password against its
    // PBKDF2 hash, whose work factor is there to make guessing slow; the same
    // check is timed apart in each round.
    const Comparacao::TRodada esperado = b.Impresso(minimo, ref, {banco});
    std::vector<double> logons;
    std::printf("-- logon OK -> main window shown (in process), %d rounds, absolute times\n", rodadas);
    for (int r = 1; r <= rodadas; ++r) {
        const Comparacao::TRodada l = b.Impresso(eu, QStringLiteral("programa"), {QStringLiteral("--programa")});
        const bool igual = !l.Resumo.isEmpty() && l.Resumo == esperado.Resumo;
        ok = ok && igual;
        if (igual) logons.push_back(l.Segundos);
        std::printf("round %d: %.4f s, user %s\n", r, l.Segundos, igual ? "as the minimal program read" : "DIFFERS");
    }
    if (!logons.empty() && b.Senhas().size() == logons.size()) {
        std::vector<double> semSenha;
        for (size_t i = 0; i < logons.size(); ++i) semSenha.push_back(logons[i] - b.Senhas()[i]);
        std::printf(
            "logon OK -> main window: median %.4f s, spread %.4f-%.4f s\n"
            "of which the password check (PBKDF2-HMAC-SHA256): median %.4f s\n"
            "the rest: median %.4f s\n\n",
            Comparacao::Mediana(logons), *std::min_element(logons.begin(), logons.end()),
            *std::max_element(logons.begin(), logons.end()), Comparacao::Mediana(b.Senhas()),
            Comparacao::Mediana(semSenha));
    }
    if (!b.CpuLogons().empty() && b.CpuLogons().size() == b.CpuSenhas().size()) {
        // The check is run again after the logon: on a loaded machine its wall
        // time drifts from the one inside, its CPU much less.
        std::vector<double> resto;
        for (size_t i = 0; i < b.CpuLogons().size(); ++i) resto.push_back(b.CpuLogons()[i] - b.CpuSenhas()[i]);
        std::printf("the GUI thread's CPU: the logon median %.4f s; the password check %.4f s; the rest, round by "
                    "round, median %.4f s, spread %.4f-%.4f s\n\n",
                    Comparacao::Mediana(b.CpuLogons()), Comparacao::Mediana(b.CpuSenhas()), Comparacao::Mediana(resto),
                    *std::min_element(resto.begin(), resto.end()), *std::max_element(resto.begin(), resto.end()));
    }
    return ok ? 0 : 1;
}

}  // namespace bench_inicio_impl

int main(int argc, char** argv) {
    using namespace bench_inicio_impl;
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo == QLatin1String("--programa")) return Programa(argc, argv);
    return Bancada(argc, argv);
}
