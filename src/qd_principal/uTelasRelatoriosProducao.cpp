#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConCapacidadesProducao.h>

void RegistrarTelasRelatoriosProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConCapacidadesProducao"),
                          [](TAction&) { TForm::Create<TfrmConCapacidadesProducao>()->Show(); });
}
