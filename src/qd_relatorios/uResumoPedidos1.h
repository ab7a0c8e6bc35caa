// Unit uResumoPedidos1: "RELATÓRIO DE PEDIDOS - LISTAGEM": the DAV and
// pre-sale orders of the current company issued in a period, optionally of
// one customer, in the order chosen, and the three totals the listing sums:
// open, paid and cancelled, each of the order's value less its surcharge.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>

namespace uResumoPedidos1 {

// The dialog's array: [0] customer code (Null: all), [1] kind (0 analytic,
// 1 synthetic), [2] order (0 number, 1 customer name, 2 issue date,
// 3 status).
struct TParametros {
    QVariant Cliente, Tipo, Ordem;
};
TParametros LerParametros(const QVariant& Parametros);

// From the start of DataIni's day to the end of DataFin's.
uRelVendas::TConsulta Consulta(TDateTime DataIni, TDateTime DataFin, const TParametros& P);

// "Período de <start> à <end>", then "; Ordenado por: ..." and
// "; Tipo de Relatório: ..." for the elements that are set.
QString TextoPeriodo(TDateTime DataIni, TDateTime DataFin, const TParametros& P);

// The status as the listing abbreviates it; an unknown code as it stands.
QString TextoStatus(const QString& Status);

struct TTotais {
    ::Currency Aberto, Pago, Cancelado;
    // Adds Valor less Acrescimo to the total the status belongs to; a
    // status of none of them counts nowhere.
    void Somar(const QString& Status, ::Currency Valor, ::Currency Acrescimo);
};

}  // namespace uResumoPedidos1
