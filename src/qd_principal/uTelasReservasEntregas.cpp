#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasReservasEntregas(TMainFormController& Hub) { (void)Hub; }
