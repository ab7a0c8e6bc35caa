#include "IBDatabase.h"

#include "DBClient.h"
#include "DBStore.h"
#include "IBQuery.h"

#include <fbapi.h>

#include <QLoggingCategory>
#include <QScopeGuard>

namespace IBDatabase_impl {
QString SDatabaseClosed() { return QStringLiteral("Cannot perform operation -- DB is not open"); }
QString SDatabaseOpen() { return QStringLiteral("Cannot perform operation -- DB is currently open"); }
QString SDatabaseNameMissing() { return QStringLiteral("Database name is missing"); }
QString SDatabaseNotAssigned() { return QStringLiteral("Database not assigned"); }
QString SInTransaction() { return QStringLiteral("Transaction is active"); }
QString SNotInTransaction() { return QStringLiteral("Transaction is not active"); }

template <class Fn>
auto Engine(Fn&& F) {
    return IBCall(std::forward<Fn>(F));
}

// A station starts a transaction for every number it takes, each with the
// same lines (a session's, shared with every other session): joined and
// looked up again each time they cost more than our part of the number.
// The last list read stays per thread; a list sharing its lines, or equal
// to them, reads the same. Lines that do not parse are not kept.
fb::TransactionParams Lidos(const TStrings& Params) {
    thread_local QStringList ultimas;
    thread_local fb::TransactionParams lidos;
    QStringList linhas = Params.ToStringList();
    if (linhas != ultimas || ultimas.isEmpty()) {
        lidos = fb::TransactionParams::Parse(Params.Text());
        ultimas = std::move(linhas);
    }
    return lidos;
}

// Savepoints nest (an apply inside an update handler): one name per depth.
thread_local int SavepointDepth = 0;

Q_LOGGING_CATEGORY(LogIBDatabase, "qd.ibdatabase")
}  // namespace IBDatabase_impl

TIBDatabase::TIBDatabase(QObject* Owner) : QObject(Owner) {}

TIBDatabase::~TIBDatabase() {
    for (TIBTransaction* t : std::vector<TIBTransaction*>(FTransactions)) {
        t->CloseDataSetsQuietly();
        t->FTransaction.reset();  // rolls back
        t->RolledBack();
        t->FDefaultDatabase = nullptr;
    }
    FAttachment.reset();
}

void TIBDatabase::CheckInactive() const {
    if (Connected()) throw EIBClientError(IBDatabase_impl::SDatabaseOpen());
}

void TIBDatabase::SetDatabaseName(const QString& Value) {
    CheckInactive();
    FDatabaseName = Value;
}

void TIBDatabase::SetDefaultTransaction(TIBTransaction* Value) {
    FDefaultTransaction = Value;
    if (Value && !Value->DefaultDatabase()) Value->SetDefaultDatabase(this);
}

void TIBDatabase::SetConnected(bool Value) {
    if (Value)
        Open();
    else
        Close();
}

void TIBDatabase::Open() {
    if (Connected()) return;
    if (FDatabaseName.trimmed().isEmpty()) throw EIBClientError(IBDatabase_impl::SDatabaseNameMissing());
    // One begun with what no longer holds goes, and its error with it.
    TAbertura abertura = FAbertura.valid() ? FAbertura.get() : TAbertura();
    if (abertura.Params && *abertura.Params == ConnectParams()) {
        FAttachment = IBDatabase_impl::Engine([&] {
            if (abertura.Erro) std::rethrow_exception(abertura.Erro);
            return std::move(abertura.Anexo);
        });
        FAttachment->Adopt();
    } else {
        abertura = TAbertura();
        if (BeforeConnect) BeforeConnect(*this);
        const fb::ConnectParams p = ConnectParams();
        FAttachment = IBDatabase_impl::Engine([&] { return fb::Attachment::Open(p); });
    }
    if (AfterConnect) AfterConnect(*this);
}

void TIBDatabase::IniciarAbertura() {
    if (Connected() || FAbertura.valid()) return;
    if (FDatabaseName.trimmed().isEmpty()) throw EIBClientError(IBDatabase_impl::SDatabaseNameMissing());
    IniciarAbertura([p = ConnectParams()] { return std::optional<fb::ConnectParams>(p); });
}

