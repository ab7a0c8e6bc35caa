// Unit repContasAReceberAgrupado: the receipts console's listings of its
// titles grouped by customer ("LISTAGEM DE TITULOS POR CLIENTE") or by the
// customer's seller ("LISTAGEM DE TÍTULOS POR VENDEDOR"), launched through the
// report service with the console's selection (a condition whose values are
// parameters) and order. The columns are those of the receivables listing;
// each group ends with its subtotal of the stored amounts and what they add
// up to, the report with the totals of every amount column.
#pragma once

#include <repContasAReceber.h>

#include <Currency.h>

struct TPedidoRelatorio;

class TqrContasAReceberAgrupado : public TqrContasAReceber {
public:
    void Preparar(const TPedidoRelatorio& Pedido);

protected:
    explicit TqrContasAReceberAgrupado(bool PorVendedor);
    void SomarLinha() override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    struct TSubTotal {
        Currency Pago, Desconto, Multa, Juros, Nominal;
        // What the titles add up to: nominal with interest and fine, less the discount.
        Currency Ajustado() const { return Nominal + Juros + Multa - Desconto; }
    };
    TSubTotal FGeral;  // over the whole report

private:
    bool FPorVendedor;
    TSubTotal FGrupo;
};

class TqrContasAReceberPorCliente : public TqrContasAReceberAgrupado {
public:
    TqrContasAReceberPorCliente();
    static void Visualizar(const TPedidoRelatorio& Pedido);
};

class TqrContasAReceberPorVendedor : public TqrContasAReceberAgrupado {
public:
    TqrContasAReceberPorVendedor() : TqrContasAReceberAgrupado(true) {}
    static void Visualizar(const TPedidoRelatorio& Pedido);
};
