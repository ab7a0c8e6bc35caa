// The logging interfaces of unit uAppCore: level names, events, appenders,
// layouts and the process-wide logger. The implementation is uLoggerImpl.
#pragma once

#include <SysUtils.h>

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class IBundle;
class IConfiguration;
using IBundlePtr = std::shared_ptr<IBundle>;
using IConfigurationPtr = std::shared_ptr<IConfiguration>;

class ILogger;
class ILoggingEvent;
class IAppender;
class ILayout;
using ILoggerPtr = std::shared_ptr<ILogger>;
using ILoggingEventPtr = std::shared_ptr<ILoggingEvent>;
using IAppenderPtr = std::shared_ptr<IAppender>;
using ILayoutPtr = std::shared_ptr<ILayout>;

// Level numbers: a lower number is more severe. A logger or appender passes
// an event whose level is not above its own.
enum TLogLevel : Byte { llOff, llFatal, llError, llWarn, llInfo, llDebug, llDebug2, llAll };

// "OFF" … "ALL"; the empty text outside 0 to 7.
QString NomeNivelLog(int Nivel);
// "FATAL" … "ALL" compared without case. "OFF" and any other text raise
// EArgumentoInvalido "LogLevel inválido": level 0 is set only through
// SetLevel (and by the "level" key of a logger's configuration).
int NivelLogPorNome(const QString& Nome);

class ILoggingEvent {
public:
    virtual ~ILoggingEvent() = default;
    virtual QString GetHost() const = 0;
    virtual void SetHost(const QString& Value) = 0;
    virtual IBundlePtr GetDetails() const = 0;
    virtual void SetDetails(IBundlePtr Value) = 0;
    // The exception being logged, or none; not owned, it outlives the event.
    virtual const Exception* GetException() const = 0;
    virtual void SetException(const Exception* Value) = 0;
    virtual qint32 GetTag() const = 0;
    virtual void SetTag(qint32 Value) = 0;
    virtual Byte GetLevel() const = 0;
    virtual void SetLevel(Byte Value) = 0;
    // The logger that made the event; not owned: an event lives within the
    // logging call.
    virtual ILogger* GetOwnerLogger() const = 0;
    virtual QString GetMessage() const = 0;
    virtual void SetMessage(const QString& Value) = 0;
    virtual TDateTime GetTimeStamp() const = 0;
    virtual void SetTimeStamp(TDateTime Value) = 0;
    virtual QString GetApplication() const = 0;
    virtual void SetApplication(const QString& Value) = 0;
    virtual qint32 GetProcessId() const = 0;
    virtual void SetProcessId(qint32 Value) = 0;
};

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual QString Format(const ILoggingEvent& Event) = 0;
    virtual bool IgnoresException() = 0;
};

class IAppender {
public:
    virtual ~IAppender() = default;
    // Reads the appender's keys (the subset "appender.<name>" of a logger's
    // configuration). Not while other threads append through it.
    virtual void Configure(IConfiguration& Config) = 0;
    virtual void Append(const ILoggingEvent& Event) = 0;
    virtual void SetThreshold(Byte Level) = 0;
    // Returns once every event appended before the call is written. An
    // appender that writes within Append has nothing to wait for.
    virtual void Flush() {}
};

// The appenders of a logger. Any thread may log while another adds or
// removes.
class TAppenderList {
public:
    void Add(IAppenderPtr Appender);
    void Remove(const IAppenderPtr& Appender);
    void Clear();
    int Count() const;
    IAppenderPtr Items(int Index) const;  // none outside the list
    // A copy of the list to walk. Each thread keeps its own copy until the
    // list changes, so that logging threads share no lock and no counter; a
    // removed appender is released once every thread has logged again.
    QList<IAppenderPtr> Lista() const;
    // Drops the calling thread's copy, for a thread that must not keep
    // appenders alive: an appender's own writer thread, when it logs.
    static void LiberarCopiaDaThread();

private:
    void Mudou();

    mutable std::mutex FLock;
    QList<IAppenderPtr> FItems;
    // Unique across every list of the process, so that a thread's copy is
    // never mistaken for another list's.
    std::atomic<quint64> FVersao{0};
};

// Every operation may be called from any thread. Logging never raises to the
// caller unless SetRaiseAppenderErrors(true); the *Fmt operations raise the
// format's EConvertError for a format text that does not fit its arguments.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual TAppenderList& GetAppenders() = 0;
    virtual void SetLevel(Byte Level) = 0;
    virtual bool GetStackTraceEnabled() const = 0;
    virtual void SetStackTraceEnabled(bool Value) = 0;
    // By convention Name is "Class.Method"; with tracing off both do nothing.
    virtual void Enter(const QString& Name) = 0;
    virtual void Leave() = 0;
    virtual void LogEvent(ILoggingEvent& Event) = 0;
    virtual void Log(Byte Level, const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Debug(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Debug2(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Info(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Warn(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Error(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void Fatal(const QString& Msg, IBundlePtr Details = {}) = 0;
    virtual void DebugFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    virtual void Debug2Fmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    virtual void InfoFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    virtual void WarnFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    virtual void ErrorFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    virtual void FatalFmt(const QString& Fmt, const QList<TVarRec>& Args, IBundlePtr Details = {}) = 0;
    // An ERROR event "<class name>: <message>" with the exception attached.
    virtual void LogException(const Exception& E, IBundlePtr Details = {}) = 0;
    virtual int GetDepth() const = 0;
    virtual bool GetRaiseAppenderErrors() const = 0;
    virtual void SetRaiseAppenderErrors(bool Value) = 0;
    // Returns once every event logged before the call is written by every
    // appender. ERROR and FATAL events wait for this by themselves.
    virtual void Flush() = 0;
};

// The process-wide logger, built by the first call with CreateLogger() and
// kept for the rest of the process. A bad "level" in "logger.conf" makes the
// call raise and nothing is kept.
ILoggerPtr GetLogger();
// A new logger from "logger.conf" of LoggerConfFolder() when that file
// exists. With Config, the file's keys are merged into Config first (they
// overwrite its keys: Config is changed) and the logger is built from Config.
ILoggerPtr CreateLogger(const IConfigurationPtr& Config = {});

// Where "logger.conf" is read from: the running executable's folder unless
// set (tests point it at a folder of their own; empty restores the default).
QString LoggerConfFolder();
void SetLoggerConfFolder(const QString& Folder);
// Writes what the process-wide logger still holds and drops it, so that the
// next GetLogger builds it again.
void ReleaseLogger();

// Shows an error met while a logger configures its appenders (an unknown
// appender name, a bad threshold); the logger then goes on without that
// appender. The program entry points it at the application's exception box
// before the first GetLogger; until then the error goes to qWarning.
using TLoggerErrorHandler = std::function<void(const Exception& E)>;
void SetLoggerErrorHandler(TLoggerErrorHandler Handler);
