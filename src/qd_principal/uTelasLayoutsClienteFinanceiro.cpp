#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasLayoutsClienteFinanceiro(TMainFormController& Hub) { (void)Hub; }
