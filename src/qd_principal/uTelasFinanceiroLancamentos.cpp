#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgCustomLanDespRec.h>
#include <fmDlgLanTransferenciasFinanceiras.h>

void RegistrarTelasFinanceiroLancamentos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanDespesas"), [](TAction&) { TfrmDlgLanDespesas::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanReceitas"), [](TAction&) { TfrmDlgLanReceitas::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanFinanceiros"),
                          [](TAction&) { TfrmDlgLanFinanceiros::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanTransferenciasFinanceiras"),
                          [](TAction&) { TfrmDlgLanTransferenciasFinanceiras::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExclusaoTransFinanceiras"),
                          [](TAction&) { TfrmDlgExclusaoTransFinanceiras::Executar(); });
}
