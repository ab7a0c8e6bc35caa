// Unit uTasks: units of work ("tasks") run on worker threads, one new thread
// per task, with their outcome reported back on the user-interface thread
// (the Qt main thread).
#pragma once

#include <System.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QObject;
class TCustomBackgroundTaskRunner;

namespace uTasks {
class TWorkerThread;
}

// Values of TCustomTask::State (3 is not used).
enum TTaskState : Byte { tsNova = 0, tsExecutando = 1, tsConcluida = 2, tsFalhou = 4 };

class TCustomTask {
public:
    using TNotifyEvent = std::function<void(TCustomTask& Sender)>;
    using TErrorEvent = std::function<void(TCustomTask& Sender, const Exception& E)>;

    TCustomTask() = default;
    virtual ~TCustomTask() = default;  // frees Error with the task
    TCustomTask(const TCustomTask&) = delete;
    TCustomTask& operator=(const TCustomTask&) = delete;

    // The task's work, on the worker thread. It must not touch the user
    // interface: it leaves its outcome with SetResult / SetResultJson.
    virtual void Execute() = 0;

    // Handlers run on the user-interface thread. Contexto is the object the
    // handler belongs to (usually the form): when it is destroyed before the
    // task ends, the handler is not called. A null Contexto ties the handler
    // to no object, so it is always called.
    void SetOnDone(QObject* Contexto, TNotifyEvent Handler);
    void SetOnError(QObject* Contexto, TErrorEvent Handler);

    QVariant Result() const { return FResult; }
    void SetResult(const QVariant& Valor) { FResult = Valor; }
    // The JSON answer is an object or an array, as the task leaves it; the
    // accessor of the other kind reads it empty.
    QJsonObject ResultJson() const { return FResultJson.toObject(); }
    QJsonArray ResultJsonArray() const { return FResultJson.toArray(); }
    void SetResultJson(const QJsonObject& Obj) { FResultJson = Obj; }
    void SetResultJson(const QJsonArray& Arr) { FResultJson = Arr; }

    Byte State() const { return FState.load(); }
    // What ended the task in state 4 (the raised object itself); null otherwise.
    std::exception_ptr Error() const { return FError; }

private:
    friend class TCustomBackgroundTaskRunner;
    friend class uTasks::TWorkerThread;
    struct THandler {
        bool Atribuido = false;
        bool TemContexto = false;
        QPointer<QObject> Contexto;
        bool Vivo() const { return Atribuido && (!TemContexto || Contexto); }
    };
    void DoDone();
    void DoError();

    QVariant FResult;
    QJsonValue FResultJson;
    std::atomic<Byte> FState{tsNova};
    std::exception_ptr FError;
    THandler FDone, FFalha;
    TNotifyEvent FOnDone;
    TErrorEvent FOnError;
};

namespace uTasks {

// Runs one task; created and destroyed by the runner, on the user-interface thread.
class TWorkerThread : public QThread {
public:
    TWorkerThread(TCustomBackgroundTaskRunner& Runner, TCustomTask* Task, bool LiberarTask);
    ~TWorkerThread() override;  // frees Task when LiberarTask

    TCustomTask* Task;  // owned only when LiberarTask
    bool LiberarTask;

protected:
    void run() override;

private:
    TCustomBackgroundTaskRunner& FRunner;  // outlives its threads: its destructor waits for them
};

}  // namespace uTasks

// Run, RunAll, TerminateAll and WaitAll are called on the user-interface
// thread; a QCoreApplication must exist.
class TCustomBackgroundTaskRunner {
public:
    TCustomBackgroundTaskRunner() = default;
    virtual ~TCustomBackgroundTaskRunner();  // waits for the running tasks (WaitAll)
    TCustomBackgroundTaskRunner(const TCustomBackgroundTaskRunner&) = delete;
    TCustomBackgroundTaskRunner& operator=(const TCustomBackgroundTaskRunner&) = delete;

    // Starts Task on a new worker thread. With LiberarTask the task is freed
    // after its completion handler ran; otherwise the caller frees it, and
    // must keep it until then. A refusal (EInvalidOperation) leaves the task
    // with the caller in both cases.
    void Run(TCustomTask* Task, bool LiberarTask);
    // Run for each task in order; a refusal stops the loop, the tasks before
    // it already started.
    void RunAll(const QList<TCustomTask*>& Tasks, bool LiberarTask);
    // Refuses further Run calls and raises every worker's stop request;
    // running tasks are not interrupted and still report.
    void TerminateAll();
    // Returns when every started task has ended and its handler ran; pumps
    // the event loop meanwhile. EInvalidOperation off the user-interface thread.
    void WaitAll();
    bool Terminated() const { return FTerminated; }

private:
    friend class uTasks::TWorkerThread;
    void WorkerTerminated(uTasks::TWorkerThread* Thread);  // user-interface thread
    void Esperar();
    int ContarThreads();

    QMutex FTrava;                          // guards Threads
    QList<uTasks::TWorkerThread*> Threads;  // running workers, owned
    bool FTerminated = false;
};

class TBackgroundTaskRunner : public TCustomBackgroundTaskRunner {};

// The process-wide runner: created on the first call unless SomenteSeExistir,
// which only returns the current one (or null).
TBackgroundTaskRunner* GetBackgroundTaskRunner(bool SomenteSeExistir = false);

// What the unit's finalisation does at program end: terminates and frees the
// process-wide runner (waiting for its tasks) and frees the task class registry.
void FinalizarTasks();

// How the runner shows an error nobody handles: a failed task without
// OnError, or an exception raised by a completion handler. The program entry
// points it at the application's exception box; until then it goes to qWarning.
using TExibirExcecao = std::function<void(const Exception& E)>;
void SetExibirExcecaoTarefa(TExibirExcecao Handler);

// The task class registry: names compared without regard to case, each
// registered once (EStringListError "String list does not allow duplicates").
using TTaskClass = std::function<TCustomTask*()>;
void RegisterTaskClass(const QString& Nome, TTaskClass Classe);
template <class T>
void RegisterTaskClass(const QString& Nome) {
    RegisterTaskClass(Nome, [] { return new T; });
}
// A new task of the class registered under Nome; null when none is.
std::unique_ptr<TCustomTask> CreateTaskByName(const QString& Nome);
