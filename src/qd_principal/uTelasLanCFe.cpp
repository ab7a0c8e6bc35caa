#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmLanCFe.h>

void RegistrarTelasLanCFe(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanCFe"), [](TAction&) { TForm::Create<TfrmLanCFe>()->Show(); });
}
