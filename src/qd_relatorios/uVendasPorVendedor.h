// Unit uVendasPorVendedor: the regular sale documents of a period seller by
// seller: analytic (each document with its order, payment form and terms)
// or synthetic (per seller and day: count, smallest, largest, average and
// total), worth the accounting value with or without IPI and ICMS ST.
#pragma once

#include "uRelVendas.h"

#include <QStringList>

namespace uVendasPorVendedor {

using uRelVendas::TConsulta;

// The dialog's array: [0] seller codes (Null: every seller, those without
// one included), [1] 0 synthetic, 1 analytic, [2] IPI and ICMS ST included.
struct TFiltros {
    QStringList Vendedores;
    int Tipo = 0;
    bool IncluirImpostos = false;
};
TFiltros LerFiltros(const QVariant& Parametros);

// "001-NAME,002-NAME" of the chosen sellers; empty with none chosen.
QString DescreverVendedores(const TFiltros& Filtros);

// cod_vend, nome_vend, dvenda, documento, acodcliente, anomecliente, serie,
// modelo, tipo_ped, numero, vr_venda, forma_pgto, prazo (the days from the
// order to each instalment joined by "/", or "A VISTA"), one row per
// document.
TConsulta Analitico(TDateTime DataIni, TDateTime DataFin, const TFiltros& Filtros);
// acodvendedor, anome, dvenda, qtde_reg, menor, maior, media, valor_total.
TConsulta Sintetico(TDateTime DataIni, TDateTime DataFin, const TFiltros& Filtros);

}  // namespace uVendasPorVendedor
