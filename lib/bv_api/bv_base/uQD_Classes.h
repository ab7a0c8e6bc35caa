// Exception family of the document classes. Its EValidationError is shown in
// the standard exception box, not in the "Validação de dados" box.
#pragma once

#include <System.h>

QD_DECLARE_EXCEPTION(EMyApplicationError, Exception)

namespace uQD_Classes {
QD_DECLARE_EXCEPTION(EValidationError, EMyApplicationError)
}

QD_DECLARE_EXCEPTION(ESegurancaError, EMyApplicationError)
