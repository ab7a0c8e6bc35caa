// Unit uQueryExecutor: one SQL statement run on a worker thread of the
// background task runner, on a pooled connection of its own, with the
// result handed back to the user-interface thread through a callback.
#pragma once

#include <uFirebirdConnectionFactory.h>
#include <uTasks.h>

#include <QMetaType>
#include <QString>

#include <functional>

class QObject;

Q_DECLARE_METATYPE(IResultSetPtr)

// Resultado is null on failure; Erro is null on success and lives only for
// the call.
using TQueryCallback = std::function<void(IResultSetPtr Resultado, const Exception* Erro)>;

// The statement's work on the worker thread; its result value carries the
// result set (QVariant of IResultSetPtr).
class TAsyncQueryTask : public TCustomTask {
public:
    TAsyncQueryTask(IConnectionFactoryPtr Fabrica, const QString& SQL, TQueryCallback Callback);
    void Execute() override;

    const QString SQL;
    const TQueryCallback Callback;

private:
    IConnectionFactoryPtr FFabrica;  // taken on the user-interface thread at creation
};

class TQueryExecutor {
public:
    // Starts SQL on the process-wide task runner and returns at once. The
    // statement is committed when it succeeds and rolled back when it fails.
    // Callback runs on the user-interface thread, unless Dono (the object the
    // callback belongs to, usually the form) was destroyed first: then the
    // call is dropped. A null Dono ties the callback to no object.
    static void Executar(const QString& SQL, QObject* Dono, TQueryCallback Callback);

private:
    static void TaskDone(TCustomTask& Sender);
    static void TaskError(TCustomTask& Sender, const Exception& E);
};

// The factory of the pool background queries borrow from: set by the start-up
// module before any background query runs, released (null) when it goes.
// User-interface thread only.
void SetQueryConnectionFactory(IConnectionFactoryPtr Fabrica);
IConnectionFactoryPtr GetQueryConnectionFactory();
