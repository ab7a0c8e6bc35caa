// Firebird client wrapper over the engine's object-oriented API. Statements take
// :name parameters, values are bound by their own type and coerced by the
// server, text travels as Windows-1252 under an ISO8859_1 connection.
//
// Ownership: an Attachment owns its transactions' engine handles and its
// prepared statements. Destroying it rolls back the transactions still active
// and frees the statements; Transaction and Statement objects that outlive it
// only refuse further use. Every object belongs to the attachment's owner
// thread (OwnerThread/Adopt).
#pragma once

#include "fbFieldType.h"

#include <System.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

class QThread;

namespace Firebird {
class IAttachment;
class IEvents;
class IResultSet;
class IMessageMetadata;
class IStatement;
class ITransaction;
}  // namespace Firebird

namespace fb {

class Attachment;
class Cursor;
class Statement;
class Transaction;

using Row = QList<QVariant>;

struct ConnectParams {
    QString database;  // "server:path", "server/port:path" or a local path (embedded engine)
    QString user, password, role, charset = QStringLiteral("ISO8859_1");
    int dialect = 3;
    // Set: the attachment makes the database's page writes wait for the disk
    // (true) or leaves them to the system's cache (false), and the file keeps
    // that; unset: as the file says (a new one waits for the disk).
    std::optional<bool> forcedWrites;
    bool operator==(const ConnectParams&) const = default;
};

// An engine error: the status vector (strings owned by the error), the SQL
// code, the first GDS code and the engine's message text (English, several
// lines joined by "\n").
class Error : public Exception {
public:
    explicit Error(const intptr_t* StatusVector);
    QString ClassName() const override { return QStringLiteral("fb::Error"); }

    int SQLCode() const { return FSQLCode; }
    qint64 IBErrorCode() const { return FIBErrorCode; }
    bool HasCode(qint64 GdsCode) const;  // anywhere in the vector
    const intptr_t* StatusVector() const { return FVector.data(); }

private:
    std::vector<intptr_t> FVector;
    std::shared_ptr<std::list<QByteArray>> FStrings;  // what isc_arg_string items point to; shared by copies
    int FSQLCode = 0;
    qint64 FIBErrorCode = 0;
};

// Transaction parameters as item names: "read_committed,rec_version,nowait"
// or one per line; case-insensitive, "isc_tpb_" optional, "lock_timeout=N".
class TransactionParams {
public:
    TransactionParams() = default;
    // An unknown name raises EInvalidArgument naming it.
    static TransactionParams Parse(const QString& CommaOrLines);
    QByteArray Tpb() const { return FTpb; }  // empty list → empty TPB (server defaults)
    // False with "no_auto_undo": a rollback then marks the transaction dead
    // instead of backing its changes out one by one.
    bool AutoUndo() const { return FAutoUndo; }
    // False with "nowait": a locked row is then refused at once instead of
    // waited for (the engine's default, and a lock_timeout's, is to wait).
    bool Waits() const { return FWaits; }
    // True with "read_committed": a statement sees what others committed
    // since it started, so a row another transaction held can be changed
    // once that transaction ends (a snapshot never sees the new version).
    bool ReadCommitted() const { return FReadCommitted; }

private:
    static TransactionParams ParseText(const QString& CommaOrLines);  // uncached
    QByteArray FTpb;
    bool FAutoUndo = true;
    bool FWaits = true;
    bool FReadCommitted = false;
};

// A named or positional ("?") parameter value. DataType ftDate or ftTime sends
// a TDateTime as DATE or TIME instead of TIMESTAMP; otherwise the value's own
// type decides what is sent.
struct ParamValue {
    QVariant Value;
    TFieldType DataType = ftUnknown;
};

class ParamValues {
public:
    ParamValues() = default;
    ParamValues(std::initializer_list<std::pair<QString, QVariant>> Values);
    void Set(const QString& Name, const QVariant& Value, TFieldType DataType = ftUnknown);  // name case-insensitive
    void Add(const QVariant& Value, TFieldType DataType = ftUnknown);                       // the next "?"
    void Clear();  // keeps the room taken, for values set again row after row
    const ParamValue* Find(const QString& Name) const;
    const ParamValue* Positional(int Index) const;

private:
    QHash<QString, ParamValue> FNamed;  // keys upper-cased
    QList<ParamValue> FPositional;
};

// A parameter's value as it lies in the caller's own memory, for a caller that
// binds row after row (the provider's inserts) and would otherwise make a
// QVariant of each value only for it to be taken apart again. Texts and bytes
// are pointed at, not copied: they must live until the statement has run.
struct RawParam {
    enum Kind : quint8 { Null, Int64, Double, Latin1, Utf16, Bytes, Date, Time, Timestamp, Bool };
    Kind Type = Null;
    qint8 Scale = 0;             // Int64: 0, or -4 for a Currency's units
    qint64 Int = 0;              // Int64; Bool as 0 or 1
    double Float = 0;            // Double
    qint32 IscDate = 0;          // Date, Timestamp: the engine's day number
    quint32 IscTime = 0;         // Time, Timestamp: the engine's ticks since midnight
    const void* Data = nullptr;  // Latin1 and Bytes: bytes; Utf16: UTF-16 units
    qsizetype Size = 0;          // of Data, in bytes or units
    // A TDateTime sent as DATE (Kind ftDate), TIME (ftTime) or TIMESTAMP.
    static RawParam FromDateTime(TDateTime Value, TFieldType Kind);
    // A value as a ParamValue binds it (DataType as there); a text or bytes
    // point into Value, which must live until the statement has run. Name
    // only names the parameter in an error.
    static RawParam FromVariant(const QVariant& Value, TFieldType DataType, const QString& Name);
};

// SQL text with :name parameters turned into "?" and the names in positional
// order (a repeated name appears twice, a "?" of the text appears as "").
struct ParsedSql {
    QString Text;
    QStringList Names;
};
ParsedSql ConvertNamedParams(const QString& Sql);

struct ColumnInfo {
    QString Name;            // the output name (alias), what a dataset names the field
    QString Relation;        // "" for expressions
    QString RelationColumn;  // the column of Relation it comes from ("" for expressions)
    TFieldType FieldType = ftUnknown;
    int Size = 0;   // characters for text, bytes for binary, else the engine's length
    int Scale = 0;  // 0 or negative, as the engine reports it
    int SubType = 0;
    int CharSet = 0;
    bool Nullable = true;
    unsigned SqlType = 0;  // engine type code without the null bit
};

struct BlobId {
    qint32 High = 0;
    quint32 Low = 0;
    bool IsNull() const { return High == 0 && Low == 0; }
};

class Transaction {
public:
    ~Transaction();  // rolls back when still active; never throws
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool Active() const { return FTra != nullptr; }
    Attachment& Owner();
    Firebird::ITransaction* Raw();

private:
    friend class Attachment;
    friend class Cursor;
    friend class Statement;
    Transaction(Attachment& Owner, Firebird::ITransaction* Tra);
    void CheckUsable() const;
    void CloseCursors();
    void Orphan();  // the attachment is going away

