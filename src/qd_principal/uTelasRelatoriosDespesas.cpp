#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDashBoardDespesas.h>
#include <fmDlgParamDemostrativoDespesasPorCentrosCusto.h>
#include <fmDlgParamRelDespesas.h>
#include <fmDlgParamRelDespesasAnualXMetas.h>
#include <repDespesasAnalitico.h>
#include <repResumoDespesas.h>

void RegistrarTelasRelatoriosDespesas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDashBoardDespesas"),
                          [](TAction&) { TForm::Create<TfrmDashBoardDespesas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto"),
                          [](TAction&) { TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDespesasAnualXMetasPorCategorias"),
                          [](TAction&) { TfrmDlgParamRelDespesasAnualXMetasPorCategorias::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamDemostrativoDespesasPorCentrosCusto"),
                          [](TAction&) { TfrmDlgParamDemostrativoDespesasPorCentrosCusto::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDespesas"),
                                  [](const QVariant&) { return TForm::Create<TfrmDlgParamRelDespesas>(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDespesasPorCategorias"), &TqrResumoDespesasPorCategorias::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDespesasPorCentrosCusto"),
                           &TqrResumoDespesasPorCentrosCusto::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrDespesasPorCentrosCustosAnalitico"),
                           &TqrDespesasPorCentrosCustosAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrDespesasPorCategoriasAnalitico"),
                           &TqrDespesasPorCategoriasAnalitico::Executar);
}
