// The built program as a user meets it: quindora beside a settings file of
// the test's own, on a copy of the demo database, without a screen. What is
// checked is what the user sees (exit code, the message on stderr and in the
// log) and that the database is left as it should be.
#include <QdTesting.h>
#include <fbapi.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace tst_quindora_impl {

constexpr int LimiteMs = 60000;  // a guard against a hung program, not a timing
const QString Pronto = QStringLiteral("Inicialização concluída com sucesso");

struct TResultado {
    int Codigo = -1;
    QString Mensagem;  // the first line the program wrote on stderr
};

// Public: the tables of cases prepare through it.
class TQuindoraTest : public ::testing::Test {
public:
    // The program looks for qd_config.ini and writes its log beside its own
    // file, so each test runs a link to the built program in its own folder.
    TQuindoraTest() {
        const QString programa = qEnvironmentVariable("QD_QUINDORA");
        if (::link(QFile::encodeName(programa).constData(), QFile::encodeName(Programa()).constData()) != 0)
            QFile::copy(programa, Programa());
        QFile::copy(qEnvironmentVariable("QD_TEMPLATE_DB"), Banco());
        QFile(Banco()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Configurar(QStringLiteral("quindora=%1").arg(Banco()));
    }
    ~TQuindoraTest() override {
        // Whatever a test locked away goes with the folder.
        for (const QString& pasta : QDir(Pasta.Caminho()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile(Pasta.Arquivo(pasta)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Programa() const { return Pasta.Arquivo(QStringLiteral("quindora")); }
    QString Banco() const { return Pasta.Arquivo(QStringLiteral("banco.fdb")); }
    QString Log() const { return QString::fromUtf8(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("quindora.log")))); }

    // Lines of section [Data Location] after an empty servername (the embedded engine).
    void Configurar(const QString& Linhas) {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")),
                               (QStringLiteral("[Data Location]\r\nservername=\r\n") + Linhas + QStringLiteral("\r\n"))
                                   .toUtf8());
    }
    fb::ConnectParams Parametros(const QString& Caminho) const {
        fb::ConnectParams p;
        p.database = Caminho;
        p.user = QStringLiteral("QUINDORA");
        return p;
    }
    // On the database copy, while no program has it open.
    void Executar(const QString& Sql) {
        auto banco = fb::Attachment::Open(Parametros(Banco()));
        auto tra = banco->Start();
        banco->Prepare(*tra, Sql)->Execute(*tra);
        tra->Commit();
    }
    int Contar(const QString& Tabela) {
        auto banco = fb::Attachment::Open(Parametros(Banco()));
        auto tra = banco->Start();
        auto cursor = banco->Prepare(*tra, QStringLiteral("select count(*) from %1").arg(Tabela))->Open(*tra);
        fb::Row linha;
        return cursor->Fetch(linha) ? linha[0].toInt() : -1;
    }

    std::unique_ptr<QProcess> Iniciar() {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (auto it = Ambiente.begin(); it != Ambiente.end(); ++it) ambiente.insert(it.key(), it.value());
        processo->setProcessEnvironment(ambiente);
        processo->setWorkingDirectory(Pasta.Caminho());
        if (Prefixo.isEmpty())
            processo->start(Programa(), {});
        else
            processo->start(Prefixo.first(), Prefixo.mid(1) << Programa());
        return processo;
    }
    TResultado Aguardar(QProcess& Processo) {
        TResultado r;
        if (!Processo.waitForFinished(LimiteMs)) {
            Processo.kill();
            Processo.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return r;
        }
        r.Codigo = Processo.exitStatus() == QProcess::NormalExit ? Processo.exitCode() : -1;
        // Qt's own notes about the environment come first.
        for (const QString& linha : QString::fromLocal8Bit(Processo.readAllStandardError()).split(u'\n')) {
            if (linha.startsWith(QLatin1String("QStandardPaths:"))) continue;
            r.Mensagem = linha;
            break;
        }
        return r;
    }
    TResultado Rodar() { return Aguardar(*Iniciar()); }
    // Until the log holds Texto Vezes times.
    bool EsperarNoLog(const QString& Texto, int Vezes = 1) {
        return QdTeste::EsperarAte([&] { return Log().count(Texto) >= Vezes; }, LimiteMs);
    }
    // gfix's full validation finds nothing (and the file is free to open).
    ::testing::AssertionResult BancoIntegro(const QString& Caminho) {
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStandardPaths::findExecutable(QStringLiteral("gfix")),
                   {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-n"), QStringLiteral("-user"),
                    QStringLiteral("QUINDORA"), Caminho});
        if (!gfix.waitForFinished(LimiteMs) || gfix.exitCode() != 0 || !gfix.readAll().trimmed().isEmpty())
            return ::testing::AssertionFailure() << "gfix: " << gfix.readAll().toStdString();
        return ::testing::AssertionSuccess();
    }

    QdTeste::TPastaTemporaria Pasta;
    QStringList Prefixo;  // a command the program runs under
    QHash<QString, QString> Ambiente;
};

// ---- Start-ups that cannot go on ---------------------------------------------------------------------------------

struct TCasoFalha {
    const char* Nome;
    std::function<void(TQuindoraTest&)> Preparar;
    const char* Mensagem;        // how the first line starts; %1 is the test's folder
    bool NoLog = true;           // false: the log itself is what failed
    bool AtrasDoLogon = false;   // found by the start-up behind the logon window
    bool AposCorrecoes = false;  // found after the one-time corrections ran
};

class TFalhaInicioTest : public TQuindoraTest, public ::testing::WithParamInterface<TCasoFalha> {
public:
    // A folder and database copy the program's user may only read. Root
    // reads and writes anything, so it runs the program in a user namespace
    // of its own, where the files are not its to write.
    void SomenteLeitura() {
        const QString pasta = Pasta.Arquivo(QStringLiteral("somente-leitura"));
        QDir().mkdir(pasta);
        QFile::copy(Banco(), pasta + QStringLiteral("/banco.fdb"));
        QFile(pasta + QStringLiteral("/banco.fdb")).setPermissions(QFile::ReadOwner | QFile::ReadGroup);
        QFile(pasta).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        Configurar(QStringLiteral("quindora=%1/banco.fdb").arg(pasta));
        if (::geteuid() != 0) return;
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty() || QProcess::execute(unshare, {QStringLiteral("-U"), QStringLiteral("true")}) != 0)
            GTEST_SKIP() << "running as root without user namespaces: nothing is read-only";
        Prefixo = {unshare, QStringLiteral("-U")};
        // The engine's shared lock folder belongs to another user there.
        const QString travas = Pasta.Arquivo(QStringLiteral("travas"));
        QDir().mkdir(travas);
        Ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), travas);
    }
};

