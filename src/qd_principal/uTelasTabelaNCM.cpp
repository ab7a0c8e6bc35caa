// The NCM table, its import and update, and the CEST file.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasTabelaNCM(TMainFormController& Hub) { (void)Hub; }