    Attachment* FOwner;            // not owned; null once the attachment is gone
    Firebird::ITransaction* FTra;  // null once ended
    std::set<Cursor*> FCursors;    // open cursors, closed before the transaction ends
    bool FChangedMetadata = false;  // ran a statement that changes the structure
};

// A fetched row's values column by column, in the columns' order, in the
// forms the row's message holds them, for a reader that stores them without
// a QVariant of each (a dataset's packed rows). Every value reaches exactly
// one of the calls; Value gets what has no form of its own here (a blob read
// whole, a text with a byte the Windows code page spells otherwise), as a
// fetch into a Row gives it.
class RowVisitor {
public:
    virtual ~RowVisitor() = default;
    virtual void Null(int Column) = 0;
    // A text whose bytes are its characters (Latin-1, none of 0x80-0x9F).
    virtual void Latin1(int Column, const char* Bytes, qsizetype Size) = 0;
    virtual void Int(int Column, int Value) = 0;
    virtual void Int64(int Column, qint64 Value) = 0;
    virtual void CurrencyUnits(int Column, qint64 Units) = 0;  // an exact numeric down to 4 decimals
    virtual void Float(int Column, double Value) = 0;
    virtual void DateTime(int Column, double Value) = 0;  // a TDateTime's value
    virtual void Bool(int Column, bool Value) = 0;
    virtual void Value(int Column, const QVariant& Value) = 0;
};

class Statement : public std::enable_shared_from_this<Statement> {
public:
    enum Type { Select, SelectForUpdate, Insert, Update, Delete, ExecProcedure, Ddl, Other };
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Type StatementType() const { return FType; }
    const QString& Sql() const { return FSql; }
    const QStringList& ParamNames() const { return FParamNames; }
    const std::vector<ColumnInfo>& Columns() const { return FColumns; }

