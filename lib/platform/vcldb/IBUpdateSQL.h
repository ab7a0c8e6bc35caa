// Delphi's IBUpdateSQL unit: the statements that write a query's changes.
// A parameter named after a field takes the field's value (the new one), one
// named OLD_ plus the field's name its old value.
#pragma once

#include "DB.h"

#include <Classes.h>

#include <QObject>
#include <QPointer>

class TIBQuery;

class TIBUpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit TIBUpdateSQL(QObject* Owner = nullptr);
    ~TIBUpdateSQL() override;

    TStrings& InsertSQL() { return FInsertSQL; }
    TStrings& ModifySQL() { return FModifySQL; }
    TStrings& DeleteSQL() { return FDeleteSQL; }
    TStrings& RefreshSQL() { return FRefreshSQL; }  // kept for translated code; rows are never re-read
    TStrings& SQL(TUpdateKind UpdateKind);
    void SetSQL(TUpdateKind UpdateKind, const QString& Value) { SQL(UpdateKind).SetText(Value); }

    // The dataset whose changes these statements write (a query, or a
    // provider's delta while it applies); set by TIBQuery::SetUpdateObject.
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value) { FDataSet = Value; }  // not owned

    // Runs the statement of UpdateKind with the values of DataSet's current
    // record, on the transaction of the query behind it. An update or delete
    // that touches no row raises "Record not found or changed by another user".
    void Apply(TUpdateKind UpdateKind);
    // The same with the values of Values (a provider's delta, a query being applied).
    void Apply(TUpdateKind UpdateKind, TDataSet& Values);
    void ExecSQL(TUpdateKind UpdateKind) { Apply(UpdateKind); }

private:
    TStringList FInsertSQL, FModifySQL, FDeleteSQL, FRefreshSQL;
    QPointer<TDataSet> FDataSet;
};
