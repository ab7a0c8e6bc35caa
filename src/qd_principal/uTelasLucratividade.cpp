#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelComissaoVendedorCorretorGerente.h>
#include <fmDlgParamRelLucratividadeDocumentos.h>
#include <repApuracaoResultadoVendas.h>
#include <repLucratividadeDocumentos.h>

void RegistrarTelasLucratividade(TMainFormController& Hub) {
    // The hub's own executor picks the analytic or the synthetic report by
    // the dialog's first cell.
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelLucratividadeVendas"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelLucratividadeVendas>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrLucratividadeVendasAnalitico"), &TqrLucratividadeVendasAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrLucratividadeVendasSintetico"), &TqrLucratividadeVendasSintetico::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelLucratividadePedidos"),
                          [](TAction&) { TfrmDlgParamRelLucratividadePedidos::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelApuracaoResultadoVendasPeriodo"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelApuracaoResultadoVendasPeriodo>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrApuracaoResultadoVendas"), &TqrApuracaoResultadoVendas::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissaoVendedorCorretorGerente"),
                          [](TAction&) { TfrmDlgParamRelComissaoVendedorCorretorGerente::Abrir(); });
}
