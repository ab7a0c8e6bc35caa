// The one exception class of the boleto core; its messages are the Portuguese
// texts users see. The core never shows a dialog itself.
#pragma once

#include <System.h>

QD_DECLARE_EXCEPTION(EKitBoleto, Exception)
