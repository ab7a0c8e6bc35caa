#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasResumosFiscais(TMainFormController& Hub) { (void)Hub; }
