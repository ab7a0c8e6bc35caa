#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasRelatoriosPedidosPdv(TMainFormController& Hub) {
    (void)Hub;
}
