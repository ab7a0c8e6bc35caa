#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConNecesCompraProducao.h>
#include <fmDlgManMapaProducao.h>

void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgManMapaProducao"),
                          [](TAction&) { TForm::Create<TfrmDlgManMapaProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConNecesCompraProducao"),
                          [](TAction&) { TForm::Create<TfrmConNecesCompraProducao>()->Show(); });
}
