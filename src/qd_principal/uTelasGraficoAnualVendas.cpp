#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgParamRelResumoPedidosPorCorretorAnual.h>
#include <fmGraficoVendas.h>

void RegistrarTelasGraficoAnualVendas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmGraficoVendas"),
                          [](TAction&) { TForm::Create<TfrmGraficoVendas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelResumoPedidosPorCorretorAnual"),
                          [](TAction&) { TfrmDlgParamRelResumoPedidosPorCorretorAnual::Abrir(); });
}
