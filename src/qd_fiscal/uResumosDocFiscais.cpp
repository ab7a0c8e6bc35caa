#include "uResumosDocFiscais.h"

#include <DateUtils.h>
#include <dmEmpresas.h>
#include <uVarConst.h>

#include <QDateTime>

namespace uResumosDocFiscais_impl {

using uResumosDocFiscais::TConsulta;

TConsulta Periodo(TDateTime Inicio, TDateTime Fim) {
    TConsulta c;
    c.Parametros.insert(QStringLiteral("dt_ini"), ToQDateTime(StartOfTheDay(Inicio)));
    c.Parametros.insert(QStringLiteral("dt_fin"), ToQDateTime(EndOfTheDay(Fim)));
    c.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
    return c;
}

// The regular documents of the period (see the header), with their status
// codes bound.
TConsulta Regulares(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Periodo(Inicio, Fim);
    c.Parametros.insert(QStringLiteral("st_regular"), TStatusDocFiscal::Regular());
    c.Parametros.insert(QStringLiteral("st_extemporaneo"), TStatusDocFiscal::RegularExtemporaneo());
    return c;
}

const char* const OndeRegulares =
    "  where n.acodempresa = :empresa\n"
    "    and n.dvenda between :dt_ini and :dt_fin\n"
    "    and n.modelo > '00' and n.modelo < '78'\n"
    "    and n.especie is distinct from 'R'\n"
    "    and n.astatus in (:st_regular, :st_extemporaneo)\n";

// The register may hold a CFOP twice ("1202" and "1.202"): one of its rows
// names it, or the document would count once per row.
const char* const JuncaoCFOP =
    "left join operacoes o on (o.acodnatope = (select min(x.acodnatope) from operacoes x where x.cfop = "
    "replace(%1.cfop, '.', '')))";

// The summary by type counts the documents that stand: a cancelled one,
// late or at SEFAZ, a denied one and one still awaiting its authorisation
// are no document of the period. A note entered without a type is one all
// the same, on a line of its own.
const char* const OndeValidos =
    "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
    "where n.acodempresa = :empresa\n"
    "  and n.dvenda between :dt_ini and :dt_fin\n"
    "  and n.astatus in (:st_regular, :st_extemporaneo)\n";

}  // namespace uResumosDocFiscais_impl

using namespace uResumosDocFiscais_impl;

