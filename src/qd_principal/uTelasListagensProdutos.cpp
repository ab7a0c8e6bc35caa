#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasListagensProdutos(TMainFormController& Hub) {
    (void)Hub;
}
