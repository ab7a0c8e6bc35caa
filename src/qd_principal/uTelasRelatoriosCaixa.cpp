#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasRelatoriosCaixa(TMainFormController& Hub) {
    (void)Hub;
}
