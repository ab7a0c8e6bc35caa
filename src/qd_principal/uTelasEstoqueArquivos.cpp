// Initial stock balance, the product transfer database, stock-count and scale files.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasEstoqueArquivos(TMainFormController& Hub) { (void)Hub; }
