// Unit uDemonstrativosEstoque: the statements of the stock and sales
// demonstratives of a period (costs, exits at sale price, the simplified
// sales statement with its purchase suggestion), their filters taken from
// the dialogs' parameter array, and the figures the reports work out per row.
//
// Every filter reaches the statement as a parameter, never as text, and
// every product is read with the company it belongs to.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>

#include <QStringList>

namespace uDemonstrativosEstoque {

using uRelVendas::TConsulta;

// The dialogs' array: 0 manufacturer code, 1 product group code, 2 brand,
// 3 safety margin in days; a Null element is a filter not used.
struct TFiltrosDemonstrativo {
    QVariant Fabricante = {};
    QVariant Classe = {};
    QVariant Marca = {};
    QVariant Margem = {};

    static TFiltrosDemonstrativo DeParametros(const QVariant& Parametros);
    QVariantList Parametros() const;
};

// What the period line adds after the dates: the margin (only ComMargem),
// then "; Classe: 00012-NAME", "; Fabricante: 00020-NAME", "; Marca: X".
// A code with no name in its registry leaves the name empty.
QString TextoFiltros(const TFiltrosDemonstrativo& Filtros, bool ComMargem);

// Per product of the current company: the stock statement of the period with
// its group, reference, brand and manufacturer, by group and description.
TConsulta DemonstrativoCustos(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros);
// The cost statement as the exportable grid shows it: with the product's bar
// code and cost price, by description alone.
TConsulta DemonstrativoCustosExportavel(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros);
// The same statement with the exits and the final balance at sale price
// (CVALOR, TVALOR) and the product's margin.
TConsulta DemonstrativoVendas(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros);
// The company's whole exits at sale price and in quantity (VENDA_TOTAL,
// QTDE_TOTAL), with no filter: the shares are shares of the whole company.
TConsulta TotaisSaidas(TDateTime DataIni, TDateTime DataFin);
// Per product sold: the quantity sold in the period (sales less sales
// returns, regular notes of the current company) beside its stock.
TConsulta VendasSimplificado(TDateTime DataIni, TDateTime DataFin, const TFiltrosDemonstrativo& Filtros);

// The period's calendar days, both ends counted.
int DiasPeriodo(TDateTime DataIni, TDateTime DataFin);
double MediaDiaria(double Vendido, int Dias);
// What to buy to cover the sales of the period plus Margem days of the daily
// average over the stock at hand; never below zero.
double SugestaoCompra(double Vendido, double Estoque, int Margem, int Dias);
// Valor as a percentage of Total with two decimals; "-" for a nil total.
QString TextoParticipacao(double Valor, double Total);
// The same of two amounts, the quotient of the exact amounts rounded once.
QString TextoParticipacao(Currency Valor, Currency Total);
// A cell whose text is a nil figure ("0", "0,00") prints "-".
QString TextoCelula(const QString& Texto);

// The brands the products use, trimmed and in order.
QStringList Marcas();

}  // namespace uDemonstrativosEstoque
