#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgManMapaProducao.h>

void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgManMapaProducao"),
                          [](TAction&) { TForm::Create<TfrmDlgManMapaProducao>()->Show(); });
}
