#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasDevolucoesVenda(TMainFormController& Hub) {
    (void)Hub;
}
