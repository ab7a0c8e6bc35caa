// Unit uListagensPisCofins: the statements of the listings of PIS and COFINS
// of the current company's output documents of a period (by line, by
// document, by day, series and model) and the filter line they print. The
// dialog's filters reach the statement as bound values, the CST list as one
// bound value per code.
//
// A line whose PIS CST is "04" or "06" counts zero PIS base, rate and value
// (the COFINS columns likewise by the COFINS CST); a line without CST keeps
// its values.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class TIBQuery;

enum class TLayoutPisCofins { Analitico, Sintetico, SinteticoResumido };

// The dialog's ten parameters: each filter Null (empty) when off; each
// comparison 0 for "Igual A", 1 for "Diferente De".
struct TFiltrosPisCofins {
    QVariant TipoNota;  // "01" to "09"
    QVariant Modelo;
    QVariant CFOP;
    QStringList CSTs;   // the two-character codes; empty: no CST filter
    QVariant NCM;
    int CompTipoNota = 0, CompModelo = 0, CompCFOP = 0, CompCST = 0, CompNCM = 0;

    // From the ten-element array [type, model, CFOP, CST list, NCM, and the
    // five comparisons]; missing elements read as Null and "Igual A".
    static TFiltrosPisCofins DosParametros(const QVariant& Parametros);
    QVariantList Parametros() const;
};

// "Filtros: " and the parts set, "; " between them:
// "Tipo de Nota (Igual à): Venda; Modelo (...): ...; CFOP (...): ...;
// NCM (...): ...; CST (...): 01,50". An unknown model raises the model
// book's validation error.
QString LinhaFiltrosPisCofins(const TFiltrosPisCofins& Filtros);
// "00" NFS, "01" NF1, "37" CF, "55" NFE, "59" CFE, "65" NFCE; others as stored.
QString SiglaModeloPisCofins(const QString& Modelo);

// Puts the layout's statement and its bound values into Query (closed).
// Columns: analytic acodproduto, areferencia, acodbarras, adescricao,
// class_fiscal, vr_liq, documento, serie, modelo, anomecliente,
// valor_contabil, dvenda, cfop, cst_pis, vr_base_pis, perc_pis, vr_pis,
// cst_cofins, vr_base_cofins, perc_cofins, vr_cofins, total; synthetic
// dvenda, documento, serie, modelo, anomecliente, valor_contabil and the
// five sums; the summary dvenda, serie, modelo, valor_contabil (of the
// lines) and the five sums.
void PrepararListagemPisCofins(TIBQuery& Query, TLayoutPisCofins Layout, const QVariant& DataIni,
                               const QVariant& DataFin, const TFiltrosPisCofins& Filtros);

// The output CSTs of the dialog's list (codes below "50" and "99"): code
// and description, by code.
QList<std::pair<QString, QString>> CstsSaidaPisCofins();
