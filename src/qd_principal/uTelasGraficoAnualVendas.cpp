#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasGraficoAnualVendas(TMainFormController& Hub) { (void)Hub; }
