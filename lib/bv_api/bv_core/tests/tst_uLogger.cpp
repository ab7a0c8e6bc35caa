#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uLoggerImpl.h>

#include <QdTesting.h>

#include <DateUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tst_uLogger_impl {

const QByteArray Bom("\xEF\xBB\xBF");

// Keeps what reaches it, for tests that look at events rather than files.
class TAppenderMemoria : public TCustomAppender {
public:
    void Configure(IConfiguration&) override {}
    QStringList Mensagens() {
        std::lock_guard trava(FLock);
        return FMensagens;
    }
    QString Aplicacao, Host;
    qint32 ProcessId = 0;

protected:
    void DoAppend(const ILoggingEvent& Event) override {
        std::lock_guard trava(FLock);
        FMensagens << Event.GetMessage();
        Aplicacao = Event.GetApplication();
        Host = Event.GetHost();
        ProcessId = Event.GetProcessId();
    }

private:
    QStringList FMensagens;
};

class TAppenderComFalha : public TCustomAppender {
public:
    void Configure(IConfiguration&) override {}

protected:
    void DoAppend(const ILoggingEvent&) override { throw EInOutError(QStringLiteral("disco cheio")); }
};

// Formats each event with a layout of its own; single-threaded tests only.
class TAppenderLayout : public TCustomAppender {
public:
    explicit TAppenderLayout(ILayoutPtr Layout) : FLayout(std::move(Layout)) { SetThreshold(llAll); }
    void Configure(IConfiguration&) override {}
    QStringList Linhas;

protected:
    void DoAppend(const ILoggingEvent& Event) override { Linhas << FLayout->Format(Event); }

private:
    ILayoutPtr FLayout;
};

std::shared_ptr<TAppenderMemoria> NovaMemoria(ILogger& Logger) {
    auto memoria = std::make_shared<TAppenderMemoria>();
    memoria->SetThreshold(llAll);
    Logger.GetAppenders().Add(memoria);
    return memoria;
}

// The lines of a log file without its byte order mark, split at CR LF.
QStringList Linhas(const QString& Arquivo) {
    QByteArray bytes = QdTeste::LerArquivo(Arquivo);
    if (bytes.startsWith(Bom)) bytes.remove(0, Bom.size());
    QStringList linhas = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

QStringList ArquivosDaPasta(const QString& Pasta) { return QDir(Pasta).entryList(QDir::Files, QDir::Name); }

// A log file that is a pipe: the logger's writer gets no further than the
// pipe holds (64 KB) until the test reads, like a stalled disk.
class TPipe {
public:
    explicit TPipe(const QString& Caminho) {
        const QByteArray nome = QFile::encodeName(Caminho);
        if (::mkfifo(nome.constData(), 0600) == 0) FD = ::open(nome.constData(), O_RDONLY | O_NONBLOCK);
    }
    ~TPipe() { Fechar(); }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;
    bool Aberto() const { return FD >= 0; }
    // A writer still at it then fails (SIGPIPE) instead of waiting forever.
    void Fechar() {
        if (FD >= 0) ::close(FD);
        FD = -1;
    }
    // What the pipe holds now; false once the logger, having written, has
    // closed the file (before it opens it, the pipe has no writer either).
    bool LerDisponivel(QByteArray& Lido) {
        char bloco[65536];
        for (;;) {
            const ssize_t n = ::read(FD, bloco, sizeof(bloco));
            if (n > 0) {
                Lido.append(bloco, n);
                FRecebeu = true;
            } else if (n == 0) {
                return !FRecebeu;
            } else {
                return errno == EAGAIN || errno == EINTR;
            }
        }
    }
    // Waits up to Ms for something to read.
    void Aguardar(int Ms) {
        pollfd pfd{FD, POLLIN, 0};
        ::poll(&pfd, 1, Ms);
    }
    // Everything until the logger closes the file; false when it has not
    // closed it within a bounded wait (so that such a logger fails the test
    // instead of hanging it).
    bool LerTudo(QByteArray& Lido) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (LerDisponivel(Lido))
            if (std::chrono::steady_clock::now() < limite)
                Aguardar(100);
            else
                return false;
        return true;
    }

private:
    int FD = -1;
    bool FRecebeu = false;
};

// Lines "000000 xxx…" of exactly 100 bytes with CR LF, numbered from 0.
QString LinhaNumerada(int Numero) {
    return QStringLiteral("%1 %2").arg(Numero, 6, 10, QChar(u'0')).arg(QString(91, u'x'));
}

// The numbers of the lines read, in order; -1 for a line of another shape.
QList<int> NumerosDasLinhas(const QByteArray& Lido) {
    QList<int> numeros;
    for (const QByteArray& linha : Lido.split('\n')) {
        if (linha.isEmpty()) continue;
        bool ok = false;
        const int numero = linha.left(6).toInt(&ok);
        numeros << (ok && linha.size() == 99 && linha.endsWith('\r') ? numero : -1);
    }
    return numeros;
}

// Qt's messages routed to a logger at ERROR, as a program may do.
ILogger* LoggerDasMensagens = nullptr;  // not owned
std::atomic<int> MensagensRegistradas{0};
void RegistrarMensagem(QtMsgType, const QMessageLogContext&, const QString& Mensagem) {
    ++MensagensRegistradas;
    LoggerDasMensagens->Error(Mensagem);
}

QList<int> DeZeroA(int Total) {
    QList<int> numeros;
    for (int i = 0; i < Total; ++i) numeros << i;
    return numeros;
}

}  // namespace tst_uLogger_impl

using namespace tst_uLogger_impl;

// Every test gets its own folder for "logger.conf" and the logs, and leaves
// no process-wide logger behind.
class TLoggerTest : public ::testing::Test {
protected:
    TLoggerTest() {
        SetLoggerConfFolder(Pasta.Caminho());
        ReleaseLogger();
    }
    ~TLoggerTest() override {
        ReleaseLogger();
        SetLoggerConfFolder({});
        SetLoggerErrorHandler({});
    }

