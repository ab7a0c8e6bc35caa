// What the tests that check the program's log lines capture them with.
#pragma once

#include <QdTesting.h>
#include <uAppCoreLogger.h>
#include <uLoggerImpl.h>

#include <QStringList>

#include <memory>
#include <mutex>

// Keeps "LEVEL message" of every event.
class TAppenderMemoria : public TCustomAppender {
public:
    void Configure(IConfiguration&) override {}
    QStringList Copia() {
        std::lock_guard trava(FLock);
        return Linhas;
    }

protected:
    void DoAppend(const ILoggingEvent& Event) override {
        std::lock_guard trava(FLock);
        Linhas << NomeNivelLog(Event.GetLevel()) + QStringLiteral(" ") + Event.GetMessage();
    }

private:
    QStringList Linhas;
};

// While it lives, the process-wide logger takes every level and writes only
// into memory (its configuration folder is a temporary one).
class TLogEmMemoria {
public:
    TLogEmMemoria() {
        SetLoggerConfFolder(FPasta.Caminho());
        ReleaseLogger();
        ILoggerPtr logger = GetLogger();
        logger->GetAppenders().Clear();
        logger->SetLevel(llAll);
        FAppender->SetThreshold(llAll);
        logger->GetAppenders().Add(FAppender);
    }
    ~TLogEmMemoria() {
        ReleaseLogger();
        SetLoggerConfFolder({});
    }
    TLogEmMemoria(const TLogEmMemoria&) = delete;
    TLogEmMemoria& operator=(const TLogEmMemoria&) = delete;

    QStringList Linhas() {
        GetLogger()->Flush();
        return FAppender->Copia();
    }

private:
    QdTeste::TPastaTemporaria FPasta;
    std::shared_ptr<TAppenderMemoria> FAppender = std::make_shared<TAppenderMemoria>();
};
