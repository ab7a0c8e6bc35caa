// Delphi's IBStoredProc unit: EXECUTE PROCEDURE with the procedure's input
// parameters (read from the system tables) and its outputs as ptOutput params.
#pragma once

#include "IBDatabase.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TIBStoredProc : public QObject {
    Q_OBJECT
public:
    explicit TIBStoredProc(QObject* Owner = nullptr);

    TIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TIBDatabase* Value);  // not owned; its default transaction when none is set
    TIBTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TIBTransaction* Value);  // not owned
    QString StoredProcName() const { return FStoredProcName; }
    void SetStoredProcName(const QString& Value);  // a plain identifier or a quoted name

    TParams& Params() { return FParams; }
    TParam& ParamByName(const QString& Name) { return FParams.ParamByName(Name); }
    void Prepare();   // builds Params from the procedure's parameters, keeping values of the same names
    void ExecProc();  // prepares first when needed; outputs land in the ptOutput params; never commits

private:
    fb::Transaction& Begin();
    QPointer<TIBDatabase> FDatabase;
    QPointer<TIBTransaction> FTransaction;
    QString FStoredProcName, FStoredName;
    TParams FParams;
    bool FPrepared = false;
};
