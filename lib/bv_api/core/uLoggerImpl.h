// The logger behind ILogger: events, the file appender with its layouts,
// the registry of appender names.
#pragma once

#include "uAppCoreLogger.h"

#include <QFile>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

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
};

// "dd/mm/yyyy hh:nn:ss,zzz [LEVEL] message" and CR LF; never indented.
class TSimpleLayout : public TCustomLayout {
public:
    QString Format(const ILoggingEvent& Event) override;
};

// Pattern conversions: %m message (indented two blanks per Enter depth),
// %p level name, %e exception, %C host, %E application, %D details, %P process
// id, %d or %d{date format} time stamp, %n CR LF; width, "-" and ".n" between
// "%" and the letter as in Format. A blank pattern is "%m%n".
class TPatternLayout : public TCustomLayout {
public:
    explicit TPatternLayout(const QString& Pattern);
    QString Format(const ILoggingEvent& Event) override;
    // The pattern translated into a Format text, and the date format.
    QString FormatText() const { return FFormatText; }
    QString DateFormat() const { return FDateFormat; }

private:
    struct TTrecho {
        enum TTipo { ttTexto, ttData, ttArgumento } Tipo = ttTexto;
        QString Texto;
        int Indice = 0;
        bool Esquerda = false;
        int Largura = 0;
        int Precisao = -1;
    };
    void Compilar();
    QString TextoDaData(TDateTime Instante) const;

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
};

// Appends each event as UTF-8 to FileName (a new file starts with the byte
// order mark EF BB BF). Before an event, a file bigger than MaxFileSize bytes
// is renamed with the time stamp ".yyyy-mm-dd'T'hh-nn-ss" before its
// extension ("prog.log" becomes "prog.2024-03-05T14-07-09.log"); a second
// roll-over within the same second adds "_1", "_2" … after the time stamp,
// so that no rolled file is ever overwritten.
//
// The file stays open between events. A thread that finds another one
// writing queues its line for it and returns at once, so the lines of
// concurrent threads go out together in one write, in the order they were
// queued; a caller alone writes its own line before it returns. Once a second of event
// time the writer checks that the file is still the one at FileName (it may
// have been deleted, or rolled by another process) and reopens it if not.
class TFileAppender : public TCustomAppender {
public:
    void Configure(IConfiguration& Config) override;
    QString FileName() const { return FFileName; }
    qint64 MaxFileSize() const { return FMaxFileSize; }
    ILayoutPtr Layout() const { return FLayout; }

protected:
    void DoAppend(const ILoggingEvent& Event) override;

private:
    // Lines queued as one run of bytes, with where each line ends.
    struct TFila {
        std::vector<char> Bytes;
        std::vector<qsizetype> Fins;
    };
    // Held only to queue a line or take the queue: a spin lock costs less
    // than putting the logging threads to sleep.
    class TTravaCurta {
    public:
        void lock();
        void unlock() { FFlag.clear(std::memory_order_release); }

    private:
        std::atomic_flag FFlag = ATOMIC_FLAG_INIT;
    };

    void EscreverLote(const TFila& Lote, TDateTime Instante);
    void Abrir(TDateTime Instante);
    void Gravar(const char* Dados, qint64 Tamanho);
    void Rolar();
    void ConferirArquivo(TDateTime Instante);

    QString FFileName;
    qint64 FMaxFileSize = 0;  // bytes; 0 or less: no roll-over
    ILayoutPtr FLayout;
    // Under FTrava:
    TTravaCurta FTrava;
    TFila FPendentes;
    TDateTime FUltimoInstante;  // the latest time stamp queued
    bool FEscrevendo = false;
    // Only the writing thread touches these:
    TFila FEmEscrita;  // swapped with FPendentes, so both keep their memory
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
