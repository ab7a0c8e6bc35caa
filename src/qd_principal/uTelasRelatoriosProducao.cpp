#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasRelatoriosProducao(TMainFormController& Hub) {
    (void)Hub;
}
