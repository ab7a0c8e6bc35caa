#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelEntregas.h>
#include <fmDlgParamRelEntregasPorPedidos.h>
#include <fmDlgParamRelReserPorPedidoVenda.h>
#include <fmDlgParamRelVendasProdutosPorCliente.h>
#include <repEntregasReservas.h>

void RegistrarTelasReservasEntregas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasProdutosPorCliente"),
                          [](TAction&) { TfrmDlgParamRelVendasProdutosPorCliente::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelReserPorPedidoVenda"),
                          [](TAction&) { TfrmDlgParamRelReserPorPedidoVenda::Abrir(); });
    // The hub's own executors pick the listing by the dialog's grouping, and
    // hand the deliveries by orders their array unchanged.
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelEntregas"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelEntregas>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemEntregasPorData"), &TqrListagemEntregasPorData::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemEntregasPorEntregador"),
                           &TqrListagemEntregasPorEntregador::Executar);
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelEntregasPorPedidos"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelEntregasPorPedidos>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrEntregasPorPedidos"), &TqrEntregasPorPedidos::Executar);
}
