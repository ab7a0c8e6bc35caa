#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasConsultasAvancadas(TMainFormController& Hub) { (void)Hub; }
