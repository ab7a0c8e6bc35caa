#include "uTelasRegistradas.h"

void RegistrarTelasFinanceiroLancamentos(TMainFormController&) {}
