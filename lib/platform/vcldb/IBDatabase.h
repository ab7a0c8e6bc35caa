// Delphi's IBDatabase unit: the connection (TIBDatabase over an
// fb::Attachment) and its transactions (TIBTransaction over fb::Transaction).
// Both belong to the thread that opened them.
#pragma once

#include "IB.h"

#include <Classes.h>

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class TAppliedChanges;
class TIBCursor;
class TIBTransaction;

enum TTransactionAction { TARollback, TACommit, TARollbackRetaining, TACommitRetaining };
enum TAutoStopAction { saNone, saRollback, saCommit, saRollbackRetaining, saCommitRetaining };

class TIBDatabase : public QObject {
    Q_OBJECT
public:
    explicit TIBDatabase(QObject* Owner = nullptr);
    ~TIBDatabase() override;  // ends its transactions (rollback) and closes its datasets

    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& Value);  // "server:path" or a local path; only while closed
    // "user_name=", "password=", "lc_ctype=" (ISO8859_1 when absent), "sql_role_name=".
    TStrings& Params() { return FParams; }
    int SQLDialect() const { return FSQLDialect; }
    void SetSQLDialect(int Value) { FSQLDialect = Value; }
    bool LoginPrompt() const { return FLoginPrompt; }  // kept for the translated code; never prompts
    void SetLoginPrompt(bool Value) { FLoginPrompt = Value; }
    TIBTransaction* DefaultTransaction() const { return FDefaultTransaction; }
    void SetDefaultTransaction(TIBTransaction* Value);  // not owned

    bool Connected() const { return bool(FAttachment); }
    void SetConnected(bool Value);
    void Open();
    // Starts attaching on a thread of its own, so the engine loads while the
    // caller does other work; Open then takes that attachment (or its error),
    // unless the name or parameters changed meanwhile. Connected stays false
    // until Open.
    void IniciarAbertura();
    // The same before the name and parameters are set: Parametros works them
    // out on the attach's thread as well (nothing attaches when it gives
    // none or raises), and Open keeps that attachment only when they are the
    // ones the component has by then.
    void IniciarAbertura(std::function<std::optional<fb::ConnectParams>()> Parametros);
    // Ends each active transaction with its DefaultAction (closing its
    // queries) and detaches.
    void Close();
    fb::Attachment& Attachment();  // EIBClientError "Cannot perform operation -- DB is not open"
    // What Open attaches with; components that need an attachment of their
    // own (event listeners) use the same.
    fb::ConnectParams ConnectParams() const;
    // The one-step save of IBX: posts each dataset's pending edit, writes the
    // cached updates of each query (client datasets apply through their
    // provider), commits the default transaction retaining; on any error
    // rolls it back retaining and raises again, every change pending again.
    void ApplyUpdates(std::initializer_list<TDataSet*> DataSets);
    // The same in Transaction (a session's own), for datasets that write there.
    void ApplyUpdates(std::initializer_list<TDataSet*> DataSets, TIBTransaction& Transaction);

    std::function<void(TIBDatabase&Sender)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

private:
    friend class TIBTransaction;
    void CheckInactive() const;
    QString FDatabaseName;
    TStringList FParams;
    int FSQLDialect = 3;
    bool FLoginPrompt = false;
    TIBTransaction* FDefaultTransaction = nullptr;
    std::vector<TIBTransaction*> FTransactions;  // not owned; they detach themselves
    std::unique_ptr<fb::Attachment> FAttachment;
    // IniciarAbertura's, until Open or Close.
    struct TAbertura {
        std::optional<fb::ConnectParams> Params;  // none: nothing was attached
        std::unique_ptr<fb::Attachment> Anexo;
        std::exception_ptr Erro;  // attaching with Params failed
    };
    std::future<TAbertura> FAbertura;
};

// Datasets opened on a transaction register with it: a non-retaining Commit
// or Rollback closes them (client datasets hold their own rows and stay), and
// AutoStopAction runs when the last of them closes.
// A change a dataset writes in the transaction leaves its change log only
// for good when the transaction commits (retaining or not); when it rolls
// back (retaining or not, or on destruction) the change is pending again in
// the dataset it came from, to be applied again or cancelled.
class TIBTransaction : public QObject {
    Q_OBJECT
public:
    explicit TIBTransaction(QObject* Owner = nullptr);
    ~TIBTransaction() override;  // an active transaction is rolled back, never committed

