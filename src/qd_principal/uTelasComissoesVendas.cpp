#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelComissaoPorFormasPgto.h>
#include <fmDlgParamRelComissoesPorPedidosAnalitico.h>
#include <fmDlgParamRelVendasPorVendedor.h>
#include <repComissaoFormasPgto.h>
#include <repComissoesPorPedidos.h>
#include <repVendasPorVendedor.h>

void RegistrarTelasComissoesVendas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissaoPorFormasPgto"),
                          [](TAction&) { TfrmDlgParamRelComissaoPorFormasPgto::Abrir(); });
    // Customer 4's commission runs through the plain period dialog.
    Hub.RegistrarRelatorio(QStringLiteral("TqrComissoesTremol"), &TqrComissoesTremol::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelComissoesPorPedidosAnalitico"),
                          [](TAction&) { TfrmDlgParamRelComissoesPorPedidosAnalitico::Abrir(); });
    // The hub's own executor picks the analytic or the synthetic report by the dialog's second cell.
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelVendasPorVendedor"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelVendasPorVendedor>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrVendasPorVendedorAnalitico"), &TqrVendasPorVendedorAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrVendasPorVendedorSintetico"), &TqrVendasPorVendedorSintetico::Executar);
}
