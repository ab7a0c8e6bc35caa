#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConNotasFiscais.h>

void RegistrarTelasFiscal(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConNotasFiscais"),
                          [](TAction&) { TForm::Create<TfrmConNotasFiscais>()->Show(); });
}
