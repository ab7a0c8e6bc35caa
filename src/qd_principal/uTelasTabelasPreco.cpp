// Price-table maintenance and its rounding dialog.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasTabelasPreco(TMainFormController& Hub) { (void)Hub; }
