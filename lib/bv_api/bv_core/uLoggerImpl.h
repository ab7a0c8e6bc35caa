// The logger behind ILogger: events, the file appender with its layouts,
// the registry of appender names.
#pragma once

#include "uAppCoreLogger.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/uio.h>

namespace uLoggerImpl_impl {
struct TTextoData;
}

class TLoggingEvent : public ILoggingEvent {
public:
    // The time stamp is Now(); application and host start empty, the process
    // id -1, so that the logger fills them in. Logger is not owned (may be
    // none).
    TLoggingEvent(ILogger* Logger, const Exception* E, IBundlePtr Details, const QString& Msg, Byte Level);
    QString GetHost() const override { return FHost; }
    void SetHost(const QString& Value) override { FHost = Value; }
    IBundlePtr GetDetails() const override { return FDetails; }
    void SetDetails(IBundlePtr Value) override { FDetails = std::move(Value); }
    const Exception* GetException() const override { return FException; }
    void SetException(const Exception* Value) override { FException = Value; }
    qint32 GetTag() const override { return FTag; }
    void SetTag(qint32 Value) override { FTag = Value; }
    Byte GetLevel() const override { return FLevel; }
    void SetLevel(Byte Value) override { FLevel = Value; }
    ILogger* GetOwnerLogger() const override { return FLogger; }
    QString GetMessage() const override { return FMessage; }
    void SetMessage(const QString& Value) override { FMessage = Value; }
    TDateTime GetTimeStamp() const override { return FTimeStamp; }
    void SetTimeStamp(TDateTime Value) override { FTimeStamp = Value; }
    QString GetApplication() const override { return FApplication; }
    void SetApplication(const QString& Value) override { FApplication = Value; }
    qint32 GetProcessId() const override { return FProcessId; }
    void SetProcessId(qint32 Value) override { FProcessId = Value; }

private:
    Byte FLevel;
    QString FMessage;
    const Exception* FException;  // not owned
    TDateTime FTimeStamp;
    ILogger* FLogger;  // not owned
    IBundlePtr FDetails;
    QString FApplication;
    qint32 FTag = 0;
    QString FHost;
    qint32 FProcessId = -1;
};

class TLogger : public ILogger {
public:
    // Level 0 and no appenders.
    TLogger() = default;
    // Keys "level", "stack_trace_enabled", "appender" and, per appender name,
    // the subset "appender.<name>". A bad "level" raises "LogLevel inválido";
    // an appender that fails to configure is reported to the logger error
    // handler and left out. Config must be held by a shared_ptr (subsets).
    explicit TLogger(IConfiguration& Config);
    // Writes what the appenders still hold: a thread's copy of the appender
    // list may keep them alive past the logger.
    ~TLogger() override;

    TAppenderList& GetAppenders() override { return FAppenders; }
    Byte GetLevel() const { return FLevel; }
    void SetLevel(Byte Level) override { FLevel = Level; }
    bool GetStackTraceEnabled() const override { return FStackTraceEnabled; }
    void SetStackTraceEnabled(bool Value) override { FStackTraceEnabled = Value; }
    void Enter(const QString& Name) override;
    void Leave() override;
    void LogEvent(ILoggingEvent& Event) override;
    void Log(Byte Level, const QString& Msg, IBundlePtr Details = {}) override;
    void Debug(const QString& Msg, IBundlePtr Details = {}) override;
    void Debug2(const QString& Msg, IBundlePtr Details = {}) override;
    void Info(const QString& Msg, IBundlePtr Details = {}) override;
    void Warn(const QString& Msg, IBundlePtr Details = {}) override;
    void Error(const QString& Msg, IBundlePtr Details = {}) override;
    void Fatal(const QString& Msg, IBundlePtr Details = {}) override;
    void DebugFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void Debug2Fmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void InfoFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void WarnFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void ErrorFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void FatalFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) override;
    void LogException(const Exception& E, IBundlePtr Details = {}) override;
    int GetDepth() const override { return FDepth; }
    bool GetRaiseAppenderErrors() const override { return FRaiseAppenderErrors; }
    void SetRaiseAppenderErrors(bool Value) override { FRaiseAppenderErrors = Value; }
    void Flush() override;

private:
    void AdicionarAppender(IConfiguration& Config, const QString& Nome);

    TAppenderList FAppenders;
    // Atomics: worker threads log while the UI thread changes the settings.
    // The depth is shared by every thread, so concurrent traces indent each
    // other's lines, as they always did.
    std::atomic<Byte> FLevel{llOff};
    std::atomic<int> FDepth{0};
    std::atomic<bool> FRaiseAppenderErrors{false};
    std::atomic<bool> FStackTraceEnabled{false};
};

