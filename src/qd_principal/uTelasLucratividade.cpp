#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelLucratividadeDocumentos.h>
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
}