    IConfigurationPtr Configuracao(std::initializer_list<std::pair<const char*, QString>> Chaves) {
        auto config = std::make_shared<TConfiguration>();
        for (const auto& [chave, valor] : Chaves) config->SetString(QString::fromLatin1(chave), valor);
        return config;
    }
    // A logger at ALL writing Pasta/app.log with the given layout keys.
    std::shared_ptr<TLogger> LoggerEmArquivo(std::initializer_list<std::pair<const char*, QString>> Chaves = {}) {
        auto config =
            Configuracao({{"level", QStringLiteral("ALL")}, {"appender.FileAppender.FileName", ArquivoLog()}});
        for (const auto& [chave, valor] : Chaves)
            config->SetString(QStringLiteral("appender.FileAppender.") + QString::fromLatin1(chave), valor);
        return std::make_shared<TLogger>(*config);
    }
    void GravarConf(const QByteArray& Texto) {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("logger.conf")), Texto);
    }
    QString ArquivoLog() const { return Pasta.Arquivo(QStringLiteral("app.log")); }
    // A "%m%n" logger whose writer is stuck on Bloqueio, a line far bigger
    // than the pipe at ArquivoLog() holds: the lines logged next wait in
    // their queues. Logged from another thread, as every line of the tests
    // that end the logger: this one then keeps no copy of its appenders.
    std::shared_ptr<TLogger> LoggerComEscritorParado(const QByteArray& Bloqueio, TFileAppender*& Appender) {
        auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
        Appender = dynamic_cast<TFileAppender*>(logger->GetAppenders().Items(0).get());  // the logger keeps it
        std::thread([&] { logger->Info(QString::fromLatin1(Bloqueio)); }).join();
        EXPECT_TRUE(Appender && QdTeste::EsperarSemEventosAte([&] { return Appender->BytesNaFila() == 0; }, 30000));
        return logger;
    }

    QdTeste::TPastaTemporaria Pasta;
};

TEST(NivelLogPorNome, AcceptsNamesWithoutCaseAndRejectsOff) {
    struct {
        const char* Nome;
        int Nivel;  // -1: raises "LogLevel inválido"
    } const casos[] = {
        {"FATAL", 1}, {"error", 2}, {"Warn", 3}, {"INFO", 4}, {"debug", 5},  {"DEBUG2", 6},
        {"all", 7},   {"OFF", -1},  {"off", -1}, {"", -1},    {"TRACE", -1}, {" INFO", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.Nivel >= 0) {
            EXPECT_EQ(NivelLogPorNome(QString::fromLatin1(c.Nome)), c.Nivel);
            continue;
        }
        try {
            NivelLogPorNome(QString::fromLatin1(c.Nome));
            ADD_FAILURE() << "no exception";
        } catch (const EArgumentoInvalido& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("LogLevel inválido"));
        }
    }
}

TEST(NomeNivelLog, NamesEveryLevelAndNothingOutside) {
    const QStringList esperados = {QStringLiteral("OFF"),    QStringLiteral("FATAL"), QStringLiteral("ERROR"),
                                   QStringLiteral("WARN"),   QStringLiteral("INFO"),  QStringLiteral("DEBUG"),
                                   QStringLiteral("DEBUG2"), QStringLiteral("ALL")};
    for (int nivel = 0; nivel < esperados.size(); ++nivel) EXPECT_EQ(NomeNivelLog(nivel), esperados[nivel]);
    EXPECT_EQ(NomeNivelLog(-1), QString());
    EXPECT_EQ(NomeNivelLog(8), QString());
}

TEST(TLogger, PassesEventsNotAboveItsLevel) {
    struct {
        Byte NivelLogger;
        Byte NivelEvento;
        bool Passa;
    } const casos[] = {
        {llError, llError, true}, {llError, llWarn, false},  {llError, llFatal, true},   {llInfo, llInfo, true},
        {llInfo, llDebug, false}, {llAll, llDebug2, true},   {llDebug, llDebug2, false}, {llOff, llFatal, false},
        {llFatal, llFatal, true}, {llFatal, llError, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "logger " << int(c.NivelLogger) << ", event " << int(c.NivelEvento));
        auto logger = std::make_shared<TLogger>();
        auto memoria = NovaMemoria(*logger);
        logger->SetLevel(c.NivelLogger);
        logger->Log(c.NivelEvento, QStringLiteral("x"));
        EXPECT_EQ(memoria->Mensagens().size(), c.Passa ? 1 : 0);
    }
}

TEST(TLogger, LevelOperationsLogAtTheirLevel) {
    auto logger = std::make_shared<TLogger>();
    auto memoria = NovaMemoria(*logger);
    logger->SetLevel(llWarn);
    logger->Fatal(QStringLiteral("fatal"));
    logger->Error(QStringLiteral("error"));
    logger->Warn(QStringLiteral("warn"));
    logger->Info(QStringLiteral("info"));
    logger->Debug(QStringLiteral("debug"));
    logger->Debug2(QStringLiteral("debug2"));
    logger->WarnFmt(QStringLiteral("Produto '%s'=%d"), {QStringLiteral("0015"), 3});
    logger->InfoFmt(QStringLiteral("%s"), {QStringLiteral("info")});
    EXPECT_EQ(memoria->Mensagens(), (QStringList{QStringLiteral("fatal"), QStringLiteral("error"),
                                                 QStringLiteral("warn"), QStringLiteral("Produto '0015'=3")}));
}

TEST(TLogger, LogExceptionLogsClassAndMessageAtError) {
    auto logger = std::make_shared<TLogger>();
    auto memoria = NovaMemoria(*logger);
    logger->SetLevel(llError);
    logger->LogException(EArgumentoInvalido(QStringLiteral("Código inválido")));
    EXPECT_EQ(memoria->Mensagens(), QStringList{QStringLiteral("EArgumentoInvalido: Código inválido")});
}

TEST(TLogger, LogEventFillsOnlyWhatTheEventLacks) {
    auto logger = std::make_shared<TLogger>();
    auto memoria = NovaMemoria(*logger);
    logger->SetLevel(llAll);
    logger->Info(QStringLiteral("x"));
    EXPECT_EQ(memoria->Aplicacao, QCoreApplication::applicationFilePath());
    EXPECT_EQ(memoria->Host, QSysInfo::machineHostName());
    EXPECT_EQ(memoria->ProcessId, qint32(QCoreApplication::applicationPid()));

    TLoggingEvent evento(logger.get(), nullptr, nullptr, QStringLiteral("y"), llInfo);
    evento.SetApplication(QStringLiteral("/opt/outro"));
    evento.SetHost(QStringLiteral("caixa2"));
    evento.SetProcessId(42);
    logger->LogEvent(evento);
    EXPECT_EQ(memoria->Aplicacao, QStringLiteral("/opt/outro"));
    EXPECT_EQ(memoria->Host, QStringLiteral("caixa2"));
    EXPECT_EQ(memoria->ProcessId, 42);
}