    // Missing values raise EInvalidArgument naming the parameter.
    std::unique_ptr<Cursor> Open(Transaction& Tra, const ParamValues& Params = {});
    // Rows affected; Singleton (when given) gets the output row of RETURNING
    // or EXECUTE PROCEDURE, Nulls when no row was touched. Asking the engine
    // for the count is a call of its own (a tenth of a small insert's cost):
    // without CountRows it is not asked and -1 is returned.
    qint64 Execute(Transaction& Tra, const ParamValues& Params = {}, Row* Singleton = nullptr, bool CountRows = true);
    // Execute with the values in the statement's order, one for each "?" or
    // :name, bound straight into the kept input message; Singleton as Execute's.
    qint64 ExecuteRaw(Transaction& Tra, std::span<const RawParam> Params, bool CountRows = true,
                      Row* Singleton = nullptr);
    bool HasOpenCursor() const { return FOpenCursor != nullptr; }

private:
    friend class Attachment;
    friend class Cursor;
    struct InputMessage;
    Statement(Attachment& Owner, Transaction& Tra, const QString& Sql);
    void CheckUsable(const Transaction& Tra) const;
    InputMessage* Bind(Transaction& Tra, const ParamValues& Params);  // null when there are no parameters
    InputMessage* BindRaw(Transaction& Tra, std::span<const RawParam> Params);
    qint64 Run(Transaction& Tra, InputMessage* In, Row* Singleton, bool CountRows);
    void ReadRow(Transaction& Tra, const unsigned char* Buffer, Row& Out);
    void VisitRow(Transaction& Tra, const unsigned char* Buffer, RowVisitor& Visitor);
    void Orphan();

    Attachment* FOwner;  // not owned; null once the attachment is gone
    Firebird::IStatement* FStmt = nullptr;
    Firebird::IMessageMetadata* FInMeta = nullptr;  // as the engine describes the parameters
    Firebird::IMessageMetadata* FOutMeta = nullptr;
    std::unique_ptr<InputMessage> FLastInput;  // reused while the value types stay the same
    struct BindState;
    std::unique_ptr<BindState> FBind;  // what Bind reads and works in, kept from row to row
    QString FSql;
    QStringList FParamNames;
    QStringList FParamKeys;  // the names upper-cased, as ParamValues keeps them
    std::vector<ColumnInfo> FColumns;
    std::vector<unsigned> FOutOffsets, FOutNullOffsets, FOutLengths;
    unsigned FOutLength = 0;
    Type FType = Other;
    Cursor* FOpenCursor = nullptr;  // not owned
};

class Cursor {
public:
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool Fetch(Row& Out);  // false at the end, Out untouched
    // The next row's values given to Visitor; false at the end.
    bool Fetch(RowVisitor& Visitor);
    void Close();
    const std::vector<ColumnInfo>& Columns() const { return FStmt->Columns(); }

private:
    friend class Statement;
    friend class Transaction;
    Cursor(std::shared_ptr<Statement> Stmt, Transaction& Tra, Firebird::IResultSet* Cur);
    void Release(bool CloseOnServer);

    std::shared_ptr<Statement> FStmt;
    Transaction* FTra;  // not owned; null once closed
    Firebird::IResultSet* FCur;
    std::unique_ptr<unsigned char[]> FBuffer;
};

// What the dataset layer needs to know of a table or view to write to it.
struct RelationMetadata {
    struct Column {
        QString Name;
        bool NotNull = false;
        bool Computed = false;  // COMPUTED BY: never written
    };
    QString Name;
    bool Exists = false;
    QStringList PrimaryKey;                                     // columns in key order; empty without a primary key
    std::vector<Column> Columns;                                // in position order
    const Column* FindColumn(const QString& ColumnName) const;  // the stored (exact) name
    bool InPrimaryKey(const QString& ColumnName) const { return PrimaryKey.contains(ColumnName); }
};

// Primary keys and columns per relation, read from the system tables once per
// relation for the attachment's life (DDL through the attachment clears it).
class MetadataCache {
public:
    explicit MetadataCache(Attachment& Owner) : FOwner(Owner) {}
    // Name is the stored name (upper case for names created unquoted); an
    // unknown relation gives Exists false.
    const RelationMetadata& Relation(Transaction& Tra, const QString& Name);
    void Clear() { FRelations.clear(); }

private:
    Attachment& FOwner;  // owns this cache
    QHash<QString, std::shared_ptr<const RelationMetadata>> FRelations;
};

class Attachment {
public:
    static std::unique_ptr<Attachment> Open(const ConnectParams& Params);
    // A new database with the connection's character set as its default, the
    // given page size and dialect; fails when the file exists.
    static std::unique_ptr<Attachment> Create(const ConnectParams& Params, int PageSize = 8192);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    std::unique_ptr<Transaction> Start(const TransactionParams& Params = {});
    // Cached per text (the StatementCacheSize most recently used); a cached
    // statement whose cursor is still open is not shared: a fresh one is
    // prepared instead.
    std::shared_ptr<Statement> Prepare(Transaction& Tra, const QString& SqlWithNamedParams);
    // A station's round of work (a sale with its note, a settlement, a
    // requisition, an order billed) runs over a hundred statements in turn;
    // with fewer kept than that, the least recently used goes just before it
    // is needed again and every statement is prepared anew each time, which
    // is most of what the server spends on a busy hour. Kept, they cost the
    // server about a megabyte an attachment more than 64 did.
    static constexpr size_t StatementCacheSize = 256;
    // Runs a statement without parameters or results (DDL, scripts).
    void ExecuteImmediate(Transaction& Tra, const QString& Sql);
    // gen_id(Generator, Increment); Generator must be a plain identifier.
    qint64 GenId(Transaction& Tra, const QString& Generator, int Increment);
    void ClearStatementCache();
    MetadataCache& Metadata() { return FMetadata; }
    // Drops the database file and ends this attachment (used to undo a create).
    void Drop();

