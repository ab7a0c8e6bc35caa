// Delphi's IB unit: the errors of the Firebird components. The engine's
// message text reaches the user as it did under IBX (English).
#pragma once

#include "DB.h"

#include <fbapi.h>

#include <QString>

class EIBError : public EDatabaseError {
public:
    EIBError() = default;
    explicit EIBError(const QString& Msg, int SQLCode = 0, qint64 IBErrorCode = 0);
    QString ClassName() const override { return QStringLiteral("EIBError"); }
    int SQLCode() const { return FSQLCode; }
    qint64 IBErrorCode() const { return FIBErrorCode; }  // the first engine (GDS) code
    bool IsUniqueViolation() const { return FSQLCode == -803; }
    bool IsForeignKeyViolation() const { return FSQLCode == -530; }
    bool IsLockConflict() const { return FLockConflict; }  // lock or update conflict, deadlock

protected:
    bool FLockConflict = false;

private:
    int FSQLCode = 0;
    qint64 FIBErrorCode = 0;
};

// An error the engine reported.
class EIBInterBaseError : public EIBError {
public:
    EIBInterBaseError() = default;
    explicit EIBInterBaseError(const fb::Error& E);
    QString ClassName() const override { return QStringLiteral("EIBInterBaseError"); }
};

// A misuse the components detect themselves ("Transaction is not active").
class EIBClientError : public EIBError {
public:
    using EIBError::EIBError;
    QString ClassName() const override { return QStringLiteral("EIBClientError"); }
};

// Runs F and turns an engine error into EIBInterBaseError, as every component reports them.
template <class Fn>
auto IBCall(Fn&& F) -> decltype(F()) {
    try {
        return F();
    } catch (const fb::Error& e) {
        throw EIBInterBaseError(e);
    }
}
