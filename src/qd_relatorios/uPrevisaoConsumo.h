// Unit uPrevisaoConsumo: the consumption forecast for the next period: per
// product, what the current company sold in a period (sales less sales
// returns, regular notes only), its daily average and the quantity to buy
// to cover the period again plus a safety margin, over the stock at hand.
//
// Every filter reaches the statement as a parameter, never as text.
#pragma once

#include "uRelVendas.h"

namespace uPrevisaoConsumo {

using uRelVendas::TConsulta;

// "Igual" (0) or "Diferente" (1), as the screen's comparators list them;
// "Diferente" also takes the products with nothing in the column.
enum TComparador { cpIgual = 0, cpDiferente = 1 };

struct TFiltroCodigo {
    qint64 Codigo = 0;  // zero or less: no filter
    TComparador Comparador = cpIgual;
};

struct TFiltrosPrevisao {
    QVariant DataIni = {};  // Null: no bound at that end
    QVariant DataFin = {};
    QString Descricao;  // the description starts with it; "%" inside makes it a pattern
    TFiltroCodigo Fabricante, Fornecedor, Classe, SubClasse;
    QString Marca;  // empty: any
    TComparador ComparadorMarca = cpIgual;
};

// Per product sold: code, reference, bar code, description, manufacturer,
// group, unit, stock, prices, subgroup, usual supplier, brand, the quantity
// sold ("SUM") and the observation (AOBSERVACAO), by description.
TConsulta Previsao(const TFiltrosPrevisao& Filtros);

// Sold / days (uDemonstrativosEstoque::DiasPeriodo), half up at two places; no days, no average.
double QtdeMedia(double Vendido, int Dias);
// Sold plus Margem days of the average, less the stock, half up at two
// places; never below zero.
double QtdeSugerida(double Vendido, double Media, int Margem, double Estoque);
// The observation on one line: its first CR, then its first LF, each a blank.
QString ObservacaoNumaLinha(QString Observacao);

}  // namespace uPrevisaoConsumo
