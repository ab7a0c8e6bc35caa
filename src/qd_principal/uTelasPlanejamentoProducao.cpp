#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub) {
    (void)Hub;
}