TEST(TLogger, SwallowsAppenderErrorsUnlessToldToRaise) {
    auto logger = std::make_shared<TLogger>();
    logger->SetLevel(llAll);
    auto falha = std::make_shared<TAppenderComFalha>();
    falha->SetThreshold(llAll);
    logger->GetAppenders().Add(falha);
    auto memoria = NovaMemoria(*logger);

    EXPECT_NO_THROW(logger->Error(QStringLiteral("um")));
    EXPECT_EQ(memoria->Mensagens(), QStringList{QStringLiteral("um")});  // the next appender is still served

    logger->SetRaiseAppenderErrors(true);
    EXPECT_THROW(logger->Error(QStringLiteral("dois")), EInOutError);
    EXPECT_EQ(memoria->Mensagens(), QStringList{QStringLiteral("um")});
}

TEST(TAppenderList, RemovedAppenderGetsNoFurtherEvents) {
    auto logger = std::make_shared<TLogger>();
    logger->SetLevel(llAll);
    auto fica = NovaMemoria(*logger);
    auto sai = NovaMemoria(*logger);
    logger->Info(QStringLiteral("um"));
    logger->GetAppenders().Remove(sai);
    logger->Info(QStringLiteral("dois"));
    EXPECT_EQ(logger->GetAppenders().Count(), 1);
    EXPECT_EQ(sai->Mensagens(), QStringList{QStringLiteral("um")});
    EXPECT_EQ(fica->Mensagens(), (QStringList{QStringLiteral("um"), QStringLiteral("dois")}));
}

TEST(TLogger, EnterAndLeaveIndentPatternLinesWhileTracing) {
    auto logger = std::make_shared<TLogger>();
    logger->SetLevel(llAll);
    auto padrao = std::make_shared<TAppenderLayout>(std::make_shared<TPatternLayout>(QStringLiteral("%m")));
    auto simples = std::make_shared<TAppenderLayout>(std::make_shared<TSimpleLayout>());
    logger->GetAppenders().Add(padrao);
    logger->GetAppenders().Add(simples);

    logger->Enter(QStringLiteral("TNotas.CalcularImpostos"));  // tracing off: nothing, no depth
    EXPECT_EQ(logger->GetDepth(), 0);
    logger->SetStackTraceEnabled(true);
    logger->Enter(QStringLiteral("TNotas.CalcularImpostos"));
    logger->Info(QStringLiteral("x"));
    logger->Leave();
    logger->Info(QStringLiteral("y"));

    EXPECT_EQ(padrao->Linhas, (QStringList{QStringLiteral("TNotas.CalcularImpostos()"), QStringLiteral("  x"),
                                           QStringLiteral("<-"), QStringLiteral("y")}));
    ASSERT_EQ(simples->Linhas.size(), 4);
    EXPECT_EQ(simples->Linhas[1], QStringLiteral("13/12/2026 10:30:00,000 [ INFO] x\r\n"));
}

TEST(TPatternLayout, FormatsEachConversion) {
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 42).Value());
    auto detalhes = std::make_shared<TBundle>();
    detalhes->SetString(QStringLiteral("produto"), QStringLiteral("0015"));
    detalhes->SetString(QStringLiteral("qtde"), QStringLiteral("3"));
    const EArgumentoInvalido erro(QStringLiteral("sem estoque"));
    TLoggingEvent evento(nullptr, &erro, detalhes, QStringLiteral("Olá"), llInfo);
    evento.SetHost(QStringLiteral("caixa2"));
    evento.SetApplication(QStringLiteral("/opt/quindora/quindora"));
    evento.SetProcessId(4321);

    struct {
        const char* Padrao;
        const char* Esperado;
    } const casos[] = {
        {"%d{dd/mm/yyyy hh:nn:ss,zzz} [%5p] [%5P] %m%n%D",
         "13/12/2026 10:30:05,042 [ INFO] [ 4321] Olá\r\nproduto=0015\r\nqtde=3\r\n"},
        {"%m", "Olá"},
        {"", "Olá\r\n"},
        {"   ", "Olá\r\n"},
        {"[%-6p]", "[INFO  ]"},
        {"[%.2m]", "[Ol]"},
        {"[%8m]", "[     Olá]"},
        {"%m|%m", "Olá|Olá"},
        {"%e", "EArgumentoInvalido: sem estoque"},
        {"%C %E %P", "caixa2 /opt/quindora/quindora 4321"},
        {"[%.6P]", "[004321]"},
        {"%d{yyyy-mm-dd}", "2026-12-13"},
        // The last date conversion decides the one date format of the layout.
        {"%d{yyyy-mm-dd} %d", "13/12/2026 10:30:05 13/12/2026 10:30:05"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Padrao);
        TPatternLayout layout(QString::fromUtf8(c.Padrao));
        EXPECT_EQ(layout.Format(evento), QString::fromUtf8(c.Esperado));
        // The file appender's way: UTF-8 appended to what the buffer holds.
        QByteArray utf8("antes|");
        layout.FormatUtf8(evento, utf8);
        EXPECT_EQ(utf8, "antes|" + QByteArray(c.Esperado));
    }
}

