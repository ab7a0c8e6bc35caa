// The IBPT table import and the SysPDV export.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasIbptSysPdv(TMainFormController& Hub) { (void)Hub; }
