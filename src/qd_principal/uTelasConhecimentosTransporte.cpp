#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConConhecimentoTransp.h>
#include <fmLanConhecimentosTransporte.h>

void RegistrarTelasConhecimentosTransporte(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanConhecimentosTransporte"),
                          [](TAction&) { TForm::Create<TfrmLanConhecimentosTransporte>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConConhecimentoTransp"),
                          [](TAction&) { TForm::Create<TfrmConConhecimentoTransp>()->Show(); });
}
