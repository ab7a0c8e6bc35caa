#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasComissoesVendas(TMainFormController& Hub) { (void)Hub; }
