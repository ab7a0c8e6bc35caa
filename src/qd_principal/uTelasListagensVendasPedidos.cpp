#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasListagensVendasPedidos(TMainFormController& Hub) { (void)Hub; }
