// Unit uDemonstrativosSetor: the statements of the stock reports by sector
// of the current company, over the stock each sector's journal gives for a
// period (sp_get_demonst_estoque_me): the statement by sector, the turnover
// and coverage, and the sectors whose stored stock differs from the journal;
// the filters taken from the sector dialog's parameter array, and the
// turnover figures.
//
// Every filter reaches the statement as a parameter, never as text.
#pragma once

#include "uRelVendas.h"

#include <QList>

#include <utility>

namespace uDemonstrativosSetor {

using uRelVendas::TConsulta;

// The dialog's array: 0 product code, 1 sector id, 2 group, 3 subgroup,
// 4 manufacturer, 5 brand id (Null: not used), 6 "AgruparPorClasse" or "".
struct TFiltrosSetor {
    QVariant Produto = {};
    QVariant Setor = {};
    QVariant Classe = {};
    QVariant SubClasse = {};
    QVariant Fabricante = {};
    QVariant Marca = {};
    bool AgruparPorClasse = false;

    static TFiltrosSetor DeParametros(const QVariant& Parametros);
    QVariantList Parametros() const;
};

// The sectors the dialog offers (id, name) by id: the company's, never the
// reserved 2 and 3, and those from 1000 up (the packing slips' twins) only
// ComRomaneios.
QList<std::pair<int, QString>> Setores(bool ComRomaneios);

// Per sector and product: opening, entries, exits, closing; by sector name
// and product, or by sector, group and product when grouping.
TConsulta EstoquePorSetor(TDateTime DataIni, TDateTime DataFin, const TFiltrosSetor& Filtros);
// Per product and sector with its group and subgroup, QTD_MED the average of
// opening and closing.
TConsulta GiroECobertura(TDateTime DataIni, TDateTime DataFin);
// Per sector and product: the journal's closing up to now against the
// sector's stored available, reserved and blocked stock, where they differ.
TConsulta DiferencasEstoque(const TFiltrosSetor& Filtros);

// The movements flagged as adjustments in the period, per product and
// moment: entries and exits (as positive quantities) at the movement's cost.
TConsulta AjustesEstoque(TDateTime DataIni, TDateTime DataFin, const TFiltrosSetor& Filtros);
// What the orders issued in the period keep reserved, per order and product
// at the product's cost, the largest value first.
TConsulta EstoqueParadoReservas(TDateTime DataIni, TDateTime DataFin);

// Outputs over the average stock, "#0.#"; "-" when either is nil.
QString TextoGiro(double Saidas, double Media);
// The period's calendar days over the turnover, "#0.#"; "-" as TextoGiro.
QString TextoCobertura(double Saidas, double Media, TDateTime DataIni, TDateTime DataFin);

}  // namespace uDemonstrativosSetor
