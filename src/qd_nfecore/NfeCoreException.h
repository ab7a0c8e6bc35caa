// The one exception of the NF-e core library. Its message is Portuguese and
// may be shown as is; it never carries a certificate password.
#pragma once

#include <System.h>

QD_DECLARE_EXCEPTION(ENfeCoreException, Exception)
