#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasDemonstrativosEstoque(TMainFormController& Hub) {
    (void)Hub;
}
