#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmLanContasPagar.h>
#include <fmLanFaturasPagar.h>

void RegistrarTelasPagar(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanContasPagar"),
                          [](TAction&) { TForm::Create<TfrmLanContasPagar>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanFaturasPagar"),
                          [](TAction&) { TForm::Create<TfrmLanFaturasPagar>()->Show(); });
}
