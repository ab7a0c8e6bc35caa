// The process logger caught in memory for the tests that check log lines: every level,
// one "LEVEL message" line per event, from construction to destruction.
#pragma once

#include <uAppCore.h>
#include <uLoggerImpl.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class TAppenderMemoriaNFe : public TCustomAppender {
public:
    void Configure(IConfiguration&) override {}
    QStringList Linhas;

protected:
    void DoAppend(const ILoggingEvent& Event) override {
        std::lock_guard trava(FLock);
        Linhas << NomeNivelLog(Event.GetLevel()) + QStringLiteral(" ") + Event.GetMessage();
    }
};

class TLogMemoriaNFe {
public:
    // Pasta: a folder without logger.conf, so no file appender comes along.
    explicit TLogMemoriaNFe(const QString& Pasta) {
        SetLoggerConfFolder(Pasta);
        ReleaseLogger();
        ILoggerPtr logger = GetLogger();
        logger->GetAppenders().Clear();
        logger->SetLevel(llAll);
        Log->SetThreshold(llAll);
        logger->GetAppenders().Add(Log);
    }
    ~TLogMemoriaNFe() {
        ReleaseLogger();
        SetLoggerConfFolder({});
    }
    TLogMemoriaNFe(const TLogMemoriaNFe&) = delete;
    TLogMemoriaNFe& operator=(const TLogMemoriaNFe&) = delete;

    // What was logged so far, every event written.
    const QStringList& Linhas() {
        GetLogger()->Flush();
        return Log->Linhas;
    }

    const std::shared_ptr<TAppenderMemoriaNFe> Log = std::make_shared<TAppenderMemoriaNFe>();
};
