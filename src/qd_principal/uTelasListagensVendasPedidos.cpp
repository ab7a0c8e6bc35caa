#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelResumoPedidos1.h>
#include <repListagemVendasCanceladas.h>
#include <repResumoAnaliticoVendas.h>

void RegistrarTelasListagensVendasPedidos(TMainFormController& Hub) {
    // Opened by the sales result statement's dialog under the action's caption.
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoAnaliticoVendas"), &TqrResumoAnaliticoVendas::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemVendasCanceladas"), &TqrListagemVendasCanceladas::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelResumoPedidos1"),
                          [](TAction&) { TfrmDlgParamRelResumoPedidos1::Abrir(); });
}