// Widths and cuts count UTF-16 units, as Format does, while the bytes are
// UTF-8 of one to four bytes per character.
TEST(TPatternLayout, FormatUtf8WritesEveryCharacterAsToUtf8Does) {
    TLoggingEvent evento(nullptr, nullptr, nullptr, QStringLiteral("€ 😀 ção"), llWarn);  // 8 UTF-16 units
    struct {
        const char* Padrao;
        const char* Esperado;
    } const casos[] = {
        {"%m", "€ 😀 ção"},
        {"[%10m]", "[  € 😀 ção]"},
        {"[%-9m]", "[€ 😀 ção ]"},
        // The cut splits the pair of 😀: its lone half becomes "?".
        {"[%.3m]", "[€ ?]"},
        {"[%-7p|%.2p]", "[WARN   |WA]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Padrao);
        TPatternLayout layout(QString::fromUtf8(c.Padrao));
        EXPECT_EQ(layout.Format(evento).toUtf8(), QByteArray(c.Esperado));
        QByteArray utf8;
        layout.FormatUtf8(evento, utf8);
        EXPECT_EQ(utf8, QByteArray(c.Esperado));
    }
}

TEST(TPatternLayout, LevelNamesTakeTheWidthWithoutBeingCut) {
    TPatternLayout layout(QStringLiteral("[%5p]"));
    struct {
        Byte Nivel;
        const char* Esperado;
    } const casos[] = {{llInfo, "[ INFO]"}, {llError, "[ERROR]"}, {llDebug2, "[DEBUG2]"},
                       {llWarn, "[ WARN]"}, {llOff, "[  OFF]"},   {Byte(9), "[     ]"}};  // no name outside 0 to 7
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TLoggingEvent evento(nullptr, nullptr, nullptr, QStringLiteral("x"), c.Nivel);
        EXPECT_EQ(layout.Format(evento), QString::fromLatin1(c.Esperado));
        QByteArray utf8;
        layout.FormatUtf8(evento, utf8);
        EXPECT_EQ(utf8, QByteArray(c.Esperado));
    }
}

// One thread's lines through one layout, one after the other, then with
// another layout's in between: each line has its own time stamp, level and
// process id, whatever the line before it had.
TEST(TPatternLayout, FormatUtf8GivesEachLineItsOwnTimeLevelAndProcess) {
    TPatternLayout layout(QStringLiteral("%d{hh:nn:ss,zzz} [%p] [%P] %m"));
    TPatternLayout outro(QStringLiteral("%m|%p|%P"));
    const TDateTime inicio = EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 0, 0).Value();
    struct {
        int Ms;
        Byte Nivel;
        qint32 Pid;
        const char* Esperado;
    } const casos[] = {
        {0, llInfo, 10, "10:30:00,000 [INFO] [10] x"},    {0, llError, 10, "10:30:00,000 [ERROR] [10] x"},
        {0, llError, 11, "10:30:00,000 [ERROR] [11] x"},  {7, llError, 11, "10:30:00,007 [ERROR] [11] x"},
        {7, llInfo, 10, "10:30:00,007 [INFO] [10] x"},    {7, llInfo, 10, "10:30:00,007 [INFO] [10] x"},
        {1000, llInfo, 10, "10:30:01,000 [INFO] [10] x"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TLoggingEvent evento(nullptr, nullptr, nullptr, QStringLiteral("x"), c.Nivel);
        evento.SetTimeStamp(inicio + c.Ms / 86400000.0);
        evento.SetProcessId(c.Pid);
        for (const bool alternando : {false, true}) {
            SCOPED_TRACE(alternando ? "after the other layout's line" : "after this layout's line");
            QByteArray doOutro;
            if (alternando) outro.FormatUtf8(evento, doOutro);
            QByteArray utf8;
            layout.FormatUtf8(evento, utf8);
            EXPECT_EQ(utf8, QByteArray(c.Esperado));
            const QByteArray outroEsperado = "x|" + NomeNivelLog(c.Nivel).toUtf8() + '|' + QByteArray::number(c.Pid);
            EXPECT_EQ(doOutro, alternando ? outroEsperado : QByteArray());
        }
    }
}

TEST(TPatternLayout, DateFollowsTheSeparatorsOfTheMoment) {
    TPatternLayout layout(QStringLiteral("%d{dd/mm/yyyy hh:nn}"));
    TLoggingEvent evento(nullptr, nullptr, nullptr, QStringLiteral("x"), llInfo);
    ASSERT_EQ(layout.Format(evento), QStringLiteral("13/12/2026 10:30"));
    FormatSettings.DateSeparator = u'-';
    FormatSettings.TimeSeparator = u'h';
    EXPECT_EQ(layout.Format(evento), QStringLiteral("13-12-2026 10h30"));
}

TEST(TPatternLayout, TranslatesTheDefaultPatternIntoAFormatText) {
    TPatternLayout layout(QStringLiteral("%d{dd/mm/yyyy hh:nn:ss,zzz} [%5p] [%5P] %m%n%D"));
    EXPECT_EQ(layout.FormatText(), QStringLiteral("%d [%1:5s] [%6:5d] %0:s\r\n%5:s"));
    EXPECT_EQ(layout.DateFormat(), QStringLiteral("dd/mm/yyyy hh:nn:ss,zzz"));
}

// Both stay in the format text as they are, and Format rejects them.
TEST(TPatternLayout, PatternEndingInPercentOrWithAnUnknownLetterCannotFormat) {
    TLoggingEvent evento(nullptr, nullptr, nullptr, QStringLiteral("x"), llInfo);
    for (const char* padrao : {"%m%", "%d{hh:nn} %x"}) {
        SCOPED_TRACE(padrao);
        TPatternLayout layout(QString::fromLatin1(padrao));
        EXPECT_THROW(layout.Format(evento), EConvertError);
    }
}

TEST_F(TLoggerTest, FileAppenderWritesOneUtf8LinePerEventAfterTheMark) {
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 42).Value());
    auto logger = LoggerEmArquivo();
    TLoggingEvent evento(logger.get(), nullptr, nullptr, QStringLiteral("Inicialização: Configurando"), llInfo);
    evento.SetProcessId(777);
    logger->LogEvent(evento);
    logger->Error(QStringLiteral("segunda"));

    const QByteArray esperado = Bom +
                                QByteArray(
                                    "13/12/2026 10:30:05,042 [ INFO] [  777] Inicialização: Configurando\r\n"
                                    "13/12/2026 10:30:05,042 [ERROR] [") +
                                QByteArray::number(QCoreApplication::applicationPid()).rightJustified(5) +
                                QByteArray("] segunda\r\n");
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()), esperado);
}

TEST_F(TLoggerTest, FileAppenderWritesSimpleLayoutAndDropsEventsAboveItsThreshold) {
    auto logger = LoggerEmArquivo({{"Layout", QStringLiteral("simplelayout")}, {"Threshold", QStringLiteral("WARN")}});
    logger->Info(QStringLiteral("fica de fora"));
    EXPECT_FALSE(QFile::exists(ArquivoLog()));  // the file exists from the first event that passes
    logger->Warn(QStringLiteral("aviso"));
    logger->Fatal(QStringLiteral("fatal"));
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()),
              Bom + "13/12/2026 10:30:00,000 [ WARN] aviso\r\n13/12/2026 10:30:00,000 [FATAL] fatal\r\n");
}

