#include "IB.h"

#include <fbapi.h>

namespace IB_impl {
// GDS codes of the conflicts a second try can get past (ibase.h).
constexpr qint64 GdsDeadlock = 335544336;
constexpr qint64 GdsLockConflict = 335544345;
constexpr qint64 GdsUpdateConflict = 335544451;
}  // namespace IB_impl

EIBError::EIBError(const QString& Msg, int SQLCode, qint64 IBErrorCode)
    : EDatabaseError(Msg), FSQLCode(SQLCode), FIBErrorCode(IBErrorCode) {}

EIBInterBaseError::EIBInterBaseError(const fb::Error& E) : EIBError(E.Message(), E.SQLCode(), E.IBErrorCode()) {
    using namespace IB_impl;
    FLockConflict = E.HasCode(GdsDeadlock) || E.HasCode(GdsLockConflict) || E.HasCode(GdsUpdateConflict);
}
