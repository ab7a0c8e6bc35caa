// Bulk product editing.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasEdicaoProdutos(TMainFormController& Hub) { (void)Hub; }
