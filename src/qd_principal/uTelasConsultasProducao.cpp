#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasConsultasProducao(TMainFormController& Hub) {
    (void)Hub;
}
