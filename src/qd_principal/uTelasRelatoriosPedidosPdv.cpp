#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelPedidos_Status.h>
#include <fmDlgParamRelVendasNoPeriodoPorEstacao.h>
#include <fmDlgParamRelVendasNoPeriodoPorFP.h>
#include <repResumoPedidos3.h>
#include <repStatusPDV.h>

void RegistrarTelasRelatoriosPedidosPdv(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelPedidos_Status"),
                          [](TAction&) { TfrmDlgParamRelPedidos_Status::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmResumoPedidos3"), [](TAction&) { TfrmResumoPedidos3::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasNoPeriodoPorEstacao"),
                          [](TAction&) { TfrmDlgParamRelVendasNoPeriodoPorEstacao::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasNoPeriodoPorFP"),
                          [](TAction&) { TfrmDlgParamRelVendasNoPeriodoPorFP::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao"),
                          [](TAction&) { TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TqrStatusPDV"), [](TAction&) { TqrStatusPDV::Visualizar(); });
}