    TIBDatabase* DefaultDatabase() const { return FDefaultDatabase; }
    void SetDefaultDatabase(TIBDatabase* Value);  // not owned
    // Parameter names, one per line or comma separated ("read_committed",
    // "rec_version", "nowait"); empty: the server's defaults.
    TStrings& Params() { return FParams; }
    // Params as the running transaction was started with them, read once at
    // its start (the text may change since); Params parsed now when none runs.
    fb::TransactionParams StartedParams() const;
    TTransactionAction DefaultAction() const { return FDefaultAction; }  // how the database ends it
    void SetDefaultAction(TTransactionAction Value) { FDefaultAction = Value; }
    TAutoStopAction AutoStopAction() const { return FAutoStopAction; }
    void SetAutoStopAction(TAutoStopAction Value) { FAutoStopAction = Value; }

    bool InTransaction() const;
    bool Active() const { return InTransaction(); }
    void SetActive(bool Value);
    void StartTransaction();  // EIBClientError "Transaction is active"
    void Commit();            // EIBClientError "Transaction is not active"
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();

    // For the dataset components: starts the transaction when it is not
    // active (connecting the database first), as IBX did.
    fb::Transaction& Handle();
    void DataSetOpened(TDataSet* DataSet);
    void DataSetClosed(TDataSet* DataSet);  // the last one runs AutoStopAction
    void RemoveDataSet(TDataSet* DataSet);  // a dataset going away
    // Cursors kept open across calls (TIBCursor): what they have left is
    // read before a commit or a rollback closes them.
    void CursorHeld(TIBCursor* Cursor);
    void CursorReleased(TIBCursor* Cursor);
    // The changes written in the transaction and not yet committed; a
    // dataset whose writes succeeded hands its rows over here.
    TAppliedChanges& AppliedChanges() { return *FApplied; }
    // What was handed out for this transaction by another one, already
    // committed (a document number whose counter moved on at once), is given
    // back by Action once this transaction's work is undone: a rollback,
    // retaining or not, an end that failed, its destruction, or the rollback
    // of a savepoint taken before it. A commit drops the actions. They run
    // after the engine's rollback, with the database when it is still
    // connected, and must not raise.
    void OnUndo(std::function<void(TIBDatabase& Database)> Action);

private:
    friend class TIBDatabase;
    friend class TIBSavepoint;
    void EndTransaction(TTransactionAction Action);
    void CheckInTransaction() const;
    void CloseDataSets();
    void ReadHeldCursors() noexcept;
    void CloseDataSetsQuietly() noexcept;
    void RolledBack() noexcept;  // the engine transaction is gone without a commit
    void Abandon() noexcept;     // its end raised: dropped as rolled back
    TIBDatabase* FDefaultDatabase = nullptr;
    TStringList FParams;
    fb::TransactionParams FStartedParams;  // of the running transaction
    TTransactionAction FDefaultAction = TACommit;
    TAutoStopAction FAutoStopAction = saNone;
    std::unique_ptr<fb::Transaction> FTransaction;
    std::vector<TDataSet*> FOpen;      // datasets open on it, not owned
    std::vector<TIBCursor*> FCursors;  // not owned; they detach themselves
    bool FEnding = false;              // closing its datasets on the way to Commit/Rollback
    std::unique_ptr<TAppliedChanges> FApplied;
    std::vector<std::function<void(TIBDatabase&)>> FUndoActions;
    void RunUndoActions(size_t Mark) noexcept;
};

// A savepoint in a transaction (started when needed): what ApplyUpdates undoes
// when it gives up, without ending the caller's transaction. Rolled back on
// destruction unless released; a rollback puts the changes datasets wrote
// since the savepoint back in their change logs.
class TIBSavepoint {
public:
    explicit TIBSavepoint(TIBTransaction& Transaction);
    ~TIBSavepoint();
    TIBSavepoint(const TIBSavepoint&) = delete;
    TIBSavepoint& operator=(const TIBSavepoint&) = delete;
    void Release();   // keeps the work
    void Rollback();  // undoes the work done since the savepoint

private:
    void Run(const QString& Sql);
    TIBTransaction& FTransaction;
    QString FName;
    size_t FMark;  // the transaction's applied changes when the savepoint began
    size_t FUndoMark;  // and its undo actions
    bool FDone = false;
};
