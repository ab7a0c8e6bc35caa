// Exception family of the data modules and documents. Its EValidationError
// and ERecNotFoundError are distinct from uAppCore's: a handler for one never
// catches the other, and only uAppCore's validation error gets the gentle box.
#pragma once

#include <System.h>

QD_DECLARE_EXCEPTION(EQDApplicationError, Exception)

namespace uTypes {
QD_DECLARE_EXCEPTION(EValidationError, EQDApplicationError)
}

QD_DECLARE_EXCEPTION(EQDDatabaseError, EQDApplicationError)

namespace uTypes {
QD_DECLARE_EXCEPTION(ERecNotFoundError, EQDDatabaseError)
}

QD_DECLARE_EXCEPTION(ENoDataError, EQDApplicationError)
QD_DECLARE_EXCEPTION(EQDPrintError, EQDApplicationError)
// Declared beside the family but rooted in Exception, outside EQDApplicationError.
QD_DECLARE_EXCEPTION(ESecurityPolicyError, Exception)
