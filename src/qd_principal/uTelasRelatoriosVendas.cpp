#include "uTelasRegistradas.h"

void RegistrarTelasRelatoriosVendas(TMainFormController&) {}
