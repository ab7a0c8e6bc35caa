#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadAliquotasIcms.h>
#include <fmCadCstIbsCbs.h>

void RegistrarTelasSped(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadAliquotasIcms"),
                          [](TAction&) { TForm::Create<TfrmCadAliquotasIcms>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadANP"), [](TAction&) { TForm::Create<TfrmCadANP>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCstIbsCbs"),
                          [](TAction&) { TForm::Create<TfrmCadCstIbsCbs>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadClassTribIbsCbs"),
                          [](TAction&) { TForm::Create<TfrmCadClassTribIbsCbs>()->Show(); });
}
