// Delphi's IBQuery unit: a statement whose rows are fetched on Open into the
// dataset's own rows (the whole dataset machinery then applies: fields,
// filter, index, clones through providers): all of them, or with
// PacketRecords the first packet and the rest as the dataset asks (DB.h). Writes, when the query has
// cached updates, an update object or an update-record handler:
// - each change is written by, in this order, OnUpdateRecord (when it reports
//   uaApplied), the update object's statement of that kind, or a statement
//   generated from the fields' Origin and ProviderFlags;
// - with CachedUpdates, posts go to the change log and ApplyUpdates writes
//   them; without, Post and Delete write at once;
// - nothing here commits: the caller (or TIBDatabase::ApplyUpdates) does.
#pragma once

#include "IBDatabase.h"

#include <Classes.h>

#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class TIBUpdateSQL;
class TRowLayout;
class TRowData;

// The rows of a query a provider hands over in packets, read from the
// engine's cursor as they are asked for, after the query itself has closed.
// The cursor lives in the query's transaction: before that transaction
// commits or rolls back, the rows left are read into this object (the end
// closes the engine's cursor), and are handed over from there.
class TIBCursor {
public:
    ~TIBCursor();
    TIBCursor(const TIBCursor&) = delete;
    TIBCursor& operator=(const TIBCursor&) = delete;
    // Up to Count rows (every row left when Count < 0), under Defs (the
    // statement's columns; names and properties may differ); More tells
    // whether rows remain after them.
    TDataPacket Read(int Count, const TFieldDefs& Defs, bool& More);
    // The statement's rows as the database counts them, those read included;
    // -1 once its transaction has ended.
    int CountRows();
    // The transaction is about to end: the rows left are read and kept here.
    void ReadRest();

private:
    friend class TIBQuery;
    TIBCursor();
    void Release();
    QPointer<TIBDatabase> FDatabase;
    QPointer<TIBTransaction> FTransaction;
    std::shared_ptr<fb::Statement> FStmt;
    std::unique_ptr<fb::Cursor> FCursor;
    QString FSQL;
    fb::ParamValues FValues;
    std::unique_ptr<TRowLayout> FLayout;  // of the statement's columns, for the rows kept
    std::deque<TRowData> FKept;           // read when the transaction ended, not handed over yet
    bool FEnded = false;                  // the engine's cursor is done with
    int FCount = -1;
};

enum TIBUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApply, uaApplied };
using TIBUpdateRecordEvent =
    std::function<void(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction)>;
using TIBUpdateErrorEvent =
    std::function<void(TDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction)>;

// The first table of the statement's FROM clause as the engine stores its
// name (upper case unless quoted); "" when there is none or it is a derived table.
QString GetTableNameFromSQL(const QString& SQL);

class TIBQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TIBQuery(QObject* Owner = nullptr);
    ~TIBQuery() override;

    TIBDatabase* Database() const { return FDatabase; }
    // The database's DefaultTransaction becomes the query's when it has none.
    void SetDatabase(TIBDatabase* Value);  // not owned
    TIBTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TIBTransaction* Value);  // not owned
    // The statement with :name parameters. A change closes the query and
    // rebuilds Params, keeping the values of the names that stay.
    TStrings& SQL() { return FSQL; }
    void ExecSQL();  // starts the transaction when needed; never commits
    // Opens the query on its statement's columns without reading a row (its
    // fields and AfterOpen as on any open) and hands over the engine's cursor
    // that reads them: for a provider that hands rows over in packets.
    std::unique_ptr<TIBCursor> OpenCursor();
    int RowsAffected() const { return FRowsAffected; }  // of the last ExecSQL; -1 before any
    // Rows read at a time from the engine's cursor, which the query keeps
    // open: the first packet on Open, the next as the dataset moves past the
    // last row read, the rest when something needs them all; the count asked
    // of the database. -1: every row on Open. Takes effect at the next Open.
    // A commit or rollback that closes the query drops the rows not read.
    int PacketRecords() const { return FPacketRecords; }
    void SetPacketRecords(int Value) { FPacketRecords = Value; }
    // Master rows: parameters named like the master's fields take their
    // values, and the query re-opens when the master moves (IBX DataSource).
    void SetDataSource(TDataSource* Value) { SetMasterSource(Value, {}); }
    TDataSource* DataSource() const { return MasterSource(); }

    bool CachedUpdates() const { return FCachedUpdates; }
    // Turning cached updates off drops the pending ones.
    void SetCachedUpdates(bool Value);
    TIBUpdateSQL* UpdateObject() const;
    void SetUpdateObject(TIBUpdateSQL* Value);  // not owned; becomes the object's DataSet
    // Writes the change log on the query's transaction, all or nothing: when a
    // row fails (and OnUpdateError leaves uaFail) the rows written before it
    // are undone (a savepoint), every row stays in the log and the error is
    // raised. Written rows leave the log; a rollback of the transaction
    // before it commits them puts them back.
    void ApplyUpdates();
    // The table generated statements write: the first table of the FROM clause.
    virtual QString PSGetTableName() const;
    // Runs a statement on the query's database and transaction (started when
    // needed); rows affected (-1 without CountRows). For update objects and providers.
    qint64 PSExecuteStatement(const QString& SQL, const fb::ParamValues& Params, bool CountRows = true);
    qint64 PSExecuteRaw(const QString& SQL, std::span<const fb::RawParam> Params, bool CountRows = true);
    bool CanModify() const override;

    TIBUpdateRecordEvent OnUpdateRecord;
    TIBUpdateErrorEvent OnUpdateError;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalRefresh() override;
    bool InternalFetch(bool All) override;
    int InternalSourceCount() override;
    void MasterChanged() override;
    bool UsesMasterRange() const override { return false; }
    void WriteRecord(TUpdateKind UpdateKind) override;
    // True when posts can be written without cached updates (an update
    // object or an update-record handler; a table always).
    virtual bool LiveWrites() const;

private:
    struct TResult;
    void SQLChanged();
    fb::Transaction& Begin();
    TResult Run();
    bool AssignMasterParams();  // true when a value changed
    void ProviderFlagsFromMetadata(TFieldDefs& Defs, fb::Transaction& Tra);
    // Writes the change of the record the fields show; false when skipped.
    bool ApplyRecord(TUpdateKind UpdateKind);
    // The change log written; the rows written go to Done.
    void ApplyCachedUpdates(std::vector<TBookmark>& Done);
    QPointer<TIBDatabase> FDatabase;
    QPointer<TIBTransaction> FTransaction;
    QPointer<TIBUpdateSQL> FUpdateObject;
    TStringList FSQL;
    mutable QString FTableNameSQL, FTableName;  // the text last tokenised for its table, and that table
    int FRowsAffected = -1;
    bool FCachedUpdates = false;
    bool FWantCursor = false;  // the open in progress is OpenCursor's
    std::unique_ptr<TIBCursor> FOpenedCursor;
    int FPacketRecords = -1;
    std::unique_ptr<TIBCursor> FRest;  // the rows not read yet, with PacketRecords
    TFieldDefs FRestDefs;              // the statement's columns, for FRest's packets
};

// Runs an update statement on Query's transaction; an update or delete that
// touches no row raises EDatabaseError "Record not found or changed by another user".
void ExecuteUpdateSQL(TIBQuery& Query, const QString& SQL, const fb::ParamValues& Params, TUpdateKind UpdateKind);
void ExecuteUpdateRaw(TIBQuery& Query, const QString& SQL, std::span<const fb::RawParam> Params,
                      TUpdateKind UpdateKind);
