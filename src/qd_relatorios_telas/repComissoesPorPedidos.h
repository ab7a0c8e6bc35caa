// Unit repComissoesPorPedidos: "COMISSÃO POR PEDIDO NO PERÍODO - ANALÍTICO":
// per seller, the invoiced orders with the commission earned (A, B) and the
// returns that take it back (C, D, in red), the net value and the net
// commission per seller and overall.
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>
#include <uComissoesPorPedidos.h>

class TqrComissoesPorPedidosAnalitico : public TqrListagemVendas {
public:
    TqrComissoesPorPedidosAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    IPeriodoPtr Periodo;
    uComissoesPorPedidos::TFiltros FiltrosPedidos;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    // A, B, C, D: emitted value and commission, returned value and commission.
    struct TTotais {
        ::Currency A, B, C, D;
    } FVendedor, FGeral;
    bool Devolucao();
    void Totalizadores(TQRBand& Banda, const QString& Titulo, const TTotais& T);
};
