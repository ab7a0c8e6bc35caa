// The resolver: how a change of a change log becomes a statement. The delta
// a provider's handlers see, and the statement generated for a change from
// its fields' Origin and ProviderFlags. The query's own writes, update
// objects and the provider all write through it.
#pragma once

#include "DB.h"

#include <fbapi.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class TRowData;
class TRowLayout;

enum TUpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };

// What the provider's handlers get as DeltaDS: the change being applied.
// Value() is what the row holds now (the new value, or the old one when the
// field did not change); OldValue() the value before the change (Null for an
// insert); NewValue() the new value, Unassigned when the field did not change
// (and for a delete). SetNewValue changes what is written; a key field set
// this way (a new id) is written back to the client row too, and with
// poPropogateChanges every field set this way is.
class TDeltaDataSet : public TDataSet {
    Q_OBJECT
public:
    ~TDeltaDataSet() override;
    TUpdateKind UpdateKind() const { return FUpdateKind; }
    TUpdateStatus UpdateStatus() const;
    // The dataset the rows come from and go to (the provider's query, or the
    // detail query of a nested level).
    TDataSet* SourceDataSet() const { return FSource; }
    // The delta of the master row, positioned on it, while a nested detail
    // row is applied; null at the top level.
    TDeltaDataSet* Master() const { return FMaster; }
    // The delta of the detail rows of a nested field (to set their provider
    // flags in OnUpdateData).
    TDeltaDataSet& NestedDataSet(const QString& FieldName);

protected:
    QVariant GetFieldOldValue(const TField& Field) const override;
    QVariant GetFieldNewValue(const TField& Field) const override;
    void SetFieldNewValue(TField& Field, const QVariant& Value) override;

private:
    friend class TDataSetProvider;
    TDeltaDataSet(const TFieldDefs& Defs, TDataSet* Source, TDeltaDataSet* Master);
    void Position(TUpdateKind Kind, const QList<QVariant>& Values, const QList<QVariant>& Original);

    TDataSet* FSource;       // not owned
    TDeltaDataSet* FMaster;  // not owned; owns this one
    TUpdateKind FUpdateKind = ukModify;
    QList<QVariant> FOld, FNew, FValues;
    std::vector<bool> FSet;                                               // slots given a value by SetNewValue
    std::vector<std::pair<int, std::unique_ptr<TDeltaDataSet>>> FNested;  // by nested slot
};

// The statement generated for the change the fields of DataSet show (their
// Origin, ProviderFlags, OldValue, NewValue and Value) against Table:
// INSERT of the non-null columns, UPDATE of the changed ones, WHERE by
// UpdateMode (Null old values as IS NULL). Only fields whose Origin is a
// column of Table are written or compared. SQL is empty when an update
// changes no column of the table.
struct TResolvedStatement {
    QString SQL;
    fb::ParamValues Params;
};
TResolvedStatement GenerateUpdateSQL(TDataSet& DataSet, const fb::RelationMetadata& Table, TUpdateKind UpdateKind,
                                     TUpdateMode UpdateMode);

// GenerateUpdateSQL for row after row of one dataset: the text of each
// shape of statement (its kind, UpdateMode, the columns written and compared
// as the fields' ProviderFlags, values and Origin decide them) is built once
// and kept, so the attachment finds it prepared; a row only reads its values
// into the shape's parameters. Keep one for the rows of one apply.
class TUpdateStatements {
public:
    TUpdateStatements();
    ~TUpdateStatements();
    TUpdateStatements(const TUpdateStatements&) = delete;
    TUpdateStatements& operator=(const TUpdateStatements&) = delete;

    // Valid until the next call.
    const TResolvedStatement& Resolve(TDataSet& DataSet, const fb::RelationMetadata& Table, TUpdateKind UpdateKind,
                                      TUpdateMode UpdateMode);

    // An insert of Row (packed by Layout, DataSet's fields describing its
    // columns) with its values read straight from the packed block, as
    // Resolve would give them for DataSet positioned on the row. Null when
    // the row holds a value of another form than its column's: Resolve then.
    struct TDirectInsert {
        QString SQL;
        std::vector<fb::RawParam> Params;
    };
    const TDirectInsert* ResolveInsert(TDataSet& DataSet, const fb::RelationMetadata& Table, const TRowLayout& Layout,
                                       const TRowData& Row);

private:
    struct TState;
    std::unique_ptr<TState> F;
};
