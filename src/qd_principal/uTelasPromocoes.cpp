// Promotional price tables.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasPromocoes(TMainFormController& Hub) { (void)Hub; }
