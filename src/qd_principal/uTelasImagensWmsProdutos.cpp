// The product image editor and sending products to the WMS server.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasImagensWmsProdutos(TMainFormController& Hub) { (void)Hub; }
