#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelLayoutsCliente.h>

void RegistrarTelasLayoutsClienteFinanceiro(TMainFormController& Hub) {
    // The income statement and the cash book are chosen by the customer in
    // the hub's own handlers; the invoicing report is every customer's.
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDRETremol"), [](TAction&) { TfrmDlgParamRelDRETremol::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelFluxoCaixaTremol"),
                          [](TAction&) { TfrmDlgParamRelFluxoCaixaTremol::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelLivroCaixaTremol"),
                          [](TAction&) { TfrmDlgParamRelLivroCaixaTremol::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelFaturamentoAnaliticoTremol"),
                          [](TAction&) { TfrmDlgParamRelFaturamentoAnaliticoTremol::Abrir(); });
}