// Appends events that pass its threshold. DoAppend runs without a lock, so
// that the costly part (formatting) runs in parallel on the logging threads;
// a descendant serializes its own output (FLock serves the simple ones).
class TCustomAppender : public IAppender {
public:
    void Append(const ILoggingEvent& Event) final;
    void SetThreshold(Byte Level) override { FThreshold = Level; }
    Byte Threshold() const { return FThreshold; }

protected:
    virtual void DoAppend(const ILoggingEvent& Event) = 0;
    std::mutex FLock;

private:
    std::atomic<Byte> FThreshold{llOff};
};

class TCustomLayout : public ILayout {
public:
    bool IgnoresException() override { return true; }
    // Appends Format's text as UTF-8 to Saida. The layouts here write the
    // bytes directly, without building the QString first.
    virtual void FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida);
};

// "dd/mm/yyyy hh:nn:ss,zzz [LEVEL] message" and CR LF; never indented.
class TSimpleLayout : public TCustomLayout {
public:
    QString Format(const ILoggingEvent& Event) override;
    void FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida) override;
};

// Pattern conversions: %m message (indented two blanks per Enter depth),
// %p level name, %e exception, %C host, %E application, %D details, %P process
// id, %d or %d{date format} time stamp, %n CR LF; width, "-" and ".n" between
// "%" and the letter as in Format. A blank pattern is "%m%n".
class TPatternLayout : public TCustomLayout {
public:
    explicit TPatternLayout(const QString& Pattern);
    QString Format(const ILoggingEvent& Event) override;
    void FormatUtf8(const ILoggingEvent& Event, QByteArray& Saida) override;
    // The pattern translated into a Format text, and the date format.
    QString FormatText() const { return FFormatText; }
    QString DateFormat() const { return FDateFormat; }

private:
    struct TTrecho {
        enum TTipo { ttTexto, ttData, ttArgumento } Tipo = ttTexto;
        QString Texto;
        QByteArray Utf8;  // Texto as UTF-8
        int Indice = 0;
        bool Esquerda = false;
        int Largura = 0;
        int Precisao = -1;
    };
    // Entries [Inicio, Fim) of FTrechos: a fixed block, or one value.
    struct TSegmento {
        int Inicio = 0;
        int Fim = 0;
        bool Fixo = false;
    };
    void Compilar();
    const QList<QByteArray>& BlocosFixos(const uLoggerImpl_impl::TTextoData& Data, Byte Nivel, qint32 Pid) const;

    QString FFormatText;
    QString FDateFormat;
    // FDateFormat's characters, seen without a reference counter: every
    // event copies the date format, and a counter shared by the logging
    // threads would make them wait on each other.
    QString FDateFormatSemContador;
    quint64 FId;  // unique in the process, for the date text each thread keeps
    // The format text taken apart once; empty when it holds something only
    // Format itself handles (then every event goes through Format).
    QList<TTrecho> FTrechos;
    QList<TSegmento> FSegmentos;
    int FUsados = 0;  // bit i: FTrechos holds argument i
};

// Appends each event as UTF-8 to FileName (a new file starts with the byte
// order mark EF BB BF). Before an event, a file bigger than MaxFileSize bytes
// is renamed with the time stamp ".yyyy-mm-dd'T'hh-nn-ss" before its
// extension ("prog.log" becomes "prog.2024-03-05T14-07-09.log"); a second
// roll-over within the same second adds "_1", "_2" … after the time stamp,
// so that no rolled file is ever overwritten.
//
// A caller formats its line and queues it in a queue of its thread's own, so
// logging threads never wait on each other. A writer thread of the appender
// sweeps every queue at once (every few milliseconds while lines come),
// merges the lines by time stamp (on equal stamps, the queue that came first
// first) and writes them gathered from the queues, with one write (two
// around a roll-over, which it decides line by line), so callers never wait
// for the disk. Except:
// - an ERROR or FATAL event returns once it and every line queued before it
//   are written, so that the last lines before a crash are on disk; a failed
//   write around it reaches LogEvent, as it did when callers wrote;
// - a thread that has FilaMaxima bytes queued waits until the writer takes
//   its queue (not until it is written), so a stalled disk neither fills the
//   memory nor loses lines;
// - once the process is exiting, every event waits as an ERROR does.
// The destructor, Configure, Flush and process exit write what is queued.
//
// The file stays open between writes. Once a second of event time the
// writer checks that the file is still the one at FileName (it may have been
// deleted, or rolled by another process) and reopens it if not.
class TFileAppender : public TCustomAppender {
public:
    // Bytes one thread may have queued before it waits for the writer.
    static constexpr qsizetype FilaMaxima = 1048576;