TEST_F(TLoggerTest, FileAppenderAddsNoMarkToAnExistingFile) {
    QdTeste::GravarArquivo(ArquivoLog(), "antigo\r\n");
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    logger->Info(QStringLiteral("novo"));
    logger->Flush();
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()), QByteArray("antigo\r\nnovo\r\n"));
}

TEST_F(TLoggerTest, FileAppenderWithoutLayoutWritesNothingAndNeverRaises) {
    auto logger = LoggerEmArquivo({{"Layout", QStringLiteral("XmlLayout")}});
    EXPECT_NO_THROW(logger->Error(QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(ArquivoLog()));
}

TEST_F(TLoggerTest, UnwritableFolderNeverReachesTheCaller) {
    const QString arquivoComum = Pasta.Arquivo(QStringLiteral("comum.txt"));
    QdTeste::GravarArquivo(arquivoComum, "x");
    auto config = Configuracao({{"level", QStringLiteral("ALL")},
                                {"appender.FileAppender.FileName", arquivoComum + QStringLiteral("/app.log")}});
    auto logger = std::make_shared<TLogger>(*config);
    ASSERT_EQ(logger->GetAppenders().Count(), 1);

    EXPECT_NO_THROW(logger->Error(QStringLiteral("perdido")));
    EXPECT_NO_THROW(logger->Fatal(QStringLiteral("perdido também")));
    logger->SetRaiseAppenderErrors(true);  // the failure is real, and only hidden
    EXPECT_THROW(logger->Error(QStringLiteral("x")), EFCreateError);
}

TEST_F(TLoggerTest, RollOverRenamesWithTheTimeStampAndNeverOverwrites) {
    // A file already over 1 MB rolls over at the next event.
    const QByteArray grande = QByteArray(1048577, 'a');
    QdTeste::GravarArquivo(ArquivoLog(), grande);
    QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("app.2026-12-13T10-30-00.log")), "anterior");
    auto logger = LoggerEmArquivo({{"MaxFileSize", QStringLiteral("1")}, {"Layout.Pattern", QStringLiteral("%m%n")}});

    logger->Info(QStringLiteral("primeira"));
    logger->Flush();
    QdTeste::GravarArquivo(ArquivoLog(), grande);  // made big again behind the logger's back
    QdTeste::Relogio().Avancar(1.0 / 86400);       // a second later the file is checked again
    logger->Info(QStringLiteral("segunda"));
    logger->Info(QStringLiteral("terceira"));
    logger->Flush();

    EXPECT_EQ(
        ArquivosDaPasta(Pasta.Caminho()),
        (QStringList{QStringLiteral("app.2026-12-13T10-30-00.log"), QStringLiteral("app.2026-12-13T10-30-00_1.log"),
                     QStringLiteral("app.2026-12-13T10-30-01.log"), QStringLiteral("app.log")}));
    EXPECT_EQ(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("app.2026-12-13T10-30-00.log"))), "anterior");
    EXPECT_EQ(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("app.2026-12-13T10-30-00_1.log"))), grande);
    EXPECT_EQ(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("app.2026-12-13T10-30-01.log"))), grande);
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()), Bom + "segunda\r\nterceira\r\n");
}

// The log holds the program's errors and what its users did: the file it
// creates, and the one each roll-over starts, is its owner's only, whatever
// the umask would let others read.
TEST_F(TLoggerTest, NewLogFilesAreReadableByTheirOwnerOnly) {
    const mode_t anterior = ::umask(022);
    const auto restaurar = qScopeGuard([&] { ::umask(anterior); });
    const auto modo = [](const QString& Arquivo) {
        struct stat info {};
        return ::stat(QFile::encodeName(Arquivo).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    };
    auto logger = LoggerEmArquivo({{"MaxFileSize", QStringLiteral("1")}, {"Layout.Pattern", QStringLiteral("%m%n")}});
    logger->Info(QStringLiteral("primeira"));
    logger->Flush();
    EXPECT_EQ(modo(ArquivoLog()), 0600u);

    ASSERT_TRUE(QFile::resize(ArquivoLog(), 1048577));
    QdTeste::Relogio().Avancar(1.0 / 86400);
    logger->Info(QStringLiteral("segunda"));
    logger->Flush();
    ASSERT_EQ(ArquivosDaPasta(Pasta.Caminho()),
              (QStringList{QStringLiteral("app.2026-12-13T10-30-01.log"), QStringLiteral("app.log")}));
    EXPECT_EQ(modo(ArquivoLog()), 0600u);
}

TEST_F(TLoggerTest, RollOverKeepsEveryLineExactlyOnceAcrossFiles) {
    auto logger = LoggerEmArquivo({{"MaxFileSize", QStringLiteral("1")}, {"Layout.Pattern", QStringLiteral("%m%n")}});
    const QString enchimento(90, u'x');
    const int total = 40000;  // about 3.8 MB: three roll-overs within the same second
    for (int i = 0; i < total; ++i) logger->Info(QStringLiteral("%1 %2").arg(i, 6, 10, QChar(u'0')).arg(enchimento));
    logger->Flush();

    const QStringList arquivos = {QStringLiteral("app.2026-12-13T10-30-00.log"),
                                  QStringLiteral("app.2026-12-13T10-30-00_1.log"),
                                  QStringLiteral("app.2026-12-13T10-30-00_2.log"), QStringLiteral("app.log")};
    ASSERT_EQ(ArquivosDaPasta(Pasta.Caminho()), arquivos);
    QStringList todas;
    for (const QString& nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        const QByteArray conteudo = QdTeste::LerArquivo(Pasta.Arquivo(nome));
        EXPECT_TRUE(conteudo.startsWith(Bom));
        // Rolled at the first event that found the file over 1 MB.
        if (nome != QStringLiteral("app.log")) {
            EXPECT_GT(conteudo.size(), 1048576);
            EXPECT_LE(conteudo.size(), 1048576 + 98);
        }
        todas += Linhas(Pasta.Arquivo(nome));
    }
    ASSERT_EQ(todas.size(), total);
    for (int i = 0; i < total; ++i)
        if (!todas[i].startsWith(QStringLiteral("%1 ").arg(i, 6, 10, QChar(u'0')))) {
            ADD_FAILURE() << "line " << i << " reads " << todas[i].left(10).toStdString();
            break;
        }
}

// The lines of concurrent threads must neither interleave nor get lost or
// doubled when the file rolls over under them.
TEST_F(TLoggerTest, FourThreadsLogEveryLineExactlyOnce) {
    auto logger = LoggerEmArquivo({{"MaxFileSize", QStringLiteral("1")}, {"Layout.Pattern", QStringLiteral("%m%n")}});
    const int porThread = 15000;
    const QString enchimento(60, u'y');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < porThread; ++i)
                logger->Info(QStringLiteral("T%1 %2 %3").arg(t).arg(i, 5, 10, QChar(u'0')).arg(enchimento));
        });
    for (auto& thread : threads) thread.join();
    logger->Flush();

    const QStringList arquivos = ArquivosDaPasta(Pasta.Caminho());
    ASSERT_GE(arquivos.size(), 4);  // about 4.3 MB: at least three roll-overs
    QSet<QString> vistas;
    int linhas = 0;
    for (const QString& nome : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(QdTeste::LerArquivo(Pasta.Arquivo(nome)).startsWith(Bom));
        for (const QString& linha : Linhas(Pasta.Arquivo(nome))) {
            ++linhas;
            EXPECT_TRUE(linha.endsWith(enchimento) && linha.size() == 9 + enchimento.size()) << linha.toStdString();
            EXPECT_FALSE(vistas.contains(linha)) << "twice: " << linha.toStdString();
            vistas.insert(linha);
        }
    }
    EXPECT_EQ(linhas, 4 * porThread);
    EXPECT_EQ(vistas.size(), 4 * porThread);
}