    const ConnectParams& Params() const { return FParams; }
    QThread* OwnerThread() const { return FOwnerThread; }
    void Adopt();  // the calling thread becomes the owner (pooled attachments)
    // Raises EInvalidOperation when called off the owner thread in builds
    // with QD_THREAD_CHECKS; does nothing otherwise.
    void CheckThread() const;
    Firebird::IAttachment* Raw();

private:
    friend class Transaction;
    friend class Statement;
    Attachment(const ConnectParams& Params, Firebird::IAttachment* Att);
    void CheckUsable() const;
    void Detach() noexcept;

    ConnectParams FParams;
    Firebird::IAttachment* FAtt;
    QThread* FOwnerThread;
    std::set<Transaction*> FTransactions;          // live, not owned
    std::set<Statement*> FStatements;              // live, not owned
    std::list<std::shared_ptr<Statement>> FCache;  // most recently used first
    QHash<QString, std::list<std::shared_ptr<Statement>>::iterator> FCacheIndex;
    MetadataCache FMetadata{*this};
    quint64 FCacheGeneration;  // detail::MetadataGeneration() when the caches were last valid
};

// Once an attachment exists, Firebird's client takes SIGINT and SIGTERM for
// itself: it closes every attachment and leaves the process running. With a
// handler set, Firebird's shutdown is cancelled and Handler runs instead (on
// a thread of this layer: post to the UI thread, do nothing more), so the
// program can end in order. An empty handler gives the signals back to
// whatever took them before the first call (Firebird's client among them).
void SetSignalHandler(std::function<void()> Handler);

class Blob {
public:
    static QByteArray Read(Attachment& Att, Transaction& Tra, BlobId Id);
    static BlobId Write(Attachment& Att, Transaction& Tra, QByteArrayView Data);
};

// Database events (POST_EVENT) on an attachment. Queue arms the listener: the
// engine calls Notify once, on its own thread, when a count changes (the first
// time at once, with the counts as they stand). Notify must only hand over to
// the owner thread, which calls TakeCounts: the increase of each name since the
// previous call (all zero for that first delivery) and the listener re-armed.
class EventListener {
public:
    EventListener(Attachment& Att, const QStringList& Names);
    ~EventListener();  // cancels; Notify is never called afterwards
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    const QStringList& Names() const { return FNames; }
    void Queue(std::function<void()> Notify);
    QList<int> TakeCounts();
    void Cancel();

private:
    class TCallback;
    void Arm();

    Attachment& FAtt;  // not owned; outlives the listener
    QStringList FNames;
    QByteArray FEvents;    // the counts as last taken
    TCallback* FCallback;  // reference-counted; the engine holds one while armed
    Firebird::IEvents* FQueued = nullptr;
    bool FFirst = true;
};

// Backups through the service manager: of the server named in the station
// settings, or of the embedded engine when Server is empty.
struct ServiceParams {
    QString server;
    QString user, password;
};

class Services {
public:
    // Verbose gets each line of the engine's report as it comes; errors raise fb::Error.
    static void Backup(const ServiceParams& Params, const QString& Database, const QString& File,
                       std::function<void(const QString& Line)> Verbose);
};

}  // namespace fb