void TIBDatabase::IniciarAbertura(std::function<std::optional<fb::ConnectParams>()> Parametros) {
    if (Connected() || FAbertura.valid()) return;
    if (BeforeConnect) BeforeConnect(*this);
    FAbertura = std::async(std::launch::async, [Parametros = std::move(Parametros)] {
        TAbertura a;
        try {
            a.Params = Parametros();
        } catch (...) {
            return a;
        }
        if (!a.Params) return a;
        try {
            a.Anexo = fb::Attachment::Open(*a.Params);
        } catch (...) {
            a.Erro = std::current_exception();
        }
        return a;
    });
}

fb::ConnectParams TIBDatabase::ConnectParams() const {
    fb::ConnectParams p;
    p.database = FDatabaseName;
    p.user = FParams.Values(QStringLiteral("user_name"));
    p.password = FParams.Values(QStringLiteral("password"));
    p.role = FParams.Values(QStringLiteral("sql_role_name"));
    if (!FParams.Values(QStringLiteral("lc_ctype")).isEmpty()) p.charset = FParams.Values(QStringLiteral("lc_ctype"));
    p.dialect = FSQLDialect;
    return p;
}

void TIBDatabase::Close() {
    if (FAbertura.valid()) FAbertura.get();  // waited for and detached
    if (!Connected()) return;
    if (BeforeDisconnect) BeforeDisconnect(*this);
    for (TIBTransaction* t : std::vector<TIBTransaction*>(FTransactions))
        if (t->InTransaction())
            t->EndTransaction(t->DefaultAction() == TACommit || t->DefaultAction() == TACommitRetaining ? TACommit
                                                                                                        : TARollback);
    FAttachment.reset();
    if (AfterDisconnect) AfterDisconnect(*this);
}

fb::Attachment& TIBDatabase::Attachment() {
    if (!FAttachment) throw EIBClientError(IBDatabase_impl::SDatabaseClosed());
    return *FAttachment;
}

void TIBDatabase::ApplyUpdates(std::initializer_list<TDataSet*> DataSets) {
    if (!FDefaultTransaction) throw EIBClientError(IBDatabase_impl::SNotInTransaction());
    ApplyUpdates(DataSets, *FDefaultTransaction);
}

void TIBDatabase::ApplyUpdates(std::initializer_list<TDataSet*> DataSets, TIBTransaction& Transaction) {
    TIBTransaction* tra = &Transaction;
    try {
        for (TDataSet* d : DataSets)
            if (d && d->Active()) d->CheckBrowseMode();
        for (TDataSet* d : DataSets) {
            if (!d || !d->Active()) continue;
            if (auto* q = qobject_cast<TIBQuery*>(d)) {
                q->ApplyUpdates();
            } else if (auto* c = qobject_cast<TClientDataSet*>(d)) {
                if (c->ApplyUpdates(0) == 0) continue;
                const std::exception_ptr e = c->Provider() ? c->Provider()->FirstApplyError() : nullptr;
                if (e) std::rethrow_exception(e);
                DatabaseError(QStringLiteral("Updates of %1 were not applied").arg(c->objectName()), this);
            }
        }
        tra->CommitRetaining();
    } catch (...) {
        if (tra->InTransaction()) {
            try {
                tra->RollbackRetaining();
            } catch (const std::exception& e) {
                qCWarning(IBDatabase_impl::LogIBDatabase, "TIBDatabase: rollback after a failed apply failed: %s",
                          e.what());
            }
        }
        throw;
    }
}

// ---------------------------------------------------------------------------------------------------------------
TIBTransaction::TIBTransaction(QObject* Owner) : QObject(Owner), FApplied(std::make_unique<TAppliedChanges>()) {}

TIBTransaction::~TIBTransaction() {
    CloseDataSetsQuietly();
    if (FTransaction && FTransaction->Active()) {
        try {
            FTransaction->Rollback();
        } catch (const std::exception& e) {
            qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: rollback on destruction failed: %s", e.what());
        }
    }
    FTransaction.reset();
    RolledBack();
    if (FDefaultDatabase) {
        std::erase(FDefaultDatabase->FTransactions, this);
        if (FDefaultDatabase->FDefaultTransaction == this) FDefaultDatabase->FDefaultTransaction = nullptr;
    }
}

void TIBTransaction::SetDefaultDatabase(TIBDatabase* Value) {
    if (Value == FDefaultDatabase) return;
    if (InTransaction()) throw EIBClientError(IBDatabase_impl::SInTransaction());
    if (FDefaultDatabase) std::erase(FDefaultDatabase->FTransactions, this);
    FDefaultDatabase = Value;
    if (Value) Value->FTransactions.push_back(this);
}

