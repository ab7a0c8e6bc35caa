#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConLancFinanceiros.h>
#include <fmDlgParamRelPlanoContas.h>

void RegistrarTelasFinanceiroConsultas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConLancFinanceiros"),
                          [](TAction&) { TForm::Create<TfrmConLancFinanceiros>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelPlanoContas"),
                          [](TAction&) { TfrmDlgParamRelPlanoContas::Abrir(); });
}
