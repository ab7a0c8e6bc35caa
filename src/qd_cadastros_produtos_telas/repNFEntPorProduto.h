// Unit repNFEntPorProduto: "RESUMO DAS ENTRADAS P/ PRODUTO", the quantity
// each product entered by purchase notes of a period, valued at its current
// cost, with the grand total.
#pragma once

#include "uCondicoesNotas.h"

#include <repGenHeader.h>

#include <Currency.h>
#include <DateUtils.h>

#include <QVariant>

struct TPedidoRelatorio;

class TqrNFEntPorProduto : public TqrGenHeader {
public:
    TqrNFEntPorProduto();

    // Whole days; a Null bound leaves that side of the period open.
    QVariant DataIni, DataFin;
    // Extra conditions over the products (alias p, its group, supplier,
    // maker and brand as the product query names them) and the items (i),
    // with their bound values.
    TCondicoesNotas Criterios;

    // The report as the product query's summary shows it.
    static void Visualizar(const TCondicoesNotas& Criterios, const QVariant& Inicio, const QVariant& Fim);
    // The report as the report service launches it: its fields DataIni,
    // DataFin and Condicoes (conditions over p and i the program wrote,
    // never text typed by the user).
    static void VisualizarPedido(const TPedidoRelatorio& Pedido);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};
    TQRLabel* qrlPeriodo{};

private:
    Currency TotalLinha();
    Currency FGeral;
};