TEST_P(TFalhaInicioTest, EndsWithCodeOneAndSaysWhatToDo) {
    // At level DEBUG the log tells when the logon window showed.
    if (GetParam().AtrasDoLogon) Configurar(QStringLiteral("quindora=%1\r\n[log]\r\nlog_level=DEBUG").arg(Banco()));
    GetParam().Preparar(*this);
    if (IsSkipped()) return;
    const int correcoes = Contar(QStringLiteral("correcoes_db"));
    const TResultado r = Rodar();
    const QString esperada = QString::fromUtf8(GetParam().Mensagem).arg(Pasta.Caminho());
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_TRUE(r.Mensagem.startsWith(esperada)) << r.Mensagem.toStdString();
    if (GetParam().NoLog) {
        EXPECT_TRUE(Log().contains(QStringLiteral("[ERROR] ")) && Log().contains(r.Mensagem)) << Log().toStdString();
    }
    if (!GetParam().AposCorrecoes) EXPECT_EQ(Contar(QStringLiteral("correcoes_db")), correcoes);  // no step ran
    if (GetParam().AtrasDoLogon) {
        const QString log = Log();
        const qsizetype exibida = log.indexOf(QStringLiteral("Janela de logon exibida"));
        EXPECT_GE(exibida, 0) << log.toStdString();
        EXPECT_GT(log.indexOf(r.Mensagem), exibida) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Sucesso de logon"))) << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TFalhaInicioTest,
    ::testing::Values(
        TCasoFalha{"SemConfiguracao", [](TQuindoraTest& t) { QFile::remove(t.Pasta.Arquivo("qd_config.ini")); },
                   "Arquivo de configurações (qd_config.ini) não encontrado: %1/qd_config.ini"},
        TCasoFalha{"CaminhoVazio", [](TQuindoraTest& t) { t.Configurar(QStringLiteral("quindora=")); },
                   "O caminho do banco de dados não foi informado."},
        TCasoFalha{"CaminhoErrado",
                   [](TQuindoraTest& t) { t.Configurar(QStringLiteral("quindora=%1/outro.fdb").arg(t.Pasta.Caminho())); },
                   "O banco de dados %1/outro.fdb não foi encontrado."},
        TCasoFalha{"ArquivoDeTexto",
                   [](TQuindoraTest& t) {
                       QdTeste::GravarArquivo(t.Pasta.Arquivo("texto.fdb"), QByteArray(100000, 'x'));
                       t.Configurar(QStringLiteral("quindora=%1/texto.fdb").arg(t.Pasta.Caminho()));
                   },
                   "O arquivo %1/texto.fdb não é um banco de dados do Quindora."},
        TCasoFalha{"ArquivoVazio",
                   [](TQuindoraTest& t) {
                       QdTeste::GravarArquivo(t.Pasta.Arquivo("vazio.fdb"), QByteArray());
                       t.Configurar(QStringLiteral("quindora=%1/vazio.fdb").arg(t.Pasta.Caminho()));
                   },
                   "O arquivo %1/vazio.fdb não é um banco de dados do Quindora."},
        TCasoFalha{"OutraVersao",
                   [](TQuindoraTest& t) { t.Executar(QStringLiteral("update tabparam set ver_build = ver_build + 1")); },
                   "ATENÇÃO! A versão do seu Banco de Dados é: ", true, true},
        TCasoFalha{"OutraEstrutura",
                   [](TQuindoraTest& t) { t.Executar(QStringLiteral("update tabparam set ver_esquema = 'outra'")); },
                   "ATENÇÃO! O Banco de Dados %1/banco.fdb foi criado com outra estrutura", true, true},
        TCasoFalha{"EstacaoSemSetor",
                   [](TQuindoraTest& t) { t.Executar(QStringLiteral("update estacoes set setor_id = null")); },
                   "Não é possível continuar. A estação não está ligada a um setor", true, true, true},
        TCasoFalha{"NivelDeLogInvalido",
                   [](TQuindoraTest& t) {
                       t.Configurar(QStringLiteral("quindora=%1\r\n[log]\r\nlog_level=OFF").arg(t.Banco()));
                   },
                   "LogLevel inválido"},
        TCasoFalha{"LoggerConfInvalido",
                   [](TQuindoraTest& t) { QdTeste::GravarArquivo(t.Pasta.Arquivo("logger.conf"), "level=NENHUM\n"); },
                   "LogLevel inválido: %1/logger.conf", false},
        TCasoFalha{"PastaSomenteLeitura",
                   [](TQuindoraTest& t) { static_cast<TFalhaInicioTest&>(t).SomenteLeitura(); },
                   "Sem permissão para ler e gravar o banco de dados %1/somente-leitura/banco.fdb."}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The embedded engine holds its file: a second program is told so, and the
// first goes on undisturbed.
TEST_F(TQuindoraTest, ASecondInstanceIsToldTheDatabaseIsOpenElsewhere) {
    auto primeira = Iniciar();
    ASSERT_TRUE(EsperarNoLog(Pronto)) << Log().toStdString();
    const TResultado segunda = Rodar();
    EXPECT_EQ(segunda.Codigo, 1);
    EXPECT_EQ(segunda.Mensagem,
              QStringLiteral("O banco de dados %1 já está aberto em outro programa (outra janela do Quindora, por "
                             "exemplo).")
                  .arg(Banco()));
    EXPECT_EQ(primeira->state(), QProcess::Running);
    primeira->terminate();
    EXPECT_EQ(Aguardar(*primeira).Codigo, 0);
}

// The steps of the start-up, in their order: the attach, the logon window,
// and behind it the rest; a run that ends at the logon leaves its row with no
// user and the time it ended.
TEST_F(TQuindoraTest, LogsTheStartUpStepsInOrderAndStampsTheRunAtExit) {
    Configurar(QStringLiteral("quindora=%1\r\n[log]\r\nlog_level=DEBUG").arg(Banco()));
    auto processo = Iniciar();
    ASSERT_TRUE(EsperarNoLog(Pronto)) << Log().toStdString();
    processo->terminate();  // the logon gives up
    EXPECT_EQ(Aguardar(*processo).Codigo, 0);
    const QString passos[] = {
        QStringLiteral("LogLevel = DEBUG"),
        QStringLiteral("Inicialização do sistema iniciada"),
        QStringLiteral("Inicialização: Conectando ao banco de dados \"%1\"").arg(Banco()),
        QStringLiteral("Tela de login inicializada com sucesso"),
        QStringLiteral("Janela de logon exibida"),
        QStringLiteral("Inicialização: Configurando os parametros do sistema"),
        QStringLiteral("Inicialização: Criando objeto de acesso à Empresa"),
        QStringLiteral("Inicialização: Verificando versão do banco de dados e atualizando CADPROG. "
                       "PermiteVersaoDiferente = False"),
        QStringLiteral("Inicialização: Criando Usuário"),
        QStringLiteral("Inicialização: Configurando o setor..."),
        Pronto,
        QStringLiteral("Terminando a aplicação"),
        QStringLiteral("Sistema finalizado"),
        QStringLiteral("Destruindo objetos globais"),
        QStringLiteral("Objetos globais destruidos com sucesso"),
    };
    const QString log = Log();
    qsizetype depois = 0;
    for (const QString& passo : passos) {
        const qsizetype onde = log.indexOf(passo, depois);
        EXPECT_GE(onde, depois) << passo.toStdString() << "\n" << log.toStdString();
        if (onde >= 0) depois = onde + passo.size();
    }
    EXPECT_EQ(Contar(QStringLiteral("mon_attachments where mon_username is null and mon_detachment_timestamp is not "
                                    "null")),
              1);
}

// ---- Signals -------------------------------------------------------------------------------------------------------

struct TCasoSinal {
    const char* Nome;
    int Sinal;
    const char* Momento;  // the log line after which the signal is sent
};

// At level DEBUG the log tells where the start-up is.
class TSinalTest : public TQuindoraTest, public ::testing::WithParamInterface<TCasoSinal> {
public:
    TSinalTest() { Configurar(QStringLiteral("quindora=%1\r\n[log]\r\nlog_level=DEBUG").arg(Banco())); }
};

// A signal ends the program in order wherever it is, also amid the first
// start's one-time corrections; the database stays sound and the next start
// goes all the way.
TEST_P(TSinalTest, EndsInOrderAndTheNextStartSucceeds) {
    auto processo = Iniciar();
    ASSERT_TRUE(EsperarNoLog(QString::fromUtf8(GetParam().Momento))) << Log().toStdString();
    ::kill(pid_t(processo->processId()), GetParam().Sinal);
    EXPECT_EQ(Aguardar(*processo).Codigo, 0);
    const QString log = Log();
    EXPECT_GT(log.lastIndexOf(QStringLiteral("Sistema finalizado")),
              log.lastIndexOf(QStringLiteral("Término pedido por sinal")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Objetos globais destruidos com sucesso"))) << log.toStdString();
    EXPECT_TRUE(BancoIntegro(Banco()));

    const int prontas = Log().count(Pronto);
    auto seguinte = Iniciar();
    EXPECT_TRUE(EsperarNoLog(Pronto, prontas + 1)) << Log().toStdString();
    seguinte->terminate();
    EXPECT_EQ(Aguardar(*seguinte).Codigo, 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TSinalTest,
                         ::testing::Values(TCasoSinal{"InterruptDuringStartUp", SIGINT, "Versão do banco de dados"},
                                           TCasoSinal{"TerminateDuringStartUp", SIGTERM, "Versão do banco de dados"},
                                           TCasoSinal{"InterruptWithTheWindowShown", SIGINT,
                                                      "Inicialização concluída com sucesso"},
                                           TCasoSinal{"TerminateWithTheWindowShown", SIGTERM,
                                                      "Inicialização concluída com sucesso"}),
                         [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace tst_quindora_impl
