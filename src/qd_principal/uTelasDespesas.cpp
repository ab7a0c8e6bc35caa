#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadCentroCustos.h>
#include <fmCadMetasCategoria.h>
#include <fmCadMetasCentroCustos.h>
#include <fmLanDespesas.h>

void RegistrarTelasDespesas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanDespesas"),
                          [](TAction&) { TForm::Create<TfrmLanDespesas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCentroCustos"),
                          [](TAction&) { TForm::Create<TfrmCadCentroCustos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMetasCentroCustos"),
                          [](TAction&) { TForm::Create<TfrmCadMetasCentroCustos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMetasCategoria"),
                          [](TAction&) { TForm::Create<TfrmCadMetasCategoria>()->Show(); });
}
