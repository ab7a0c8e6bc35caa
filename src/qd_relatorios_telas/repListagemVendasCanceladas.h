// Unit repListagemVendasCanceladas: "VENDAS CANCELADAS NO PERÍODO", the
// cancelled sale notes of a period by day, each with its reason, with the
// day's and the period's totals.
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>

class TqrListagemVendasCanceladas : public TqrListagemVendas {
public:
    TqrListagemVendasCanceladas();

    // Parametros is not read.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
