/*
 * Builds the statement that lists fiscal printers with their Z reductions of a period, and turns
 * printer ids, model codes and dates into display text. LerParametros fills only the layout choice
 * and the printer; the period comes separately, through DataIni and DataFin, and must be set
 * before PrepararMovimentoECF runs. That routine leaves the query closed with its values bound, so
 * opening it is the caller's step.
 */
#include "uMovimentoECF.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>

void TFiltrosMovimentoECF::LerParametros(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    // A missing or Null first element leaves Analitico as it was, while Ecf is overwritten on
    // every call, with Null when the array has fewer than two elements.
    if (!p.isEmpty() && !p[0].isNull()) Analitico = p[0].toBool();
    Ecf = p.size() > 1 ? p[1] : QVariant();
}

void PrepararMovimentoECF(TIBQuery& Query, const TFiltrosMovimentoECF& F) {
    QString sql = QStringLiteral(
        "select e.id ecf_id, e.modelo, e.marca, e.num_serie, e.num_seq,\n"
        "  z.id rz_id, z.dt_mov, z.cont_ordem_op, z.cont_reducao_z, z.cont_reinicio_op, z.dt_rz,\n"
        "  z.cont_ordem_op_ini, z.cont_ordem_op_fin, z.vr_venda_bruta_dia, z.vr_gt, z.vr_cancelamentos_icms,\n"
        "  z.vr_descontos_icms, z.vr_isentas_icms, z.vr_subst_trib_icms");
    if (F.Analitico)
        sql += QStringLiteral(
            ",\n  n.id nota_id, n.documento, n.dvenda, n.modelo modelo_doc, n.astatus, n.valor_contabil,\n"
            "  n.base_icms_normal, n.vr_icms_normal, n.base_isentas, n.base_nao_trib_icms, n.base_outras,\n"
            "  n.ccf, n.gnf, n.grg, n.cdc");
    // The period belongs to the join condition: moved to the where clause, it would drop a printer
    // without a reduction between the dates.
    sql += QStringLiteral(
        "\nfrom ecf e\n"
        "  left join ecf_rz z on (z.ecf_id = e.id and z.dt_mov between :dt_ini and :dt_fin)\n");
    if (F.Analitico) sql += QStringLiteral("  left join notas n on (n.rz_id = z.id)\n");
    if (!F.Ecf.isNull()) sql += QStringLiteral("where e.id = :ecf_id\n");
    // Ordering by z.id ahead of the document number keeps one reduction's documents together when
    // a printer has two reductions on the same date.
    sql += F.Analitico ? QStringLiteral("order by e.id, z.dt_mov, z.id, n.documento")
                       : QStringLiteral("order by e.id, z.dt_mov, z.id");
    Query.Close();
    Query.SQL().SetText(sql);
    Query.ParamByName(QStringLiteral("dt_ini")).SetAsDate(StartOfTheDay(VarToDateTime(F.DataIni)));
    Query.ParamByName(QStringLiteral("dt_fin")).SetAsDate(StartOfTheDay(VarToDateTime(F.DataFin)));
    // The parameter exists only under the test that added the where clause, so the two tests must
    // change together.
    if (!F.Ecf.isNull()) Query.ParamByName(QStringLiteral("ecf_id")).SetAsInteger(F.Ecf.toInt());
}

QString SqlListaECFs() {
    return QStringLiteral("select e.id, (e.marca ||' '|| e.modelo ||' No. Serie: '|| e.num_serie) nome_ecf from ecf e "
                          "order by e.id");
}

QString NomeECFMovimento(const QVariant& Ecf) {
    if (Ecf.isNull()) return QStringLiteral("(Todos)");
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select (e.marca ||' '|| e.modelo ||' No. Serie: '|| e.num_serie) nome_ecf "
                                       "from ecf e where e.id = :ecf_id"));
    q->ParamByName(QStringLiteral("ecf_id")).SetAsInteger(Ecf.toInt());
    q->Open();
    return q->Eof() ? QString::fromUtf8("Não localizado.") : q->GetFieldValue(QStringLiteral("NOME_ECF")).toString().trimmed();
}

QString EspecieDocumentoECF(const QString& Modelo) {
    const QString m = Modelo.trimmed();
    if (m == u"37") return QStringLiteral("CF");
    if (m == u"78" || m == u"79" || m == u"81") return QStringLiteral("CN");
    if (m == u"80") return QStringLiteral("CC");
    if (m == u"82") return QStringLiteral("NC");
    if (m == u"83") return QStringLiteral("RG");
    return m;
}

QString TextoDataECF(const QVariant& Data, const QString& Mascara) {
    if (Data.isNull()) return QStringLiteral("--/--/----");
    const TDateTime d = VarToDateTime(Data);
    // Day zero counts as empty whatever its time: 0.75, which is 18:00 on 30/12/1899, also gives
    // the dashes.
    if (Trunc(d) == 0) return QStringLiteral("--/--/----");
    return FormatDateTime(Mascara, d);
}
