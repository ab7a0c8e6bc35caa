// Delphi's Provider unit: TDataSetProvider between a TIBQuery and client
// datasets; it writes a client's change log back through the resolver.
//
// Resolving, per row of the change log (in log order; a master row before its
// nested detail rows on insert and modify, after them on delete):
// OnUpdateData once → BeforeUpdateRecord (Applied skips the rest) → the
// source query's OnUpdateRecord (uaApplied skips the rest) → its update
// object's statement of that kind → a generated statement on the update table
// → AfterUpdateRecord. Errors go to OnUpdateError, then to the client's
// OnReconcileError. The provider never commits: everything runs on the source
// query's transaction inside a savepoint, and when the errors exceed
// MaxErrors the savepoint is rolled back and every row stays in the log.
// Rows written leave the log until that transaction ends: its rollback puts
// them back.
#pragma once

#include "DBClient.h"
#include "IBQuery.h"
#include "Resolver.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TRowStore;
struct TRow;

enum TResolverResponse { rrSkip, rrAbort, rrMerge, rrApply, rrIgnore };
// Delphi's bit positions.
enum TProviderOption {
    poIncFieldProps = 0x4,
    poReadOnly = 0x20,
    poDisableInserts = 0x80,
    poDisableEdits = 0x100,
    poDisableDeletes = 0x200,
    poPropogateChanges = 0x1000,
    poAllowCommandText = 0x2000
};
Q_DECLARE_FLAGS(TProviderOptions, TProviderOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderOptions)

class TDataSetProvider : public TCustomProvider {
    Q_OBJECT
public:
    explicit TDataSetProvider(TIBQuery& DataSet, QObject* Owner = nullptr);
    ~TDataSetProvider() override;

    TIBQuery& DataSet() const { return *FDataSet; }
    TProviderOptions Options() const { return FOptions; }
    void SetOptions(TProviderOptions Value) { FOptions = Value; }
    // Read again for every row, so BeforeUpdateRecord may change it per row.
    TUpdateMode UpdateMode() const { return FUpdateMode; }
    void SetUpdateMode(TUpdateMode Value) { FUpdateMode = Value; }
    // The table the source query's rows are written to; "" → OnGetTableName,
    // else the first table of its FROM clause.
    QString UpdateTableName() const { return FUpdateTableName; }
    void SetUpdateTableName(const QString& Value) { FUpdateTableName = Value; }

    // Every row of the source query (opened when closed, then closed again)
    // with the field properties its fields have, and per master row the rows
    // of each nested detail. Params go to the query's parameters of the same
    // names; CommandText (with poAllowCommandText) replaces its statement.
    TDataPacket GetData(const TParams& Params, const QString& CommandText = {}) override;
    // The first Count rows read from the query's cursor, the rest on demand
    // from that cursor (the query itself closes at once). A query already open
    // or with nested details gives every row, as GetData.
    TDataPacket GetFirstRows(const TParams& Params, const QString& CommandText, int Count,
                             std::unique_ptr<TProviderRows>& Rest) override;
    // Writes Source's change log (see the unit comment); returns the error
    // count. Rows written leave the log (they come back if the query's
    // transaction rolls back before committing them); rows that failed stay.
    int ApplyUpdates(TClientDataSet& Source, int MaxErrors) override;
    // Runs CommandText (with poAllowCommandText), else the query's statement,
    // with Params; never commits.
    void Execute(const TParams& Params, const QString& CommandText, QVariant& OwnerData) override;
    std::exception_ptr FirstApplyError() const override { return FFirstError; }
    // The rows of Detail for each master row become the ftDataSet column
    // NestedFieldName: its parameters take the master row's values of the
    // fields with the same names. Detail is not owned.
    void AddNestedDetail(TIBQuery& Detail, const QString& NestedFieldName);

    std::function<void(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                       bool& Applied)>
        BeforeUpdateRecord;
    std::function<void(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind)>
        AfterUpdateRecord;
    std::function<void(QObject* Sender, TDeltaDataSet& DataSet)> OnUpdateData;
    std::function<void(QObject* Sender, TDeltaDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                       TResolverResponse& Response)>
        OnUpdateError;
    std::function<void(QObject* Sender, TDataSet& DataSet, QString& TableName)> OnGetTableName;
    std::function<void(QObject*Sender, QVariant&OwnerData)> BeforeApplyUpdates, AfterApplyUpdates, BeforeGetRecords,
        AfterGetRecords, BeforeExecute, AfterExecute;

private:
    struct TDetail {
        QPointer<TIBQuery> Query;
        QString FieldName;
    };
    struct TLevel;
    struct TApply;
    TDataPacket Pack(TIBQuery& Query, bool Top);
    void PrepareQuery(const TParams& Params, const QString& CommandText);
    std::unique_ptr<TLevel> BuildLevel(const TFieldDefs& Defs, TIBQuery& Source, TDeltaDataSet* Master);
    QString TableNameOf(TIBQuery& Query, bool Top);
    const fb::RelationMetadata& Metadata(TIBQuery& Query, const QString& Table);
    const fb::RelationMetadata& TableOf(TLevel& Level);
    TFieldDefs DefsOf(TIBQuery& Query, bool Top);
    void ApplyStore(TApply& A, TLevel& Level, TRowStore& Store);
    bool ApplyRow(TApply& A, TLevel& Level, TRowStore& Store, TRow* Row);
    // Positioned: whether the level's delta shows Row (an insert no handler
    // sees is written from the packed row, and the delta is positioned only
    // when something comes to look at it).
    bool WriteRow(TApply& A, TLevel& Level, TRowStore& Store, TRow* Row, TUpdateKind Kind, bool& Positioned);
    bool WritesDirect(const TLevel& Level, TUpdateKind Kind) const;
    void Settle(TApply& A, TClientDataSet& Source);
    void Reconcile(TApply& A, TClientDataSet& Source);

    QPointer<TIBQuery> FDataSet;
    TProviderOptions FOptions;
    TUpdateMode FUpdateMode = upWhereAll;
    QString FUpdateTableName;
    std::vector<TDetail> FDetails;
    std::exception_ptr FFirstError;
};
