#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasConsultasVendas(TMainFormController& Hub) { (void)Hub; }
