// The advanced product query.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasConsultaAvancadaProdutos(TMainFormController& Hub) { (void)Hub; }
