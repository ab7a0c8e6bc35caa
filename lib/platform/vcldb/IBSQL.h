// Delphi's IBSQL unit: one statement without a dataset. A SELECT opens a
// cursor on its first row (Fields, Next, Eof); anything else runs and counts
// RowsAffected.
#pragma once

#include "IBDatabase.h"

#include <Classes.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TIBSQL : public QObject {
    Q_OBJECT
public:
    explicit TIBSQL(QObject* Owner = nullptr);
    ~TIBSQL() override;

    TIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TIBDatabase* Value);  // not owned; its default transaction when none is set
    TIBTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TIBTransaction* Value);  // not owned
    // :name parameters; a change closes the cursor and rebuilds Params.
    TStrings& SQL() { return FSQL; }
    TParams& Params() { return FParams; }
    TParam& ParamByName(const QString& Name) { return FParams.ParamByName(Name); }

    void Prepare();    // checks the text now (starts the transaction when needed)
    void ExecQuery();  // never commits
    bool Open() const { return bool(FCursor); }
    bool Eof() const { return FEof; }
    void Next();                                        // EIBClientError "Cursor is not open"
    void Close();                                       // the cursor only
    int RowsAffected() const { return FRowsAffected; }  // -1 before a statement ran
    // The current row's columns, each a value named after its column.
    const TParams& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    const TParam& FieldByName(const QString& Name) const;  // EIBClientError "Field 'X' not found"

private:
    fb::Transaction& Begin();
    QPointer<TIBDatabase> FDatabase;
    QPointer<TIBTransaction> FTransaction;
    TStringList FSQL;
    TParams FParams;
    TParams FFields;
    std::unique_ptr<fb::Cursor> FCursor;
    bool FEof = true;
    int FRowsAffected = -1;
};
