// Unit uComissoesPorPedidos: seller by seller, the sale notes of the period
// that invoiced sales orders, each worth the seller's own commission
// percentage, and the returned lines of the period whose reason reverses
// commission, each worth the commission lost. Only sellers with a
// percentage above zero are listed.
#pragma once

#include "uRelVendas.h"

#include <QStringList>

class TIBTransaction;

namespace uComissoesPorPedidos {

using uRelVendas::TConsulta;

// The dialog's array: [0] the checked order types, each quoted and joined by
// "," ("'V','P'"), [1] seller code or Null, [2] its name, [3] show the
// returns' details.
struct TFiltros {
    QStringList Tipos;  // "V", "P", "S", "R"; empty: every type
    QVariant Vendedor;
    QString NomeVendedor;
    bool Detalhes = false;
};
TFiltros LerFiltros(const QVariant& Parametros);

// Fills the returns of the period (every returned line of a note that
// invoiced an order of the current company) in Transacao, which the main
// statement must then read in.
void PreencherDevolucoes(TIBTransaction& Transacao, TDateTime DataIni, TDateTime DataFin);

// ordem ('1' emissions, '2' returns), situacao ('E', 'D'), id, vendedor_id,
// nome_vendedor, dt_pedido, dt_faturamento, ncomissao, desc_tipo, numero,
// desc_status, cod_cliente, nome_cliente, desc_faturado, item_id, num_dev,
// dh_dev, vr_doc, vr_comis_emit, vr_dev, vr_comis_dev; each commission in
// cents. The chosen types restrict both halves.
TConsulta Pedidos(TDateTime DataIni, TDateTime DataFin, const TFiltros& Filtros);

// "; Vendedor: 001-NAME" when a seller is chosen, then "; Tipo: Todos" or
// the chosen types named.
QString TextoFiltros(const TFiltros& Filtros);

}  // namespace uComissoesPorPedidos
