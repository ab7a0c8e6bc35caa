#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasBancosCartoes(TMainFormController& Hub) {
    (void)Hub;
}
