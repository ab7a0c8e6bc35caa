#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasIntercambioDados(TMainFormController& Hub) { (void)Hub; }
