#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasCobrancaRetorno(TMainFormController& Hub) {
    (void)Hub;
}
