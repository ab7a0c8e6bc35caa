// Unit uRelVendas: the statements of the sales listings of a period (by
// product group and product, by seller and group, every line of a product),
// each with the parameters it names. Sales are the notes of type "01" (or
// of none, going out under a sale CFOP) of the current company, neither cancelled nor denied,
// with their regular lines; purchases, where a
// listing sets them beside the sales, the regular notes of type "02" by
// entry date.
//
// Every filter the dialogs take (group, product, seller, station) reaches
// the statement as a parameter, never as text.
#pragma once

#include <System.h>

#include <Currency.h>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace uRelVendas {

// The condition that a note (alias n), its type joined left under the alias
// Tipo, is a sale: of the sale type, or of no type at all, going out and
// under a sale CFOP (the older screens and imports left many a sale untyped,
// and many a note that sells nothing too).
QString CondicaoVenda(const QString& Tipo);
// The condition that a note (alias n) counts: regular, issued in time or
// late; never cancelled (in time or late), denied, nor still waiting on
// SEFAZ.
QString CondicaoStatusVenda();

// A statement and the values of the parameters it names.
struct TConsulta {
    QString SQL;
    QVariantMap Parametros;
};

struct TFiltrosVendas {
    QVariant Classe = {};    // product group code, Null for all
    QVariant Produto = {};   // product code
    QVariant Vendedor = {};  // seller code
    QVariant Estacao = {};   // station id
};

// Per group and product: quantity and value sold, the product's current
// cost of what was sold and the purchases of the same period (only of the
// products sold).
TConsulta VendasClasseProduto(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros);
// Per seller, group, product and unit price: quantity, value and the
// seller's commission at the group's rate.
TConsulta VendasVendedorClasse(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros);
// Every sale line, product by product; PorVendedor orders a product's lines
// by seller before date (customer profile 1).
TConsulta VendasPorProdutoAnalitico(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros,
                                    bool PorVendedor);

// The payments received on the regular sale notes, form 80 never counted.
// Analytic: every payment line by station and day in the order chosen (0
// document, 1 order, 2 payment form, 3 value). Synthetic: per station, day
// and form, then per form the whole period's total under the pseudo-station
// 1000000 "TOTAL GERAL" with no date (forms whose total is not positive
// left out), only of the models of notes and receipts.
TConsulta VendasPorFormaPgtoAnalitico(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao, int Ordem);
TConsulta VendasPorFormaPgtoSintetico(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao);
// The analytic period line's note on the order.
QString TextoOrdemFormaPgto(int Ordem);

// The description of product group Codigo; false when there is none.
bool LocalizarClasse(int Codigo, QString& Descricao);

// The gross margin of a sale over its cost, "100,00%" when the cost is nil.
QString TextoMargemBruta(::Currency Venda, ::Currency Custo);
// A note's model as the listings abbreviate it ("55" "NFe", "37" "CF" ...).
QString TextoModelo(const QString& Modelo);
// An order number with its kind's prefix ("DAV", "PV", "DAV-OS", "DAV-ORC")
// in ten digits; no order, no text.
QString TextoPedido(const QString& Tipo, const QVariant& Numero);

}  // namespace uRelVendas