TEST_F(TLoggerTest, FileDeletedWhileOpenIsCreatedAgain) {
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    logger->Info(QStringLiteral("um"));
    logger->Flush();
    ASSERT_TRUE(QFile::remove(ArquivoLog()));
    QdTeste::Relogio().Avancar(2.0 / 86400);
    logger->Info(QStringLiteral("dois"));
    logger->Flush();
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()), Bom + "dois\r\n");
}

// The last lines before a crash must be on disk: an ERROR returns only once
// it and every line queued before it are written, however far behind the
// writer is. Here it is 800 KB behind, stuck on a pipe the test reads.
TEST_F(TLoggerTest, ErrorReturnsOnceItAndTheLinesBeforeItAreWritten) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    const int antes = 8000;  // far more than the pipe holds, less than a full queue
    std::atomic<bool> enfileiradas{false}, voltou{false};
    std::thread registro([&] {
        for (int i = 0; i < antes; ++i) logger->Info(LinhaNumerada(i));  // none waits for the stuck writer
        enfileiradas = true;
        logger->Error(LinhaNumerada(antes));
        voltou = true;
    });
    QdTeste::EsperarSemEventosAte([&] { return bool(enfileiradas); }, 30000);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    QByteArray lido;
    for (bool fim = false; !fim;) {
        fim = voltou || std::chrono::steady_clock::now() > limite;
        pipe.LerDisponivel(lido);  // once Error has returned, its line is in the pipe
        if (!fim) pipe.Aguardar(10);
    }
    registro.join();
    EXPECT_EQ(NumerosDasLinhas(lido), DeZeroA(antes + 1));
    std::thread fim([&] { logger.reset(); });  // the pipe is read until the logger lets it go
    QByteArray resto;
    EXPECT_TRUE(pipe.LerTudo(resto));
    fim.join();
}

// A stalled disk must neither lose lines nor fill the memory: a thread whose
// queue is full waits for the writer.
TEST_F(TLoggerTest, FullQueueMakesTheCallerWaitAndLosesNoLine) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    auto* appender = dynamic_cast<TFileAppender*>(logger->GetAppenders().Items(0).get());  // the logger keeps it
    ASSERT_TRUE(appender);
    const int total = int(3 * TFileAppender::FilaMaxima / 100);  // three full queues of 100-byte lines
    std::atomic<bool> terminou{false};
    std::thread registro([&] {
        for (int i = 0; i < total; ++i) logger->Info(LinhaNumerada(i));
        terminou = true;
    });
    // The writer is stuck on the pipe, so the thread's queue fills up...
    QdTeste::EsperarSemEventosAte([&] { return appender->BytesNaFila() + 100 > TFileAppender::FilaMaxima; }, 30000);
    EXPECT_GT(appender->BytesNaFila() + 100, TFileAppender::FilaMaxima);
    // ... and there the thread waits: besides its queue, only the write under
    // way (one queue at most) and the pipe hold lines.
    EXPECT_FALSE(terminou);
    std::thread fim([&] {
        registro.join();
        logger.reset();  // writes the rest and closes the pipe
    });
    QByteArray lido;
    EXPECT_TRUE(pipe.LerTudo(lido));
    fim.join();
    EXPECT_EQ(NumerosDasLinhas(lido), DeZeroA(total));
}

// A full queue waits for the writer to take it, not to write it: the thread
// goes on filling its queue while the write is still stuck on the pipe.
TEST_F(TLoggerTest, FullQueueWaitsOnlyUntilTheWriterTakesIt) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    const QByteArray bloqueio(200000, '-');
    TFileAppender* appender = nullptr;
    auto logger = LoggerComEscritorParado(bloqueio, appender);
    ASSERT_TRUE(appender);
    const int porFila = int(TFileAppender::FilaMaxima / 100);  // 100-byte lines
    const int total = 3 * porFila;
    std::atomic<int> registradas{0};
    std::thread registro([&] {
        for (int i = 0; i < total; ++i) {
            logger->Info(LinhaNumerada(i));
            ++registradas;
        }
    });
    // The queue fills up behind the stuck write, and the thread waits...
    ASSERT_TRUE(QdTeste::EsperarSemEventosAte(
        [&] { return appender->BytesNaFila() + 100 > TFileAppender::FilaMaxima; }, 30000));
    EXPECT_LE(registradas, porFila);
    // ... until that write ends and the next sweep takes the queue; the
    // queue's own write then sticks on the pipe, and the thread goes on.
    QByteArray lido;
    while (lido.size() < bloqueio.size() + 2 && pipe.LerDisponivel(lido)) pipe.Aguardar(10);
    EXPECT_TRUE(QdTeste::EsperarSemEventosAte([&] { return registradas > porFila + 1; }, 30000));
    std::thread fim([&] {
        registro.join();
        logger.reset();  // writes the rest and closes the pipe
    });
    EXPECT_TRUE(pipe.LerTudo(lido));
    fim.join();
    ASSERT_TRUE(lido.startsWith(bloqueio + "\r\n"));
    EXPECT_EQ(NumerosDasLinhas(lido.mid(bloqueio.size() + 2)), DeZeroA(total));
}

