#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelResumoPedidos.h>
#include <fmDlgParamRelResumoVendasPorProduto.h>
#include <repResumoCompras.h>
#include <repResumoContas.h>
#include <repResumoPedidos.h>
#include <repResumoVendas.h>

void RegistrarTelasResumosGerenciais(TMainFormController& Hub) {
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorFornecedor"), &TqrResumoComprasPorFornecedor::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorClasse"), &TqrResumoComprasPorClasse::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorUF"), &TqrResumoComprasPorUF::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorRegiao"), &TqrResumoComprasPorRegiao::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorFabricante"), &TqrResumoComprasPorFabricante::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorModeloDocFiscal"),
                           &TqrResumoVendasPorModeloDocFiscal::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorUF"), &TqrResumoVendasPorUF::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorFormaPgto"), &TqrResumoVendasPorFormaPgto::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorMarca"), &TqrResumoVendasPorMarca::Imprimir);
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelResumoVendasPorProduto"), [](const QVariant&) {
        return TForm::Create<TfrmDlgParamRelResumoVendasPorProduto>();
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoVendasPorProduto"), &TqrResumoVendasPorProduto::Imprimir);
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelResumoPedidos"),
                                  [](const QVariant&) { return TForm::Create<TfrmDlgParamRelResumoPedidos>(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPedidosPorVendedor"), &TqrResumoPedidosPorVendedor::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPedidosPorCorretor"), &TqrResumoPedidosPorCorretor::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPedidosPorStatus"), &TqrResumoPedidosPorStatus::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasPagarPorCategoria"),
                           &TqrResumoContasPagarPorCategoria::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasPagarPorSituacao"), &TqrResumoContasPagarPorSituacao::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasPagarPorTipoDoc"), &TqrResumoContasPagarPorTipoDoc::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasReceberPorSituacao"),
                           &TqrResumoContasReceberPorSituacao::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasReceberPorTipoDoc"),
                           &TqrResumoContasReceberPorTipoDoc::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoContasReceberPorCategoria"),
                           &TqrResumoContasReceberPorCategoria::Imprimir);
}
