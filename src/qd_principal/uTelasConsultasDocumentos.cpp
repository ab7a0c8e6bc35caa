#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasConsultasDocumentos(TMainFormController& Hub) { (void)Hub; }
