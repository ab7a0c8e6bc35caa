#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasDemonstrativosFinanceiros(TMainFormController& Hub) {
    (void)Hub;
}
