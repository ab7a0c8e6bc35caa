// Unit uRelComprasVendas: the statements of the listings that set sales
// beside their suppliers, customers and purchases: sales by supplier and by
// manufacturer, sales by customer (synthetic and analytic), the monthly
// comparison of sales and purchases, purchases by supplier, and the active
// customers who have not bought for a number of days.
//
// Every statement reads only the current company's notes and customers;
// every filter a dialog takes reaches it as a parameter, never as text.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>

#include <QStringList>

namespace uRelComprasVendas {

using uRelVendas::TConsulta;

// Sales of the period per supplier (or manufacturer) and product.
struct TFiltrosParticipante {
    QVariant Produto = {};       // product code, Null for all
    QVariant Participante = {};  // supplier or manufacturer code
    int Ordem = 1;               // 0 quantity, 1 value, both descending; other: none
};
TConsulta VendasPorFornecedor(TDateTime DataIni, TDateTime DataFin, const TFiltrosParticipante& Filtros,
                              bool Fabricante);

// Sales of the period per customer: one line each with count, smallest,
// largest, average and total; or every sale with its order and terms.
TConsulta VendasPorClienteSintetico(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente);
TConsulta VendasPorClienteAnalitico(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente);

// Month by month: sales, sales returns and net sales; purchases, purchase
// returns and net purchases. The kinds ("R", "N", "C") restrict sales and
// their returns, purchases and theirs; an empty list restricts nothing.
TConsulta ComparativoVendasCompras(TDateTime DataIni, TDateTime DataFin, const QStringList& EspeciesVenda,
                                   const QStringList& EspeciesCompra);
// The ratio of net sales to net purchases as printed, "x/0" with no purchases;
// the quotient of the exact amounts, rounded once.
QString TextoRazao(Currency Vendas, Currency Compras);

// Every purchased item of the period, its unit cost in stock units broken
// into its parts, ordered by supplier, product and note.
struct TFiltrosCompras {
    QVariant Produto = {};
    QVariant Fornecedor = {};
    int OrdemNF = 0;     // 0 document, 1 date
    int OrdemItens = 0;  // 0 code, 1 description
    int OrdemForn = 0;   // 0 code, otherwise name
};
TConsulta ComprasPorFornecedor(TDateTime DataIni, TDateTime DataFin, const TFiltrosCompras& Filtros);

// The active customers whose last sale is on or before the day Dias days
// before Hoje: a sale at any hour of that day counts as that day's.
struct TFiltrosClientesSemCompra {
    int Dias = 30;
    int Ordem = 2;    // 0 code, 1 name, 2 last sale (then name)
    int Sentido = 0;  // 0 ascending, 1 descending
    bool IncluirNuncaComprou = true;
};
TConsulta ClientesSemCompra(TDateTime Hoje, const TFiltrosClientesSemCompra& Filtros);
// Days from the last sale to Hoje, both without time.
QString TextoDiasSemCompra(TDateTime Hoje, TDateTime UltimaVenda);

// The name of supplier (Tipo "F") or manufacturer ("B") Codigo; false when
// the registry has no such code of that type.
bool LocalizarParticipante(int Codigo, const QString& Tipo, QString& Nome);
// The name of the current company's customer Codigo; false when unknown.
bool LocalizarCliente(int Codigo, QString& Nome);

}  // namespace uRelComprasVendas
