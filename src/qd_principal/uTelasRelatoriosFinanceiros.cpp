#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasRelatoriosFinanceiros(TMainFormController& Hub) { (void)Hub; }
