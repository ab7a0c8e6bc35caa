// Unit repVendasPorVendedor: "VENDAS POR VENDEDOR (ANALÍTICO)", each sale
// document of the period with its order, payment form and terms, and
// "VENDAS POR VENDEDOR (SINTÉTICO)", per seller and day; both with the
// sellers chosen in the filter line and the totals per seller and overall.
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>
#include <uVendasPorVendedor.h>

class TqrCustomVendasPorVendedor : public TqrListagemVendas {
public:
    IPeriodoPtr Periodo;
    uVendasPorVendedor::TFiltros FiltrosVendedor;

protected:
    explicit TqrCustomVendasPorVendedor(bool Paisagem);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    template <class R>
    static void Exibir(const IPeriodoPtr& Periodo, const QVariant& Parametros);

    TQRLabel* qrlFiltros{};
};

class TqrVendasPorVendedorAnalitico : public TqrCustomVendasPorVendedor {
public:
    TqrVendasPorVendedorAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrVendasPorVendedorSintetico : public TqrCustomVendasPorVendedor {
public:
    TqrVendasPorVendedorSintetico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