    TFileAppender();
    ~TFileAppender() override;
    void Configure(IConfiguration& Config) override;
    void Flush() override;
    QString FileName() const { return FFileName; }
    qint64 MaxFileSize() const { return FMaxFileSize; }
    ILayoutPtr Layout() const { return FLayout; }
    // Bytes queued by every thread and not yet taken by the writer.
    qsizetype BytesNaFila();

protected:
    void DoAppend(const ILoggingEvent& Event) override;

private:
    // Lines as one run of bytes, with where each line ends and its time stamp.
    struct TLinha {
        qsizetype Fim;
        double Instante;
    };
    struct TFila {
        std::vector<char> Bytes;
        std::vector<TLinha> Linhas;
        bool Vazia() const { return Linhas.empty(); }
        void Limpar();
        void Acrescentar(const char* Dados, qsizetype Tamanho, double Instante);
    };
    // Held by one logging thread to queue a line and by the writer to take
    // the queue: a spin lock costs less than a sleep.
    class TTravaCurta {
    public:
        void lock();
        void unlock() { FFlag.clear(std::memory_order_release); }

    private:
        std::atomic_flag FFlag = ATOMIC_FLAG_INIT;
    };
    // The queue of one logging thread. Aligned so that the queues of two
    // threads, and a queue and the writer's part, share no cache line.
    struct alignas(64) TProdutor {
        TTravaCurta Trava;
        TFila Fila;                           // under Trava
        std::atomic<bool> Abandonado{false};  // its thread has ended
        alignas(64) TFila Tomada;             // the writer's: the lines of the write under way
    };
    using TProdutorPtr = std::shared_ptr<TProdutor>;
    // A thread's queues, one per appender it logs through.
    struct TProdutoresDaThread {
        ~TProdutoresDaThread();
        quint64 UltimoAppender = 0;
        TProdutor* Ultimo = nullptr;  // not owned: its appender keeps it while the thread lives
        std::vector<std::pair<quint64, std::weak_ptr<TProdutor>>> Itens;
    };

    TProdutor& ProdutorDaThread();
    void IniciarEscritor();
    void AcordarEscritor();
    std::exception_ptr EsperarVarredura(bool Escrita = true);
    void Escritor();
    bool Varrer(std::vector<TProdutor*>& Tomados);
    bool HaLinhas();
    void EscreverTomados(const std::vector<TProdutor*>& Tomados);
    void Parar();
    void EscreverLote(TDateTime Instante);
    void Pender(const char* Dados, qsizetype Tamanho);
    void GravarPendentes();
    void Abrir(TDateTime Instante);
    void Gravar(const char* Dados, qint64 Tamanho);
    void Rolar();
    void ConferirArquivo(TDateTime Instante);
    static void AoSairDoProcesso();

    // Read by every event; they change only while nobody logs (Configure),
    // when the writer starts or stops, and once at exit.
    QString FFileName;
    qint64 FMaxFileSize = 0;  // bytes; 0 or less: no roll-over
    ILayoutPtr FLayout;
    TCustomLayout* FLayoutUtf8 = nullptr;  // FLayout when it writes UTF-8 itself; not owned
    const quint64 FId;                     // unique in the process: threads find their queue by it
    std::atomic<bool> FEscritorVivo{false};
    std::atomic<bool> FSaindo{false};  // the process is exiting: every event waits for its line
    // Up while the writer, idle, sleeps until a line is queued. A cache line
    // of its own: every event reads it.
    alignas(64) std::atomic<bool> FDormindo{false};
    alignas(64) std::mutex FProdutoresLock;
    std::vector<TProdutorPtr> FProdutores;
    // The writer counts its sweeps of the queues; a caller that must see its
    // line written waits for the end of a sweep that began after it queued.
    std::mutex FEstado;
    std::condition_variable FTrabalho;   // the writer waits for lines
    std::condition_variable FProgresso;  // callers wait for a sweep
    quint64 FIniciadas = 0;              // under FEstado, as the seven below
    quint64 FTomadas = 0;                // its queues taken
    quint64 FConcluidas = 0;             // written
    quint64 FPedida = 0;  // the sweep the callers wait for
    quint64 FVarreduraComErro = 0;
    std::exception_ptr FErro;  // of the sweep FVarreduraComErro
    int FEsperando = 0;
    bool FParar = false;
    std::thread FEscritor;
    // Only the writer thread touches these:
    // Lines [Primeira, Ultima) of a taken queue, in the order they go out.
    struct TTrechoLote {
        const TFila* Fila;
        std::size_t Primeira, Ultima;
    };
    std::vector<TTrechoLote> FTrechos;
    std::vector<std::size_t> FProximas;  // the merge's next line of each queue
    std::vector<iovec> FPendentes;       // what the next write takes
    QFile FArquivo;
    qint64 FTamanho = 0;  // the file's size once the lines counted so far are written
    TDateTime FConferido;
};

// Appender names, compared without case, with the function that makes one.
// "FileAppender" is always there; registering a name twice raises
// EStringListError "String list does not allow duplicates".
using TAppenderFactory = std::function<IAppenderPtr()>;
void RegisterAppender(const QString& Name, TAppenderFactory Factory);
// Raises EArgumentoInvalido 'Appender "<name>" is not registered'.
IAppenderPtr CreateAppender(const QString& Name);
