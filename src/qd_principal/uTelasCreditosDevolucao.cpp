#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasCreditosDevolucao(TMainFormController& Hub) {
    (void)Hub;
}
