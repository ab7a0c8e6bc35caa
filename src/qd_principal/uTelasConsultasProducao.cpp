#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConAvanOrdemProducao.h>
#include <fmConRequisicoesProducao.h>

void RegistrarTelasConsultasProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanOrdemProducao"),
                          [](TAction&) { TForm::Create<TfrmConAvanOrdemProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConRequisicoesProducao"),
                          [](TAction&) { TForm::Create<TfrmConRequisicoesProducao>()->Show(); });
}
