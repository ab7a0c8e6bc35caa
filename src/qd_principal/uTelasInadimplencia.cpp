#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasInadimplencia(TMainFormController& Hub) {
    (void)Hub;
}
