// Unit uMovimentoECF: the fiscal printers (ECF) with their Z reductions of
// a period and, in the analytic form, the documents recorded under each
// reduction, read as one statement: a printer's row comes out even without
// a reduction in the period, a reduction's row even without documents.
#pragma once

#include <QString>
#include <QVariant>

class TIBQuery;

struct TFiltrosMovimentoECF {
    QVariant DataIni, DataFin;  // the movement dates, whole days
    bool Analitico = true;
    QVariant Ecf;               // the printer's id; Null: every printer

    // From [analytic (bool) or Null, printer id or Null].
    void LerParametros(const QVariant& Parametros);
};

// Columns: ecf_id, modelo, marca, num_serie, num_seq; the reduction's
// rz_id (Null without one), dt_mov, cont_ordem_op, cont_reducao_z,
// cont_reinicio_op, dt_rz, cont_ordem_op_ini, cont_ordem_op_fin,
// vr_venda_bruta_dia, vr_gt, vr_cancelamentos_icms, vr_descontos_icms,
// vr_isentas_icms, vr_subst_trib_icms; in the analytic form the document's
// nota_id (Null without one), documento, dvenda, modelo_doc, astatus,
// valor_contabil, base_icms_normal, vr_icms_normal, base_isentas,
// base_nao_trib_icms, base_outras, ccf, gnf, grg, cdc. By printer, movement
// date, reduction and document number.
void PrepararMovimentoECF(TIBQuery& Query, const TFiltrosMovimentoECF& Filtros);

// "(Todos)" without a printer, else "<brand> <model> No. Serie: <serial>", or
// "Não localizado." for an id no printer has.
QString NomeECFMovimento(const QVariant& Ecf);
// The printer list of the dialog: id and nome_ecf, by id.
QString SqlListaECFs();
// The document's kind: "37" CF; "78", "79", "81" CN; "80" CC; "82" NC;
// "83" RG; others as stored.
QString EspecieDocumentoECF(const QString& Modelo);
// A date the printer left empty (30/12/1899) prints "--/--/----".
QString TextoDataECF(const QVariant& Data, const QString& Mascara);
