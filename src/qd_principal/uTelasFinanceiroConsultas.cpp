#include "uTelasRegistradas.h"

void RegistrarTelasFinanceiroConsultas(TMainFormController&) {}
