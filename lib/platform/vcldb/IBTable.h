// Delphi's IBTable unit: every row of one table, written back at once (or
// through cached updates) by statements generated from its primary key.
#pragma once

#include "IBQuery.h"

#include <QString>

class TIBTable : public TIBQuery {
    Q_OBJECT
public:
    explicit TIBTable(QObject* Owner = nullptr);

    QString TableName() const { return FTableName; }
    // A plain identifier (any case) or a quoted name; closes the table.
    void SetTableName(const QString& Value);
    QString PSGetTableName() const override;

protected:
    bool LiveWrites() const override { return true; }
    // A master link limits the rows to those of the master's values.
    bool UsesMasterRange() const override { return true; }
    void MasterChanged() override { TDataSet::MasterChanged(); }

private:
    QString FTableName;  // as given
    QString FStoredName;
};
