#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasLivrosFiscais(TMainFormController& Hub) { (void)Hub; }