// Lines that several threads queued while the writer was busy go out in
// time stamp order, the earlier queue first on equal stamps, and each
// thread's lines in their own order even where their stamps go back.
TEST_F(TLoggerTest, QueuedLinesOfSeveralThreadsGoOutInTimeStampOrder) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    const QByteArray bloqueio(100000, '-');
    TFileAppender* appender = nullptr;
    auto logger = LoggerComEscritorParado(bloqueio, appender);
    ASSERT_TRUE(appender);
    const TDateTime inicio = Now();
    const auto registrar = [&](const std::vector<std::pair<const char*, int>>& Linhas) {  // text, milliseconds
        std::thread([&] {
            for (const auto& [texto, ms] : Linhas) {
                QdTeste::Relogio().Definir(inicio + ms / 86400000.0);
                logger->Info(QString::fromLatin1(texto));
            }
        }).join();
    };
    registrar({{"a1", 1}, {"a2", 3}, {"a3", 3}, {"a4", 5}});
    registrar({{"b1", 2}, {"b2", 3}, {"b3", 4}, {"b4", 5}, {"b5", 1}});
    std::thread fim([&] { logger.reset(); });  // writes the rest and closes the pipe
    QByteArray lido;
    EXPECT_TRUE(pipe.LerTudo(lido));
    fim.join();
    ASSERT_TRUE(lido.startsWith(bloqueio));
    EXPECT_EQ(lido.mid(bloqueio.size()), "\r\na1\r\nb1\r\na2\r\na3\r\nb2\r\nb3\r\na4\r\nb4\r\nb5\r\n");
}

TEST_F(TLoggerTest, DestroyingTheLoggerWritesEveryQueuedLine) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    const int total = 5000;  // 500 KB: most of it still queued behind the stuck writer
    // Logged from another thread, so that this one keeps no copy of the
    // logger's appenders: the logger is then the last one holding them.
    std::thread([&] {
        for (int i = 0; i < total; ++i) logger->Info(LinhaNumerada(i));
    }).join();
    std::thread fim([&] { logger.reset(); });
    QByteArray lido;
    EXPECT_TRUE(pipe.LerTudo(lido));  // the appender, gone with the logger, closes the file
    fim.join();
    EXPECT_EQ(NumerosDasLinhas(lido), DeZeroA(total));
}

// A Qt warning raised on the writer thread itself (here QFile's, as it opens
// a pipe) and routed to the log at ERROR must not make the writer wait for
// itself, nor keep the appender alive.
TEST_F(TLoggerTest, WarningOfTheWriterThreadRoutedToTheLogNeitherBlocksNorLeaks) {
    TPipe pipe(ArquivoLog());
    ASSERT_TRUE(pipe.Aberto());
    auto logger = LoggerEmArquivo({{"Layout.Pattern", QStringLiteral("%m%n")}});
    LoggerDasMensagens = logger.get();
    MensagensRegistradas = 0;
    const QtMessageHandler anterior = qInstallMessageHandler(&RegistrarMensagem);
    std::thread([&] {
        logger->Info(QStringLiteral("um"));
        logger->Flush();
    }).join();
    qInstallMessageHandler(anterior);
    ASSERT_GT(MensagensRegistradas, 0);  // else this no longer tries what it means to
    std::thread fim([&] { logger.reset(); });
    QByteArray lido;
    EXPECT_TRUE(pipe.LerTudo(lido));  // the appender, gone with the logger, closes the pipe
    fim.join();
    EXPECT_TRUE(lido.startsWith("um\r\n")) << lido.constData();
    EXPECT_EQ(lido.count('\n'), 1 + MensagensRegistradas);  // the warnings are logged too
}

