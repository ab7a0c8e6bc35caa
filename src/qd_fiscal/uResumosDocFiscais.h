// Unit uResumosDocFiscais: the statements of the summaries of the fiscal
// documents of a period (by CFOP, by CFOP and state, by state and by note
// type) for the current company, every value bound. The reports print what
// these select; the tests compare them with plain queries.
//
// Regular documents are those of status Regular or Regular extemporaneous,
// of a model above "00" (no packing lists) and below "78" (no fiscal-printer
// summaries), and of a kind other than "R". A note without a kind is a
// regular note: it is counted, not dropped by the comparison with Null.
// Notes carry their CFOP without the dot and the CFOP register with it, so
// the description is found by the register's code without the dot (one row
// of the register per CFOP, even where it holds both forms).
#pragma once

#include <SysUtils.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace uResumosDocFiscais {

struct TConsulta {
    QString Sql;
    QVariantMap Parametros;  // QDateTime for dates, QString otherwise
};

// One row per CFOP and tax ("ICMS" before "IPI"): tipo, desc_operacao (by
// the CFOP's first digit), cfop, desc_cfop, tp_imp, vr_contabil, vr_base,
// vr_imposto, vr_base_isentas, vr_base_outras, vr_icms_st; the IPI rows carry
// no accounting value, exempt, other or ST. By CFOP, then tax.
TConsulta PorCFOP(TDateTime Inicio, TDateTime Fim);

// From the document lines of status "E": cfop, tipo, descricao_cfop, auf,
// npercicms, vr_contabil (net value, IPI, freight, insurance and expenses),
// vr_base_icms_normal, vr_icms_normal, vr_base_isentas, vr_base_outras; by
// CFOP, type, state and rate.
TConsulta PorCFOPUF(TDateTime Inicio, TDateTime Fim);

// auf, anomeuf, tipo and the five ICMS amounts; every state of the period
// has an entry ("E") and an exit ("S") row, and two rows without state always
// exist, so the summary is never empty.
TConsulta PorUF(TDateTime Inicio, TDateTime Fim);

// By note type: every document of status Regular or Regular extemporaneous
// (none cancelled, late or at SEFAZ, denied or awaiting authorisation), of
// any model: the grand total (one value) and the rows (codigo, descricao,
// quant, valor), largest value first; descricao holds the code,
// DescricaoTipoNota names it. The notes without a type make a row of their
// own, of no code.
TConsulta TotalPorTipo(TDateTime Inicio, TDateTime Fim);
TConsulta LinhasPorTipo(TDateTime Inicio, TDateTime Fim);

// PIS and COFINS of the regular documents' lines of status "E", entries and
// exits together: cst (the PIS CST), aliq_pis, aliq_cofins and the sums
// vr_base_pis, vr_pis, vr_base_cofins, vr_cofins; by CST and rates.
TConsulta PisCofinsPorCST(TDateTime Inicio, TDateTime Fim);

// The document lines of the period by ICMS CST, CFOP, rate and situation
// code (and by entry or exit day first when PorData), of one direction.
struct TFiltrosCSTCFOP {
    bool PorData = false;
    QString Modelo;   // empty: every model from "01" to "77"
    QVariant CFOP;    // the text as typed; Null: every CFOP
    QString Direcao;  // "E" entries (by entry date), "S" exits (by issue date)
};
// [data,] cst, cfop, aliq_icms, cod_sit and the sums vr_contabil,
// vr_base_icms, vr_icms, vr_base_icms_st, vr_base_outras_icms,
// vr_base_isentas_icms, vr_base_nao_trib_icms, vr_ipi. Only notes of status
// Regular or Regular extemporaneous, and lines not cancelled; a line's
// missing amount counts as zero instead of dropping the line's value, and a
// note entered without a type counts (its type only marks a special
// regime's note).
TConsulta DocFiscPorCSTCFOP(TDateTime Inicio, TDateTime Fim, const TFiltrosCSTCFOP& F);
// The situation codes' legend under the report.
QStringList LegendaSituacoes();

// The first character as stored, the rest in lower case ("VENDA DE X" gives
// "Venda de x").
QString PrimeiraComoEsta(const QString& Texto);
// The note type's name in the code book.
QString DescricaoTipoNota(const QString& Codigo);
// "Entradas" for "E", "Saídas" for anything else.
QString TextoTipo(const QString& Tipo);

}  // namespace uResumosDocFiscais
