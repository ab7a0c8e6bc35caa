#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelDemonstrativos.h>

void RegistrarTelasDemonstrativosFinanceiros(TMainFormController& Hub) {
    // The hub's handler of the income statement's action opens it for every
    // customer but 4, which has a layout of its own.
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDRE"), [](TAction&) { TfrmDlgParamRelDRE::Abrir(); });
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
