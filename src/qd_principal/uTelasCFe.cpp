#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadMFE.h>
#include <fmConAvanCupons.h>

// The MF-e registry and the fiscal-printer coupon query.
void RegistrarTelasCFe(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMFE"), [](TAction&) { TfrmCadMFE::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanCupons"), [](TAction&) { TfrmConAvanCupons::Exibir(); });
}