uResumosDocFiscais::TConsulta uResumosDocFiscais::PorCFOP(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    const QString onde = QLatin1String(OndeRegulares);
    const QString de = QStringLiteral("  from notas n ") + QString::fromLatin1(JuncaoCFOP).arg(QStringLiteral("n")) + u'\n';
    c.Sql = QString::fromUtf8(
                "select tipo,\n"
                "  case operacao\n"
                "    when '1' then 'Entrada e/ou aquisições de serviços do estado'\n"
                "    when '2' then 'Entrada e/ou aquisições de serviços de outros estados'\n"
                "    when '3' then 'Entrada e/ou aquisições de serviços do exterior'\n"
                "    when '5' then 'Saídas ou prestações de serviços para o estado'\n"
                "    when '6' then 'Saídas ou prestações de serviços para outros estados'\n"
                "    when '7' then 'Saídas ou prestações de serviços para o exterior'\n"
                "  end desc_operacao,\n"
                "  cfop, desc_cfop, tp_imp, vr_contabil, vr_base, vr_imposto, vr_base_isentas, vr_base_outras, "
                "vr_icms_st\n"
                "from (\n"
                "  select n.tipo, substring(n.cfop from 1 for 1) operacao, n.cfop, o.adescnatope desc_cfop, "
                "cast('ICMS' as varchar(4)) tp_imp,\n"
                "      sum(n.valor_contabil) vr_contabil, sum(n.base_icms_normal) vr_base,\n"
                "      sum(n.vr_icms_normal) vr_imposto, sum(n.base_isentas) vr_base_isentas,\n"
                "      sum(n.base_outras) vr_base_outras, sum(n.vr_icms_subst) vr_icms_st\n") +
            de + onde +
            QStringLiteral(
                "  group by 1, 2, 3, 4\n"
                "  union\n"
                "  select n.tipo, substring(n.cfop from 1 for 1) operacao, n.cfop, o.adescnatope, 'IPI',\n"
                "      0, sum(n.base_ipi), sum(n.valor_ipi), 0, 0, 0\n") +
            de + onde +
            QStringLiteral(
                "  group by 1, 2, 3, 4\n"
                ")\n"
                "order by 3, 5");
    return c;
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::PorCFOPUF(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    c.Parametros.insert(QStringLiteral("st_item"), TStatusDocFiscal::Regular());
    // The CFOP groups of the report need the rows in the grouping's order.
    c.Sql = QStringLiteral(
                "select i.cfop, n.tipo, o.adescnatope descricao_cfop, n.auf, i.npercicms,\n"
                "  sum(i.vr_liq + coalesce(i.nvaloripi, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0)"
                " + coalesce(i.vr_despesas, 0)) vr_contabil,\n"
                "  sum(i.vr_base_icms) vr_base_icms_normal,\n"
                "  sum(i.vr_icms) vr_icms_normal,\n"
                "  sum(i.vr_base_isentas_icms) vr_base_isentas,\n"
                "  sum(i.vr_base_outras_icms) vr_base_outras\n"
                "  from notas n\n"
                "  inner join notas_items i on (n.id = i.nota_id)\n  ") +
            QString::fromLatin1(JuncaoCFOP).arg(QStringLiteral("i")) + u'\n' + QLatin1String(OndeRegulares) +
            QStringLiteral("    and i.astatus = :st_item\n"
                           "group by 1, 2, 3, 4, 5\n"
                           "order by 1, 2, 3, 4, 5");
    return c;
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::PorUF(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    c.Parametros.insert(QStringLiteral("entrada"), QStringLiteral("E"));
    c.Parametros.insert(QStringLiteral("saida"), QStringLiteral("S"));
    const QString onde = QStringLiteral("  from notas n\n") + QLatin1String(OndeRegulares);
    c.Sql = QStringLiteral(
                "select v.auf, r.anomeuf, v.tipo,\n"
                "  sum(vr_contabil) vr_contabil,\n"
                "  sum(vr_base_icms_normal) vr_base_icms_normal,\n"
                "  sum(vr_icms_normal) vr_icms_normal,\n"
                "  sum(vr_base_isentas) vr_base_isentas,\n"
                "  sum(vr_base_outras) vr_base_outras\n"
                "from (\n"
                "  select n.auf, case when n.tipo = :entrada then n.tipo else cast(:saida as char(1)) end tipo,\n"
                "    sum(n.valor_contabil) vr_contabil,\n"
                "    sum(n.base_icms_normal) vr_base_icms_normal,\n"
                "    sum(n.vr_icms_normal) vr_icms_normal,\n"
                "    sum(n.base_isentas) vr_base_isentas,\n"
                "    sum(n.base_outras) vr_base_outras\n") +
            onde +
            QStringLiteral("  group by 1, 2\n"
                           "  union\n"
                           "  select distinct n.auf, cast(:entrada as char(1)), 0, 0, 0, 0, 0\n") +
            onde +
            QStringLiteral("  union\n"
                           "  select distinct n.auf, cast(:saida as char(1)), 0, 0, 0, 0, 0\n") +
            onde +
            QStringLiteral("  union\n"
                           "  select cast(null as char(2)), cast(:entrada as char(1)), 0, 0, 0, 0, 0 from rdb$database\n"
                           "  union\n"
                           "  select cast(null as char(2)), cast(:saida as char(1)), 0, 0, 0, 0, 0 from rdb$database\n"
                           ") v left join regioes r on (v.auf = r.auf)\n"
                           "group by 1, 2, 3\n"
                           "order by 1 nulls first, 3");
    return c;
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::PisCofinsPorCST(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    c.Parametros.insert(QStringLiteral("st_item"), TStatusDocFiscal::Regular());
    c.Sql = QStringLiteral(
                "select ni.cst_pis cst, ni.perc_pis aliq_pis, ni.perc_cofins aliq_cofins,\n"
                "  sum(ni.vr_base_pis) vr_base_pis, sum(ni.vr_pis) vr_pis,\n"
                "  sum(ni.vr_base_cofins) vr_base_cofins, sum(ni.vr_cofins) vr_cofins\n"
                "  from notas_items ni inner join notas n on (ni.nota_id = n.id)\n") +
            QLatin1String(OndeRegulares) +
            QStringLiteral("    and ni.astatus = :st_item\n"
                           "group by 1, 2, 3\n"
                           "order by 1, 2, 3");
    return c;
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::TotalPorTipo(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    c.Sql = QStringLiteral("select sum(n.valor_contabil) valor\n") + QLatin1String(OndeValidos);
    return c;
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::LinhasPorTipo(TDateTime Inicio, TDateTime Fim) {
    TConsulta c = Regulares(Inicio, Fim);
    // The description is the code book's, given by the report: the type's
    // code goes out twice.
    c.Sql = QStringLiteral("select tn.atipo codigo, tn.atipo descricao,\n"
                           "  count(n.id) quant,\n"
                           "  sum(n.valor_contabil) valor\n") +
            QLatin1String(OndeValidos) + QStringLiteral("group by 1, 2\norder by 4 desc, 1");
    return c;
}

QString uResumosDocFiscais::PrimeiraComoEsta(const QString& Texto) {
    return Texto.isEmpty() ? Texto : Texto.left(1) + Texto.mid(1).toLower();
}

QString uResumosDocFiscais::TextoTipo(const QString& Tipo) {
    return Tipo.trimmed() == QLatin1String("E") ? QStringLiteral("Entradas") : QString::fromUtf8("Saídas");
}

QString uResumosDocFiscais::DescricaoTipoNota(const QString& Codigo) {
    return TTiposDocFiscal::DescricaoDoCodigo(Codigo.trimmed());
}

uResumosDocFiscais::TConsulta uResumosDocFiscais::DocFiscPorCSTCFOP(TDateTime Inicio, TDateTime Fim, const TFiltrosCSTCFOP& F) {
    TConsulta c = Regulares(Inicio, Fim);
    c.Parametros.insert(QStringLiteral("direcao"), F.Direcao);
    c.Parametros.insert(QStringLiteral("st_item_cancelado"), TStatusDocFiscal::Cancelado());
    const auto z = [](const char* Campo) { return QStringLiteral("coalesce(ni.%1, 0)").arg(QLatin1String(Campo)); };
    QString sql = QStringLiteral("select\n");
    if (F.PorData) sql += QStringLiteral("  cast(n.dentsaid as date) data,\n");
    // The situation codes are those of the EFD: a note of a special regime
    // (the CFOP of the note beside a coupon, series 890 to 899) is "08", a
    // complementary note "06", the others by their status.
    sql += QStringLiteral(
        "  ni.cst, ni.cfop, ni.npercicms aliq_icms,\n"
        "  case\n"
        "    when n.cfop in ('5929', '6929') and tn.atipo = '09' then '08'\n"
        "    when n.fin_nfe = '2' then '06'\n"
        "    when n.serie between '890' and '899' then '08'\n"
        "    when n.astatus = 'E' then '00'\n"
        "    when n.astatus = 'T' then '01'\n"
        "    when n.astatus = 'C' then '02'\n"
        "    when n.astatus = 'M' then '03'\n"
        "    when n.astatus = 'D' then '04'\n"
        "  end cod_sit,\n");
    sql += QStringLiteral("  sum(ni.vr_liq + %1 + %2 + %3 + %4) vr_contabil,\n")
               .arg(z("nvaloripi"), z("vr_ipi"), z("vr_frete"), z("vr_seguro"));
    sql += QStringLiteral(
        "  sum(ni.vr_base_icms) vr_base_icms,\n"
        "  sum(ni.vr_icms) vr_icms,\n"
        "  sum(ni.vr_base_icms_st) vr_base_icms_st,\n"
        "  sum(ni.vr_base_outras_icms) vr_base_outras_icms,\n"
        "  sum(ni.vr_base_isentas_icms) vr_base_isentas_icms,\n"
        "  sum(ni.vr_base_nao_trib_icms) vr_base_nao_trib_icms,\n");
    sql += QStringLiteral("  sum(%1 + %2) vr_ipi\n").arg(z("nvaloripi"), z("vr_ipi"));
    sql += QStringLiteral(
        "from notas_items ni inner join notas n on (ni.nota_id = n.id)\n"
        "  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
        "where n.acodempresa = :empresa\n");
    sql += F.Direcao == QLatin1String("E") ? QStringLiteral("  and n.dentsaid between :dt_ini and :dt_fin\n")
                                            : QStringLiteral("  and n.dvenda between :dt_ini and :dt_fin\n");
    if (F.Modelo.isEmpty()) {
        sql += QStringLiteral("  and n.modelo > '00' and n.modelo < '78'\n");
    } else {
        sql += QStringLiteral("  and n.modelo = :modelo\n");
        c.Parametros.insert(QStringLiteral("modelo"), F.Modelo);
    }
    sql += QStringLiteral(
        "  and n.especie is distinct from 'R'\n"
        "  and n.tipo = :direcao\n"
        "  and n.astatus in (:st_regular, :st_extemporaneo)\n"
        "  and ni.astatus is distinct from :st_item_cancelado\n");
    if (!F.CFOP.isNull()) {
        sql += QStringLiteral("  and ni.cfop = :cfop\n");
        c.Parametros.insert(QStringLiteral("cfop"), F.CFOP.toString());
    }
    sql += F.PorData ? QStringLiteral("group by 1, 2, 3, 4, 5\norder by 1, 2, 3, 4, 5")
                     : QStringLiteral("group by 1, 2, 3, 4\norder by 1, 2, 3, 4");
    c.Sql = sql;
    return c;
}

QStringList uResumosDocFiscais::LegendaSituacoes() {
    return QStringList{QString::fromUtf8("Código da Situação dos Documentos:"),
                       QString::fromUtf8("  00   Documento regular."),
                       QString::fromUtf8("  01   Escrituração extemporânea de documento regular."),
                       QString::fromUtf8("  02   Documento cancelado."),
                       QString::fromUtf8("  03   Escrituração extemporânea de documento cancelado."),
                       QString::fromUtf8("  04   NF-e, NFC-e ou CT-e - denegado."),
                       QString::fromUtf8("  05   NF-e, NFC-e ou CT-e - Numeração inutilizada."),
                       QString::fromUtf8("  06   Documento Fiscal Complementar."),
                       QString::fromUtf8("  07   Escrituração extemporânea de documento complementar."),
                       QString::fromUtf8("  08   Documento Fiscal emitido com base em Regime Especial ou Norma "
                                         "Específica.")};
}
