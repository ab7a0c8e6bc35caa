#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgManCredito.h>
#include <fmDlgParamRelCreditos.h>
#include <fmDlgReimpressaoComprovanteCredito.h>
#include <repCreditos.h>
#include <repDevolucoesPorVendedor.h>
#include <repResumoDevolucoesPorMotivo.h>

void RegistrarTelasCreditosDevolucao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgManCredito"), [](TAction&) { TfrmDlgManCredito::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgReimpressaoComprovanteCredito"),
                          [](TAction&) { TfrmDlgReimpressaoComprovanteCredito::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelCreditos"),
                          [](TAction&) { TfrmDlgParamRelCreditos::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelListagemCreditos"),
                          [](TAction&) { TfrmDlgParamRelListagemCreditos::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelListagemRessarcimento"),
                          [](TAction&) { TfrmDlgParamRelListagemRessarcimento::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDevolucoesPorVendedorPeriodo"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelDevolucoesPorVendedorPeriodo>());
    });
    // The hub's executor picks the analytic one by the dialog's first cell.
    Hub.RegistrarRelatorio(QStringLiteral("TqrDevolucoesPorVendedorSintetico"),
                           [](IPeriodoPtr Periodo, const QVariant& Params) {
                               TqrDevolucoesPorVendedorSintetico::Executar(
                                   Periodo->GetDataInicial().value<TDateTime>(),
                                   Periodo->GetDataFinal().value<TDateTime>(), Params);
                           });
    Hub.RegistrarRelatorio(QStringLiteral("TqrDevolucoesPorVendedorAnalitico"),
                           [](IPeriodoPtr Periodo, const QVariant& Params) {
                               TqrDevolucoesPorVendedorAnalitico::Executar(
                                   Periodo->GetDataInicial().value<TDateTime>(),
                                   Periodo->GetDataFinal().value<TDateTime>(), Params);
                           });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDevolucoesPorMotivo"), &TqrResumoDevolucoesPorMotivo::Imprimir);
}
