#include "uTasks.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMap>
#include <QMetaObject>
#include <QMutexLocker>

#include <mutex>

namespace uTasks_impl {

// Constant-initialised, so no global constructor runs at load time.
QBasicMutex TravaGlobal;  // guards the three below
TBackgroundTaskRunner* RunnerGlobal = nullptr;
QMap<QString, TTaskClass>* Registro = nullptr;  // keys upper-cased
TExibirExcecao* ExibirExcecao = nullptr;

void Exibir(const Exception& E) {
    TExibirExcecao exibir;
    {
        std::lock_guard<QBasicMutex> trava(TravaGlobal);
        if (ExibirExcecao) exibir = *ExibirExcecao;
    }
    if (exibir)
        exibir(E);
    else
        qWarning().noquote() << QStringLiteral("uTasks: %1: %2").arg(E.ClassName(), E.Message());
}

// Turns whatever was raised into an Exception the handlers can take: an
// Exception stays the object raised; anything else becomes a plain Exception
// with its text, so a task never ends without a report.
std::exception_ptr ComoException(std::exception_ptr Levantada) {
    try {
        std::rethrow_exception(Levantada);
    } catch (const Exception&) {
        return Levantada;
    } catch (const std::exception& e) {
        return std::make_exception_ptr(Exception(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return std::make_exception_ptr(Exception(QStringLiteral("Unknown exception raised by a task")));
    }
}

// Runs a completion handler; what it raises must not unwind through Qt.
template <class F>
void Proteger(F&& Handler) {
    try {
        Handler();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        Exibir(e);
    } catch (const std::exception& e) {
        Exibir(Exception(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Exibir(Exception(QStringLiteral("Unknown exception raised by a task handler")));
    }
}

bool NaThreadDaInterface() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace uTasks_impl

// ---- TCustomTask ---------------------------------------------------------------------------

void TCustomTask::SetOnDone(QObject* Contexto, TNotifyEvent Handler) {
    FOnDone = std::move(Handler);
    FDone = {bool(FOnDone), Contexto != nullptr, Contexto};
}

void TCustomTask::SetOnError(QObject* Contexto, TErrorEvent Handler) {
    FOnError = std::move(Handler);
    FFalha = {bool(FOnError), Contexto != nullptr, Contexto};
}

void TCustomTask::DoDone() {
    if (FDone.Vivo()) FOnDone(*this);
}

void TCustomTask::DoError() {
    if (!FError) return;
    // An owner that is gone gets nothing, and nobody else reports for it.
    if (FFalha.Atribuido && !FFalha.Vivo()) return;
    try {
        std::rethrow_exception(FError);
    } catch (const Exception& e) {
        if (FFalha.Atribuido)
            FOnError(*this, e);
        else
            uTasks_impl::Exibir(e);
    }
}

// ---- TWorkerThread -------------------------------------------------------------------------

namespace uTasks {

TWorkerThread::TWorkerThread(TCustomBackgroundTaskRunner& Runner, TCustomTask* Task, bool LiberarTask)
    : Task(Task), LiberarTask(LiberarTask), FRunner(Runner) {}

TWorkerThread::~TWorkerThread() {
    if (LiberarTask) delete Task;
}

void TWorkerThread::run() {
    Task->FState = tsExecutando;
    try {
        Task->Execute();
        Task->FState = tsConcluida;
    } catch (...) {
        Task->FError = uTasks_impl::ComoException(std::current_exception());
        Task->FState = tsFalhou;
    }
    // The termination notice: the runner and its list live on the
    // user-interface thread, which is also where the handlers must run.
    TCustomBackgroundTaskRunner* runner = &FRunner;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [runner, thread = this] { runner->WorkerTerminated(thread); },
        Qt::QueuedConnection);
}

}  // namespace uTasks

// ---- TCustomBackgroundTaskRunner -----------------------------------------------------------

TCustomBackgroundTaskRunner::~TCustomBackgroundTaskRunner() { Esperar(); }

void TCustomBackgroundTaskRunner::Run(TCustomTask* Task, bool LiberarTask) {
    if (FTerminated) throw EInvalidOperation(QStringLiteral("Can't run a task while is terminated"));
    if (!Task) throw EInvalidArgument(QStringLiteral("TCustomBackgroundTaskRunner.Run: no task"));
    const Byte estado = Task->State();
    if (estado == tsExecutando || estado == tsConcluida)
        throw EInvalidOperation(QStringLiteral("Can't execute a started or finished Task"));
    if (!QCoreApplication::instance())
        throw EInvalidOperation(QStringLiteral("TCustomBackgroundTaskRunner.Run: no application object"));
    // Marked running here rather than by the worker, so that a second Run of
    // the same task before its thread starts is refused too.
    Task->FState = tsExecutando;
    Task->FError = nullptr;
    auto* thread = new uTasks::TWorkerThread(*this, Task, LiberarTask);
    {
        QMutexLocker trava(&FTrava);
        Threads.append(thread);
    }
    thread->start();
}

void TCustomBackgroundTaskRunner::RunAll(const QList<TCustomTask*>& Tasks, bool LiberarTask) {
    for (TCustomTask* task : Tasks) Run(task, LiberarTask);
}

void TCustomBackgroundTaskRunner::TerminateAll() {
    FTerminated = true;
    QMutexLocker trava(&FTrava);
    for (uTasks::TWorkerThread* thread : Threads) thread->requestInterruption();
}

void TCustomBackgroundTaskRunner::WaitAll() {
    if (!uTasks_impl::NaThreadDaInterface())
        throw EInvalidOperation(
            QStringLiteral("TCustomBackgroundTaskRunner.WaitAll called off the user-interface thread"));
    Esperar();
}

void TCustomBackgroundTaskRunner::Esperar() {
    // Pumping is what lets each finished thread's termination notice run, so
    // that the count falls; the notice itself wakes the wait.
    while (ContarThreads() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int TCustomBackgroundTaskRunner::ContarThreads() {
    QMutexLocker trava(&FTrava);
    return int(Threads.size());
}

void TCustomBackgroundTaskRunner::WorkerTerminated(uTasks::TWorkerThread* Thread) {
    Thread->wait();  // run() has posted this notice as its last step
    TCustomTask* task = Thread->Task;
    // Read once: a handler may free a task its caller owns.
    const Byte estado = task->State();
    if (estado == tsFalhou) uTasks_impl::Proteger([task] { task->DoError(); });
    if (estado == tsConcluida) uTasks_impl::Proteger([task] { task->DoDone(); });
    {
        QMutexLocker trava(&FTrava);
        Threads.removeOne(Thread);
    }
    delete Thread;
}

// ---- Process-wide runner, error display and registry ---------------------------------------

TBackgroundTaskRunner* GetBackgroundTaskRunner(bool SomenteSeExistir) {
    std::lock_guard<QBasicMutex> trava(uTasks_impl::TravaGlobal);
    if (!uTasks_impl::RunnerGlobal && !SomenteSeExistir) uTasks_impl::RunnerGlobal = new TBackgroundTaskRunner;
    return uTasks_impl::RunnerGlobal;
}

void FinalizarTasks() {
    TBackgroundTaskRunner* runner;
    QMap<QString, TTaskClass>* registro;
    {
        std::lock_guard<QBasicMutex> trava(uTasks_impl::TravaGlobal);
        runner = std::exchange(uTasks_impl::RunnerGlobal, nullptr);
        registro = std::exchange(uTasks_impl::Registro, nullptr);
    }
    if (runner) {
        runner->TerminateAll();
        delete runner;  // waits for the running tasks
    }
    delete registro;
}

void SetExibirExcecaoTarefa(TExibirExcecao Handler) {
    std::lock_guard<QBasicMutex> trava(uTasks_impl::TravaGlobal);
    delete std::exchange(uTasks_impl::ExibirExcecao, nullptr);
    if (Handler) uTasks_impl::ExibirExcecao = new TExibirExcecao(std::move(Handler));
}

void RegisterTaskClass(const QString& Nome, TTaskClass Classe) {
    std::lock_guard<QBasicMutex> trava(uTasks_impl::TravaGlobal);
    if (!uTasks_impl::Registro) uTasks_impl::Registro = new QMap<QString, TTaskClass>;
    const QString chave = Nome.toUpper();
    if (uTasks_impl::Registro->contains(chave))
        throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    uTasks_impl::Registro->insert(chave, std::move(Classe));
}

std::unique_ptr<TCustomTask> CreateTaskByName(const QString& Nome) {
    TTaskClass classe;
    {
        std::lock_guard<QBasicMutex> trava(uTasks_impl::TravaGlobal);
        if (!uTasks_impl::Registro) return nullptr;
        classe = uTasks_impl::Registro->value(Nome.toUpper());
    }
    return classe ? std::unique_ptr<TCustomTask>(classe()) : nullptr;
}
