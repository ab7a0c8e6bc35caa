// Unit repResumoPedidos: the order summaries of a period by seller, by broker
// and by status, on the summary page. Their statements are the rules
// library's (uResumoPedidos); each class's Imprimir is the executor the hub
// hands to its dialog: the order-summary dialog for the seller and broker,
// the period dialog for the status.
#pragma once

#include <repCustomResumo.h>
#include <uResumoPedidos.h>

class TqrResumoPedidos : public TqrCustomResumo {
public:
    explicit TqrResumoPedidos(uResumoPedidos::TAgrupamento Agrupamento);

    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    // Filtros: [type, statuses, invoicing] of the order-summary dialog; the
    // status summary takes none.
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;
    const uResumoPedidos::TFiltros& Filtros() const { return FFiltros; }

    template <class T>
    static void ExecutarResumo(IPeriodoPtr Periodo, const QVariant& Filtros) {
        T relatorio;
        relatorio.Executar(std::move(Periodo), Filtros);
    }

protected:
    void AtribuirParametros(TParams& Params) override;

private:
    uResumoPedidos::TAgrupamento FAgrupamento;
    uResumoPedidos::TFiltros FFiltros;
};

template <uResumoPedidos::TAgrupamento A>
class TqrResumoPedidosPor : public TqrResumoPedidos {
public:
    TqrResumoPedidosPor() : TqrResumoPedidos(A) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoPedidosPor>(std::move(Periodo), Filtros);
    }
};

using TqrResumoPedidosPorVendedor = TqrResumoPedidosPor<uResumoPedidos::TAgrupamento::Vendedor>;
using TqrResumoPedidosPorCorretor = TqrResumoPedidosPor<uResumoPedidos::TAgrupamento::Corretor>;
using TqrResumoPedidosPorStatus = TqrResumoPedidosPor<uResumoPedidos::TAgrupamento::Status>;
