#include "uTelasRegistradas.h"

void RegistrarTelasSped(TMainFormController&) {}
