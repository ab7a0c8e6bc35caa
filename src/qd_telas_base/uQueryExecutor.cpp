#include "uQueryExecutor.h"

#include <utility>

namespace uQueryExecutor_impl {

IConnectionFactoryPtr& FabricaConexoes() {
    static IConnectionFactoryPtr Fabrica;
    return Fabrica;
}

}  // namespace uQueryExecutor_impl

// ---- TAsyncQueryTask -----------------------------------------------------------------------

TAsyncQueryTask::TAsyncQueryTask(IConnectionFactoryPtr Fabrica, const QString& SQL, TQueryCallback Callback)
    : SQL(SQL), Callback(std::move(Callback)), FFabrica(std::move(Fabrica)) {}

void TAsyncQueryTask::Execute() {
    if (!FFabrica) throw EInvalidOperation(QStringLiteral("TQueryExecutor: no connection factory was set"));
    IDatabaseConnectionPtr conexao = FFabrica->GetConnection();
    conexao->StartTransaction(QString());
    try {
        SetResult(QVariant::fromValue(conexao->ExecuteQuery(SQL)));
    } catch (...) {
        // The old executor committed here too, keeping whatever part of a
        // failed statement had run; a failure must leave nothing behind.
        try {
            conexao->Rollback();
        } catch (const Exception&) {
            // The caller must see the statement's error; the pool rolls back
            // a transaction still open when the connection comes back.
        }
        throw;
    }
    conexao->Commit();
}

// ---- TQueryExecutor ------------------------------------------------------------------------

void TQueryExecutor::Executar(const QString& SQL, QObject* Dono, TQueryCallback Callback) {
    auto task = std::make_unique<TAsyncQueryTask>(GetQueryConnectionFactory(), SQL, std::move(Callback));
    task->SetOnDone(Dono, &TQueryExecutor::TaskDone);
    task->SetOnError(Dono, &TQueryExecutor::TaskError);
    GetBackgroundTaskRunner()->Run(task.get(), true);
    task.release();  // the runner frees it after its handler ran
}

void TQueryExecutor::TaskDone(TCustomTask& Sender) {
    auto& task = static_cast<TAsyncQueryTask&>(Sender);
    if (task.Callback) task.Callback(task.Result().value<IResultSetPtr>(), nullptr);
}

void TQueryExecutor::TaskError(TCustomTask& Sender, const Exception& E) {
    auto& task = static_cast<TAsyncQueryTask&>(Sender);
    if (task.Callback) task.Callback(nullptr, &E);
}

void SetQueryConnectionFactory(IConnectionFactoryPtr Fabrica) {
    uQueryExecutor_impl::FabricaConexoes() = std::move(Fabrica);
}

IConnectionFactoryPtr GetQueryConnectionFactory() { return uQueryExecutor_impl::FabricaConexoes(); }