bool TIBTransaction::InTransaction() const { return FTransaction && FTransaction->Active(); }

void TIBTransaction::SetActive(bool Value) {
    if (Value == InTransaction()) return;
    if (Value)
        StartTransaction();
    else
        EndTransaction(FDefaultAction == TACommit || FDefaultAction == TACommitRetaining ? TACommit : TARollback);
}

void TIBTransaction::CheckInTransaction() const {
    if (!InTransaction()) throw EIBClientError(IBDatabase_impl::SNotInTransaction());
}

void TIBTransaction::StartTransaction() {
    if (InTransaction()) throw EIBClientError(IBDatabase_impl::SInTransaction());
    if (!FDefaultDatabase) throw EIBClientError(IBDatabase_impl::SDatabaseNotAssigned());
    fb::Attachment& att = FDefaultDatabase->Attachment();
    const fb::TransactionParams params = IBDatabase_impl::Lidos(FParams);
    FTransaction = IBDatabase_impl::Engine([&] { return att.Start(params); });
    FStartedParams = params;
}

fb::TransactionParams TIBTransaction::StartedParams() const {
    return InTransaction() ? FStartedParams : IBDatabase_impl::Lidos(FParams);
}

void TIBTransaction::EndTransaction(TTransactionAction Action) {
    CheckInTransaction();
    // A non-retaining end closes the queries on it, as IBX did.
    FEnding = Action == TACommit || Action == TARollback;
    const auto ended = qScopeGuard([this] { FEnding = false; });
    if (FEnding) ReadHeldCursors();
    if (FEnding) CloseDataSets();
    try {
        IBDatabase_impl::Engine([&] {
            switch (Action) {
                case TACommit:
                    FTransaction->Commit();
                    break;
                case TARollback:
                    FTransaction->Rollback();
                    break;
                case TACommitRetaining:
                    FTransaction->CommitRetaining();
                    break;
                case TARollbackRetaining:
                    FTransaction->RollbackRetaining();
                    break;
            }
        });
    } catch (...) {
        Abandon();
        throw;
    }
    if (FEnding) FTransaction.reset();
    if (Action == TACommit || Action == TACommitRetaining) {
        FApplied->Commit();
        FUndoActions.clear();
    } else {
        RolledBack();
    }
}

void TIBTransaction::RolledBack() noexcept {
    FApplied->Rollback();
    RunUndoActions(0);
}

void TIBTransaction::OnUndo(std::function<void(TIBDatabase& Database)> Action) {
    FUndoActions.push_back(std::move(Action));
}

// The latest first, as the work they give back was done; one that fails is
// logged and the others still run.
void TIBTransaction::RunUndoActions(size_t Mark) noexcept {
    if (Mark >= FUndoActions.size()) return;
    std::vector<std::function<void(TIBDatabase&)>> actions(std::make_move_iterator(FUndoActions.begin() + Mark),
                                                          std::make_move_iterator(FUndoActions.end()));
    FUndoActions.resize(Mark);
    if (!FDefaultDatabase || !FDefaultDatabase->Connected()) return;
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        try {
            (*it)(*FDefaultDatabase);
        } catch (const std::exception& e) {
            qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: an undo action failed: %s", e.what());
        } catch (...) {
            qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: an undo action failed");
        }
    }
}

// An end that raised (the server restarted, the network dropped, the engine
// refused) committed nothing the caller can count on: the transaction is let
// go, rolled back where the engine still answers, and what it had written is
// pending again in its datasets' change logs, to be saved once more.
void TIBTransaction::Abandon() noexcept {
    FTransaction.reset();
    RolledBack();
}

void TIBTransaction::Commit() { EndTransaction(TACommit); }
void TIBTransaction::CommitRetaining() { EndTransaction(TACommitRetaining); }
void TIBTransaction::Rollback() { EndTransaction(TARollback); }
void TIBTransaction::RollbackRetaining() { EndTransaction(TARollbackRetaining); }

fb::Transaction& TIBTransaction::Handle() {
    if (!FDefaultDatabase) throw EIBClientError(IBDatabase_impl::SDatabaseNotAssigned());
    if (!FDefaultDatabase->Connected()) FDefaultDatabase->Open();
    if (!InTransaction()) StartTransaction();
    return *FTransaction;
}