// The process-wide logger is never destroyed: exit must write what it still
// holds. A child process logs through it into a pipe that this test reads
// only once the child is done logging, so that almost all of it is still
// queued when the child exits.
TEST_F(TLoggerTest, ProcessExitWritesWhatTheLoggerStillHolds) {
    // The child is started afresh (a forked one would inherit appenders
    // without their writer threads) and runs this test again from the start,
    // with a folder of its own: it finds this test's folder in the
    // environment, and only this process prepares it.
    const char* const variavel = "QD_TESTE_PASTA_DO_LOGGER";
    const bool filho = qEnvironmentVariableIsSet(variavel);
    const int total = 5000;  // 500 KB: far more than the pipe holds
    TPipe pipe(ArquivoLog());
    QByteArray lido;
    bool fechado = false;
    std::thread leitor;
    const QString registrado = Pasta.Arquivo(QStringLiteral("registrado"));
    if (!filho) {
        ASSERT_TRUE(pipe.Aberto());
        GravarConf("level=INFO\r\nappender.FileAppender.Layout.Pattern=%m%n\r\nappender.FileAppender.FileName=" +
                   ArquivoLog().toUtf8() + "\r\n");
        qputenv(variavel, Pasta.Caminho().toUtf8());
        leitor = std::thread([&] {
            QdTeste::EsperarSemEventosAte([&] { return QFile::exists(registrado); }, 30000);
            fechado = pipe.LerTudo(lido);  // until the child's end closes the pipe
            if (!fechado) pipe.Fechar();   // a child stuck on the pipe fails rather than hangs
        });
    }
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto restaurar = qScopeGuard([&] {
        GTEST_FLAG_SET(death_test_style, estilo);
        if (!filho) qunsetenv(variavel);
    });
    EXPECT_EXIT(
        {
            const QString pasta = qEnvironmentVariable(variavel);
            SetLoggerConfFolder(pasta);
            for (int i = 0; i < total; ++i) GetLogger()->Info(LinhaNumerada(i));
            QdTeste::GravarArquivo(pasta + QStringLiteral("/registrado"), "");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    if (leitor.joinable()) leitor.join();
    EXPECT_TRUE(fechado);
    EXPECT_EQ(NumerosDasLinhas(lido), DeZeroA(total));
}

TEST_F(TLoggerTest, CreateLoggerWithoutConfigurationUsesTheDefaults) {
    auto logger = std::dynamic_pointer_cast<TLogger>(CreateLogger());
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->GetLevel(), llError);
    EXPECT_FALSE(logger->GetStackTraceEnabled());
    ASSERT_EQ(logger->GetAppenders().Count(), 1);
    auto appender = std::dynamic_pointer_cast<TFileAppender>(logger->GetAppenders().Items(0));
    ASSERT_TRUE(appender);
    EXPECT_EQ(appender->FileName(), QCoreApplication::applicationDirPath() + QStringLiteral("/tst_bv_core.log"));
    EXPECT_EQ(appender->MaxFileSize(), 10485760);
    EXPECT_EQ(appender->Threshold(), llAll);
    auto layout = std::dynamic_pointer_cast<TPatternLayout>(appender->Layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->FormatText(), QStringLiteral("%d [%1:5s] [%6:5d] %0:s\r\n%5:s"));
}

TEST_F(TLoggerTest, LoggerConfSetsLevelTracingAndAppenderKeys) {
    GravarConf(
        "level=debug\r\nstack_trace_enabled=True\r\nappender=FileAppender\r\n"
        "appender.FileAppender.FileName=" +
        ArquivoLog().toUtf8() +
        "\r\nappender.FileAppender.MaxFileSize=3\r\nappender.FileAppender.Layout=SimpleLayout\r\n"
        "appender.FileAppender.Threshold=INFO\r\n");
    auto logger = std::dynamic_pointer_cast<TLogger>(GetLogger());
    ASSERT_TRUE(logger);
    EXPECT_EQ(GetLogger(), logger);  // one process-wide logger
    EXPECT_EQ(logger->GetLevel(), llDebug);
    EXPECT_TRUE(logger->GetStackTraceEnabled());
    auto appender = std::dynamic_pointer_cast<TFileAppender>(logger->GetAppenders().Items(0));
    ASSERT_TRUE(appender);
    EXPECT_EQ(appender->FileName(), ArquivoLog());
    EXPECT_EQ(appender->MaxFileSize(), 3 * 1048576);
    EXPECT_TRUE(std::dynamic_pointer_cast<TSimpleLayout>(appender->Layout()));
    EXPECT_EQ(appender->Threshold(), llInfo);
}

TEST_F(TLoggerTest, LevelOffInLoggerConfGivesASilentLogger) {
    GravarConf("level=OFF\r\nappender.FileAppender.FileName=" + ArquivoLog().toUtf8() + "\r\n");
    ILoggerPtr logger;
    ASSERT_NO_THROW(logger = GetLogger());
    logger->Fatal(QStringLiteral("nada"));
    EXPECT_FALSE(QFile::exists(ArquivoLog()));
    logger->SetLevel(llInfo);  // as the program entry does from the station settings
    logger->Info(QStringLiteral("agora sim"));
    logger->Flush();
    EXPECT_TRUE(QFile::exists(ArquivoLog()));
}

TEST_F(TLoggerTest, UnknownLevelInLoggerConfFailsGetLoggerAndKeepsNothing) {
    GravarConf("level=VERBOSE\r\n");
    try {
        GetLogger();
        ADD_FAILURE() << "no exception";
    } catch (const EArgumentoInvalido& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("LogLevel inválido"));
    }
    GravarConf("level=WARN\r\nappender.FileAppender.FileName=" + ArquivoLog().toUtf8() + "\r\n");
    auto logger = std::dynamic_pointer_cast<TLogger>(GetLogger());
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->GetLevel(), llWarn);
}

TEST_F(TLoggerTest, CreateLoggerMergesLoggerConfOverTheGivenConfiguration) {
    GravarConf("level=ERROR\r\n");
    auto config = Configuracao({{"level", QStringLiteral("ALL")}, {"appender", QStringLiteral("")}});
    auto logger = std::dynamic_pointer_cast<TLogger>(CreateLogger(config));
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->GetLevel(), llError);
    EXPECT_EQ(config->GetString(QStringLiteral("level")), QStringLiteral("ERROR"));
    EXPECT_EQ(logger->GetAppenders().Count(), 0);
}

TEST_F(TLoggerTest, BadAppenderIsShownAndLeftOut) {
    QStringList mostrados;
    SetLoggerErrorHandler([&](const Exception& e) { mostrados << e.ClassName() + QStringLiteral(": ") + e.Message(); });
    auto config = Configuracao({{"level", QStringLiteral("ALL")},
                                {"appender", QStringLiteral("FileAppender, Banco ,Segundo")},
                                {"appender.FileAppender.FileName", ArquivoLog()},
                                {"appender.Segundo.Threshold", QStringLiteral("OFF")}});
    static const bool registrado = [] {  // the registry lives as long as the process
        RegisterAppender(QStringLiteral("Segundo"), [] { return std::make_shared<TFileAppender>(); });
        return true;
    }();
    ASSERT_TRUE(registrado);
    TLogger logger(*config);
    EXPECT_EQ(mostrados, (QStringList{QStringLiteral("EArgumentoInvalido: Appender \"Banco\" is not registered"),
                                      QStringLiteral("EArgumentoInvalido: LogLevel inválido")}));
    EXPECT_EQ(logger.GetAppenders().Count(), 1);
    EXPECT_THROW(RegisterAppender(QStringLiteral("fileappender"), [] { return IAppenderPtr(); }), EStringListError);
}

// The exception box logs what it shows: it must find the logger being built.
TEST_F(TLoggerTest, ErrorHandlerMayUseGetLoggerWhileItIsBuilt) {
    GravarConf(
        "level=INFO\r\nappender=FileAppender,Inexistente\r\nappender.FileAppender.Layout.Pattern=%m%n\r\n"
        "appender.FileAppender.FileName=" +
        ArquivoLog().toUtf8() + "\r\n");
    SetLoggerErrorHandler([](const Exception& e) { GetLogger()->Error(e.Message()); });
    GetLogger();
    EXPECT_EQ(QdTeste::LerArquivo(ArquivoLog()), Bom + "Appender \"Inexistente\" is not registered\r\n");
}
