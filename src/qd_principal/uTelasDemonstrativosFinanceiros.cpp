#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelDemonstrativos.h>

void RegistrarTelasDemonstrativosFinanceiros(TMainFormController& Hub) {
    // Under the action's name: its row names the customer layout's dialog,
    // which is not here; every customer gets the standard statement.
    Hub.RegistrarAbertura(QStringLiteral("actAbrirRelDRE"), [](TAction&) { TfrmDlgParamRelDRE::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelIndicadoresFinanceiros"),
                          [](TAction&) { TfrmDlgParamRelIndicadoresFinanceiros::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelBalancete"), [](TAction&) { TfrmDlgParamRelBalancete::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelRazao"), [](TAction&) { TfrmDlgParamRelRazao::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDiario"), [](TAction&) { TfrmDlgParamRelDiario::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelConferenciaLancFinanceiros"),
                          [](TAction&) { TfrmDlgParamRelConferenciaLancFinanceiros::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelConciliacaoBancaria"),
                          [](TAction&) { TfrmDlgParamRelConciliacaoBancaria::Abrir(); });
}
