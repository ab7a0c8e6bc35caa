// Unit repResumoComprasPorSubClasse: "RESUMO DE COMPRAS NO PERIODO POR
// SUBGRUPO DE PRODUTO": the lines of the current company's purchase
// notes of the period per product subgroup: how many lines and their value.
#pragma once

#include "repCustomResumoCompras.h"

class TqrResumoComprasPorSubClasse : public TqrCustomResumoCompras {
public:
    TqrResumoComprasPorSubClasse();
    // The hub's executor of the period dialog; Filtros is not used.
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);

protected:
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;
};
