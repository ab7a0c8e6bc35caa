#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgParamRelDemonstEstoquePorSetor.h>
#include <fmDlgParamPrevisaoConsumoProximoPeriodo.h>
#include <fmDlgParamRelDemonstrativo.h>
#include <repDemonstEstoqueSetor.h>

void RegistrarTelasDemonstrativosEstoque(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDemonstrativoCustos"),
                          [](TAction&) { TfrmDlgParamRelDemonstrativoCustos::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDemonstrativoVendas"),
                          [](TAction&) { TfrmDlgParamRelDemonstrativoVendas::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDemonstCustoExportavel"),
                          [](TAction&) { TfrmDlgParamRelDemonstCustoExportavel::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDemonstVendasSimplificado"),
                          [](TAction&) { TfrmDlgParamRelDemonstVendasSimplificado::Abrir(); });
    // Its action stays disabled whatever the rights: the hub's row blocks it.
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamPrevisaoConsumoProximoPeriodo"),
                          [](TAction&) { TfrmDlgParamPrevisaoConsumoProximoPeriodo::Abrir(); });
    // The hub's row gives the variant; the caption is set by the hub afterwards.
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDemonstEstoquePorSetor"), [](const QVariant& Tipo) {
        return TfrmDlgParamRelDemonstEstoquePorSetor::CreateComTipo(nullptr, Tipo.toInt(), QString());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrDemonstEstoquePorSetor"), &TqrDemonstEstoquePorSetor::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrGiroECoberturaEstoque"), &TqrGiroECoberturaEstoque::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemDiferencasEstoque"), &TqrListagemDiferencasEstoque::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemAjustesEstoque"), &TqrListagemAjustesEstoque::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrEstoqueParadoReservas"), &TqrEstoqueParadoReservas::Executar);
}
