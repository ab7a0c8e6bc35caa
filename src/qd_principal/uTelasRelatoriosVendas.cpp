#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelComprasVendas.h>
#include <fmDlgParamRelPedidosPeriodo.h>
#include <fmDlgParamRelVendas.h>
#include <fmDlgParamRelVendasNoPeriodoPorProduto.h>
#include <fmDlgParamRelVendasPorFormaPgto.h>
#include <repListagemPedidos.h>

void RegistrarTelasRelatoriosVendas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendas"), [](TAction&) { TfrmDlgParamRelVendas::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasNoPeriodoPorProduto"),
                          [](TAction&) { TfrmDlgParamRelVendasNoPeriodoPorProduto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasPorFormaPgto"),
                          [](TAction&) { TfrmDlgParamRelVendasPorFormaPgto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasPorFornecedor"),
                          [](TAction&) { TfrmDlgParamRelVendasPorFornecedor::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelVendasPorCliente"),
                          [](TAction&) { TfrmDlgParamRelVendasPorCliente::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelCompVendasXCompras"),
                          [](TAction&) { TfrmDlgParamRelCompVendasXCompras::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComprasPorFornecedor"),
                          [](TAction&) { TfrmDlgParamRelComprasPorFornecedor::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelClienteNaoCompraNDias"),
                          [](TAction&) { TfrmDlgParamRelClienteNaoCompraNDias::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelPedidosPeriodo"), [](const QVariant& StatusFat) {
        return TForm::Create<TfrmDlgParamRelPedidosPeriodo>(nullptr, StatusFat);
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemPedidosEmitidosPeriodo"),
                           &TqrListagemPedidosEmitidosPeriodo::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemPedidosFaturadosPeriodo"),
                           &TqrListagemPedidosFaturadosPeriodo::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemPedidosEmitidosPeriodoSintetico"),
                           &TqrListagemPedidosEmitidosPeriodoSintetico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemPedidosFaturadosPeriodoSintetico"),
                           &TqrListagemPedidosFaturadosPeriodoSintetico::Executar);
}
