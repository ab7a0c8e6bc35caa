// Unit repResumoCompras: the purchase summaries of a period by supplier,
// product group, state, region and manufacturer, on the purchase summary
// base. Their statements are the rules library's (uResumoCompras); each
// class's Imprimir is the executor the hub hands to the period dialog.
#pragma once

#include <repCustomResumoCompras.h>
#include <uResumoCompras.h>

class TqrResumoCompras : public TqrCustomResumoCompras {
public:
    explicit TqrResumoCompras(uResumoCompras::TAgrupamento Agrupamento);
    // Filtros is not used.
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;

    template <class T>
    static void ExecutarResumo(IPeriodoPtr Periodo, const QVariant& Filtros) {
        T relatorio;
        relatorio.Executar(std::move(Periodo), Filtros);
    }
};

template <uResumoCompras::TAgrupamento A>
class TqrResumoComprasPor : public TqrResumoCompras {
public:
    TqrResumoComprasPor() : TqrResumoCompras(A) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoComprasPor>(std::move(Periodo), Filtros);
    }
};

using TqrResumoComprasPorFornecedor = TqrResumoComprasPor<uResumoCompras::TAgrupamento::Fornecedor>;
using TqrResumoComprasPorClasse = TqrResumoComprasPor<uResumoCompras::TAgrupamento::Classe>;
using TqrResumoComprasPorUF = TqrResumoComprasPor<uResumoCompras::TAgrupamento::UF>;
using TqrResumoComprasPorRegiao = TqrResumoComprasPor<uResumoCompras::TAgrupamento::Regiao>;
using TqrResumoComprasPorFabricante = TqrResumoComprasPor<uResumoCompras::TAgrupamento::Fabricante>;
