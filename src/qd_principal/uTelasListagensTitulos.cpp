#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

void RegistrarTelasListagensTitulos(TMainFormController& Hub) {
    (void)Hub;
}
