// Unit uFirebirdConnectionAdapter: a Firebird attachment with one transaction
// as background work borrows it from the connection pool, and the fully
// fetched result set its queries return.
#pragma once

#include <System.h>

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

namespace fb {
struct ColumnInfo;
class Attachment;
class Cursor;
class Transaction;
}  // namespace fb

// A result copied into memory: readable on any thread after the connection
// went back to the pool.
class IResultSet {
public:
    virtual ~IResultSet() = default;
    // Column names compare without regard to case; an unknown name or index
    // raises EVariantError. A Null column reads as an invalid QVariant.
    virtual QVariant FieldValue(const QString& Nome) = 0;
    virtual QVariant FieldValueByIndex(int Indice) = 0;
    virtual bool IsEmpty() = 0;
    virtual bool HasRow() = 0;
    virtual void Next() = 0;
    virtual void Close() = 0;
};
using IResultSetPtr = std::shared_ptr<IResultSet>;

// Used by one thread at a time: the borrower that took it from the pool.
class IDatabaseConnection {
public:
    virtual ~IDatabaseConnection() = default;
    virtual TDateTime GetUltimoUso() = 0;  // last return to the pool; 0 before the first
    virtual int GetRefCount() = 0;         // 1 while only the pool holds it
    // Blank Params keep the current ones ("read_committed", "rec_version",
    // "nowait" at first); otherwise they replace them (one per line or comma separated).
    virtual void StartTransaction(const QString& Params) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // Both start the transaction when it is not active; engine errors raise EIBInterBaseError.
    virtual IResultSetPtr ExecuteQuery(const QString& SQL) = 0;
    virtual void ExecuteCommand(const QString& SQL) = 0;
};
using IDatabaseConnectionPtr = std::shared_ptr<IDatabaseConnection>;

// What a pool shares with its connections: the lock over slots, counts and
// last-use times, and one semaphore count per connection that may be handed
// out. Held by the pool and by each connection, so a connection given back
// after its pool is gone touches nothing freed.
struct TPoolSync {
    explicit TPoolSync(int Tamanho) : Semaforo(Tamanho) {}
    QMutex Trava;
    QSemaphore Semaforo;
};
using TPoolSyncPtr = std::shared_ptr<TPoolSync>;

class TFirebirdConnectionAdapter : public IDatabaseConnection {
public:
    // Opens the attachment at once: "server:path", or the path alone for the
    // embedded engine when Servidor is empty. Sync is the pool's, or none.
    TFirebirdConnectionAdapter(const QString& Servidor, const QString& Banco, const QString& Usuario,
                               const QString& Senha, const QString& Charset, TPoolSyncPtr Sync = {});
    ~TFirebirdConnectionAdapter() override;  // rolls back an active transaction and detaches

    TDateTime GetUltimoUso() override;
    int GetRefCount() override;
    void StartTransaction(const QString& Params) override;
    void Commit() override;
    void Rollback() override;
    IResultSetPtr ExecuteQuery(const QString& SQL) override;
    void ExecuteCommand(const QString& SQL) override;

    // The pool's side of the reference count. AddRef is called with the
    // pool's lock held; Release takes it, notes the time of a return and,
    // when only the pool holds the connection again, frees one semaphore
    // count after leaving the lock.
    void AddRef();
    void Release();
    // The calling thread (the borrower) becomes the attachment's owner.
    void Adotar();
    // Rolls back what a borrower left open, so the next one starts clean.
    void EncerrarTransacao() noexcept;

private:
    fb::Transaction& IniciarSeInativa();

    std::unique_ptr<fb::Attachment> Database;
    std::unique_ptr<fb::Transaction> Transaction;  // null while no transaction is active
    QString FParams = QStringLiteral("read_committed\nrec_version\nnowait");
    std::atomic<int> RefCount{0};
    std::atomic<double> UltimoUso{0.0};
    TPoolSyncPtr Sync;
};

class TVarArrayResultSet : public IResultSet {
public:
    // Reads every row of a cursor just opened, then closes it.
    explicit TVarArrayResultSet(fb::Cursor& Cursor);
    // The output row of a statement without a cursor; no row when it has no columns.
    TVarArrayResultSet(const std::vector<fb::ColumnInfo>& Colunas, const QList<QVariant>& Saida);

    QVariant FieldValue(const QString& Nome) override;
    QVariant FieldValueByIndex(int Indice) override;
    bool IsEmpty() override;
    bool HasRow() override;
    void Next() override;
    void Close() override;

private:
    QStringList Colunas;           // lower-cased, in statement order
    QList<QList<QVariant>> Dados;  // rows; empty stands for Null
    int Linha = 0;
};
