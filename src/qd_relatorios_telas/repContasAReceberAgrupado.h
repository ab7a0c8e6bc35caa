// Unit repContasAReceberAgrupado: the receipts console's listings of its
// titles grouped by customer ("LISTAGEM DE TITULOS POR CLIENTE") or by the
// customer's seller ("LISTAGEM DE TÍTULOS POR VENDEDOR"), launched through the
// report service with the console's selection (a condition whose values are
// parameters) and order. Each group ends with its subtotal, the report with
// the totals of every amount column.
#pragma once

#include <repTitulos.h>

#include <Currency.h>

struct TPedidoRelatorio;

class TqrContasAReceberAgrupado : public TqrTitulos {
public:
    void Preparar(const TPedidoRelatorio& Pedido);

protected:
    explicit TqrContasAReceberAgrupado(bool PorVendedor);
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    struct TSubTotal {
        Currency Pago, Desconto, Multa, Juros, Nominal;
    };
    bool FPorVendedor;
    TSubTotal FGrupo;
};

class TqrContasAReceberPorCliente : public TqrContasAReceberAgrupado {
public:
    TqrContasAReceberPorCliente() : TqrContasAReceberAgrupado(false) {}
    static void Visualizar(const TPedidoRelatorio& Pedido);
};

class TqrContasAReceberPorVendedor : public TqrContasAReceberAgrupado {
public:
    TqrContasAReceberPorVendedor() : TqrContasAReceberAgrupado(true) {}
    static void Visualizar(const TPedidoRelatorio& Pedido);
};
