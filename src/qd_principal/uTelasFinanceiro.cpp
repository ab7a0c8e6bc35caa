#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgParamRelSaldoContas.h>
#include <fmManContas.h>

void RegistrarTelasFinanceiro(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmManContas"), [](TAction&) { TForm::Create<TfrmManContas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelSaldoContas"),
                          [](TAction&) { TfrmDlgParamRelSaldoContas::Executar(); });
}
