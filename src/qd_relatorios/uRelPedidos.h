// Unit uRelPedidos: the statements of the order listings of a period: the
// orders of the current company issued in the period, or invoiced by a
// regular sale note of the period, with the filters of the dialog's
// eight-element array bound as parameters.
//
// An order appears once, however many notes invoice it: the CF/NF column
// joins the numbers of its notes that are not cancelled, and its amounts are
// summed once.
#pragma once

#include "uRelVendas.h"

#include <QStringList>

namespace uRelPedidos {

struct TFiltrosPedidos {
    QVariant Cliente, Vendedor, Corretor;  // codes as typed
    QVariant Tipo;                         // "V", "P", "S"; Null: DAV and PV
    QStringList Status;                    // order-status codes; empty: all
    QVariant StatusFaturamento;            // 1 awaiting invoicing, 2 invoiced
    QVariant IndPresenca;
};

// The dialog's array: [0] customer, [1] seller, [2] type, [3] statuses,
// [4] invoicing status, [5] kind (0 synthetic, 1 analytic), [6] broker,
// [7] presence indicator.
TFiltrosPedidos LerFiltros(const QVariant& Filtros);

// One line per order; Sintetico: one line per day and order type with the
// number of orders and the sums.
uRelVendas::TConsulta ListagemPedidos(bool Faturados, TDateTime DataIni, TDateTime DataFin,
                                      const TFiltrosPedidos& Filtros, bool Sintetico);

// "DAV", "PV", "DAV-ORC", "OS" for the order types; another code as stored.
QString TextoTipoPedido(const QString& Tipo);

}  // namespace uRelPedidos
