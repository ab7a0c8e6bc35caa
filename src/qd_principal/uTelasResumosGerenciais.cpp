#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasResumosGerenciais(TMainFormController& Hub) { (void)Hub; }
