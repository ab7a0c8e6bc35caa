#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasLucratividade(TMainFormController& Hub) { (void)Hub; }