void TIBTransaction::RemoveDataSet(TDataSet* DataSet) { std::erase(FOpen, DataSet); }

void TIBTransaction::CursorHeld(TIBCursor* Cursor) {
    if (std::find(FCursors.begin(), FCursors.end(), Cursor) == FCursors.end()) FCursors.push_back(Cursor);
}

void TIBTransaction::CursorReleased(TIBCursor* Cursor) { std::erase(FCursors, Cursor); }

// A cursor that cannot read its rest still ends with the transaction: its
// owner is told at its next read that rows were lost, never shown fewer as if all.
void TIBTransaction::ReadHeldCursors() noexcept {
    for (TIBCursor* c : std::vector<TIBCursor*>(FCursors)) {
        if (std::find(FCursors.begin(), FCursors.end(), c) == FCursors.end()) continue;
        try {
            c->ReadRest();
        } catch (const std::exception& e) {
            qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: reading a held cursor's rows failed: %s",
                      e.what());
        }
    }
}

void TIBTransaction::DataSetOpened(TDataSet* DataSet) {
    if (std::find(FOpen.begin(), FOpen.end(), DataSet) == FOpen.end()) FOpen.push_back(DataSet);
}

void TIBTransaction::DataSetClosed(TDataSet* DataSet) {
    const auto was = FOpen.size();
    std::erase(FOpen, DataSet);
    if (FEnding || was == FOpen.size() || !FOpen.empty() || !InTransaction()) return;
    switch (FAutoStopAction) {
        case saNone:
            break;
        case saRollback:
            EndTransaction(TARollback);
            break;
        case saCommit:
            EndTransaction(TACommit);
            break;
        case saRollbackRetaining:
            EndTransaction(TARollbackRetaining);
            break;
        case saCommitRetaining:
            EndTransaction(TACommitRetaining);
            break;
    }
}

void TIBTransaction::CloseDataSets() {
    for (TDataSet* d : std::vector<TDataSet*>(FOpen))
        if (d->Active()) d->Close();
    FOpen.clear();
}

void TIBTransaction::CloseDataSetsQuietly() noexcept {
    try {
        CloseDataSets();
    } catch (const std::exception& e) {
        qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: closing a dataset on destruction failed: %s",
                  e.what());
    } catch (...) {
        qCWarning(IBDatabase_impl::LogIBDatabase, "TIBTransaction: closing a dataset on destruction failed");
    }
}

// ---------------------------------------------------------------------------------------------------------------
TIBSavepoint::TIBSavepoint(TIBTransaction& Transaction)
    : FTransaction(Transaction),
      FName(QStringLiteral("QD_SAVEPOINT_%1").arg(IBDatabase_impl::SavepointDepth + 1)),
      FMark(Transaction.AppliedChanges().Mark()),
      FUndoMark(Transaction.FUndoActions.size()) {
    Run(QStringLiteral("savepoint ") + FName);
    ++IBDatabase_impl::SavepointDepth;
}

TIBSavepoint::~TIBSavepoint() {
    if (FDone) return;
    try {
        Rollback();  // gives the depth back even when the engine refuses
    } catch (const std::exception& e) {
        qCWarning(IBDatabase_impl::LogIBDatabase, "TIBSavepoint: rollback on destruction failed: %s", e.what());
    }
}

void TIBSavepoint::Run(const QString& Sql) {
    fb::Transaction& tra = FTransaction.Handle();
    IBDatabase_impl::Engine([&] { FTransaction.DefaultDatabase()->Attachment().Prepare(tra, Sql)->Execute(tra); });
}

void TIBSavepoint::Release() {
    if (FDone) return;
    FDone = true;
    --IBDatabase_impl::SavepointDepth;
    Run(QStringLiteral("release savepoint ") + FName + QStringLiteral(" only"));
}

void TIBSavepoint::Rollback() {
    if (FDone) return;
    FDone = true;
    --IBDatabase_impl::SavepointDepth;
    try {
        Run(QStringLiteral("rollback to savepoint ") + FName);
    } catch (...) {
        // What was written since the savepoint may still be in the
        // transaction: only undoing all of it keeps the logs true.
        FTransaction.Abandon();
        throw;
    }
    FTransaction.AppliedChanges().Rollback(FMark);
    FTransaction.RunUndoActions(FUndoMark);
}
