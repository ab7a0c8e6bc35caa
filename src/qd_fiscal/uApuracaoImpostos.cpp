#include "uApuracaoImpostos.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <uAppCoreCFOP.h>
#include <Variants.h>
#include <dmEmpresas.h>

namespace uApuracaoImpostos_impl {

// The four fiscal sums of each tax. The book splits each line's accounting
// value whole: the taxed base, and the rest as exempt or not taxed (a base
// reduction too) or as other; so an item's parts always add up to its
// value, whatever columns of it the older screens and imports left empty.
// The item's CST holds the origin digit before the two of the situation.
QString Fiscais(const QString& Tributada, const QString& Base, const QString& Imposto, const QString& Isenta) {
    const QString base = QStringLiteral("(case when %1 then coalesce(%2, 0) else 0 end)").arg(Tributada, Base);
    const QString resto = QStringLiteral("(coalesce(ni.vr_liq, 0) - %1)").arg(base);
    return QStringLiteral("  sum(%1) vr_base_imposto,\n"
                          "  sum(case when %2 then %3 else 0 end) vr_imposto,\n"
                          "  sum(case when %4 then %5 else 0 end) vr_isentas,\n"
                          "  sum(case when %4 then 0 else %5 end) vr_outras,\n")
        .arg(base, Tributada, Imposto, Isenta, resto);
}

// What the books keep: the regular documents, issued in time or late; never
// the cancelled (in time or late), which the register lists apart, nor the
// denied nor those still waiting on SEFAZ.
constexpr const char* StatusEscriturado = "n.astatus in ('E','T')";
// An exit booked after its period (a note of the SPED file's C100 kinds or
// a CF-e, status T) is declared in the file but its tax is not totalled in
// the period: it is paid apart, with its additions (Guia Prático, chapter I,
// section 7). A late entry gives its credit normally. A late coupon or
// consumer note is told under its day's summary, which E110 totals by the
// summary's day with no exception, and so does the register.
constexpr const char* StatusEscrituradoSaida =
    "(n.astatus = 'E' or n.astatus = 'T' and n.modelo not in ('01','1B','04','55','65','59'))";

const QString& FiscaisICMS() {
    static const QString f = Fiscais(
        QStringLiteral("substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90')"),
        QStringLiteral("ni.vr_base_icms"), QStringLiteral("coalesce(ni.vr_icms, 0)"),
        QStringLiteral("substring(ni.cst from 2 for 2) in ('20','30','40','41','70')"));
    return f;
}

const QString& FiscaisIPI() {
    static const QString f = Fiscais(QStringLiteral("ni.cst_ipi in ('00','01','50','51','90')"),
                                     QStringLiteral("ni.vr_base_ipi"),
                                     QStringLiteral("coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0)"),
                                     QStringLiteral("ni.cst_ipi in ('02','03','04','52','53','54')"));
    return f;
}

// A CFOP as the register prints and groups it: an item typed or imported
// "1.102" is the same operation as one stored "1102".
constexpr const char* CFOPItem = "replace(ni.cfop, '.', '')";

// One block: the select list, every item of the block's own notes, whatever
// its CFOP (the operations table holds only the codes someone registered:
// a line under another code is a document all the same, and the SPED file
// declares it). A line without any CFOP has no line of the register to go
// in: the SPED check refuses it by its note.
QString Bloco(const char* Tipo, const QString& Colunas, const char* Filtro, const char* Status) {
    return QStringLiteral("select '%1' tipo,\n"
                          "  cast(%4 as varchar(10)) cfop,\n"
                          "  sum(coalesce(ni.vr_liq, 0)) vr_contabil,\n"
                          "%2"
                          "  0 cancelada,\n"
                          "  cast(null as varchar(20)) documento\n"
                          "from notas n\n"
                          "  inner join notas_items ni on (n.id = ni.nota_id)\n"
                          "where n.acodempresa = :empresa\n"
                          "  and %3\n"
                          "  and %5\n"
                          "  and ni.astatus = 'E'\n"
                          "  and coalesce(trim(ni.cfop), '') <> ''\n"
                          "group by 1, 2\n")
        .arg(QLatin1String(Tipo), Colunas, QLatin1String(Filtro), QLatin1String(CFOPItem), QLatin1String(Status));
}

// Every note entered, whatever its kind: most carry none, and the kind
// tells the screen it was typed on, not whether it is a document.
constexpr const char* FiltroEntradas = "n.tipo = 'E' and n.dentsaid between :dt_ini and :dt_fin";
constexpr const char* FiltroSaidas =
    "n.tipo = 'S' and n.modelo > '00' and n.modelo < '78' /* CNF */ and n.dvenda between :dt_ini and :dt_fin";

// The fiscal printer's coupons saved without item lines: their day's Z
// reduction tells them by its sales totalisers, as the SPED file's C490
// does, so the register takes the reduction's figures (to the cent per
// totaliser) where none of its coupons has a regular line. "01T1800" is
// taxed at 18 % under 5102, "F1" charged before by substitution under 5405
// (other), "I1" and "N1" exempt and not taxed under 5102; the cancellations,
// discounts and additions are no sale.
QString Reducoes() {
    const QString tributado = QStringLiteral("d.cod_totalizador similar to '[0-9]{2}T[0-9]{4}'");
    return QStringLiteral(
               "select 'S' tipo,\n"
               "  cast(iif(d.cod_totalizador starting with 'F', '5405', '5102') as varchar(10)) cfop,\n"
               "  sum(d.vr_acumulado) vr_contabil,\n"
               "  sum(iif(%1, d.vr_acumulado, 0)) vr_base_imposto,\n"
               "  sum(iif(%1, round(d.vr_acumulado * cast(substring(d.cod_totalizador from 4 for 4) as integer) "
               "/ 10000, 2), 0)) vr_imposto,\n"
               "  sum(iif(d.cod_totalizador similar to '[IN][0-9]', d.vr_acumulado, 0)) vr_isentas,\n"
               "  sum(iif(d.cod_totalizador similar to 'F[0-9]', d.vr_acumulado, 0)) vr_outras,\n"
               "  0 cancelada,\n"
               "  cast(null as varchar(20)) documento\n"
               "from ecf_rz z\n"
               "  inner join ecf_rz_det d on (d.rz_id = z.id)\n"
               "where z.dt_mov between :dt_ini and :dt_fin\n"
               "  and (%1 or d.cod_totalizador similar to '[FIN][0-9]')\n"
               "  and exists (select 1 from notas n where n.rz_id = z.id and n.acodempresa = :empresa\n"
               "    and n.modelo in ('02','37') and n.cfop in (%2) and %3)\n"
               "  and not exists (select 1 from notas n inner join notas_items ni on (ni.nota_id = n.id)\n"
               "    where n.rz_id = z.id and %3 and ni.astatus = 'E')\n"
               "group by 1, 2\n")
        .arg(tributado, TCFOP::CFOPsVendaTexto(), QLatin1String(StatusEscriturado));
}

// The CF-e saved without item lines: told by their own totals, as the
// SPED file's C850 and C890 tell them, the exempt and not taxed amounts as
// exempt, the taxed base and its ICMS as such, and the rest as other.
QString CFeSemItens() {
    return QStringLiteral(
               "select 'S' tipo,\n"
               "  cast(replace(n.cfop, '.', '') as varchar(10)) cfop,\n"
               "  sum(coalesce(n.valor_contabil, 0)) vr_contabil,\n"
               "  sum(coalesce(n.base_icms_normal, 0)) vr_base_imposto,\n"
               "  sum(coalesce(n.vr_icms_normal, 0)) vr_imposto,\n"
               "  sum(coalesce(n.base_isentas, 0) + coalesce(n.base_nao_trib_icms, 0)) vr_isentas,\n"
               "  sum(coalesce(n.valor_contabil, 0) - coalesce(n.base_icms_normal, 0) - coalesce(n.base_isentas, 0) "
               "- coalesce(n.base_nao_trib_icms, 0)) vr_outras,\n"
               "  0 cancelada,\n"
               "  cast(null as varchar(20)) documento\n"
               "from notas n\n"
               "where n.acodempresa = :empresa\n"
               "  and n.tipo = 'S' and n.modelo = '59' and n.dvenda between :dt_ini and :dt_fin\n"
               "  and %1\n"
               "  and coalesce(trim(n.cfop), '') <> ''\n"
               "  and not exists (select 1 from notas_items ni where ni.nota_id = n.id and ni.astatus = 'E')\n"
               "group by 1, 2\n")
        .arg(QLatin1String(StatusEscrituradoSaida));
}

// The transport documents the company took (CT-e), by the day the service
// was rendered, the regular ones: their tax is credit as in the SPED file's
// D190; the amount beyond the base is other.
QString Conhecimentos() {
    return QStringLiteral(
        "select 'E' tipo,\n"
        "  cast(replace(c.cfop, '.', '') as varchar(10)) cfop,\n"
        "  sum(coalesce(c.vr_total, 0)) vr_contabil,\n"
        "  sum(coalesce(c.vr_base_calculo, 0)) vr_base_imposto,\n"
        "  sum(coalesce(c.vr_icms, 0)) vr_imposto,\n"
        "  cast(0 as numeric(18,4)) vr_isentas,\n"
        "  sum(coalesce(c.vr_total, 0) - coalesce(c.vr_base_calculo, 0)) vr_outras,\n"
        "  0 cancelada,\n"
        "  cast(null as varchar(20)) documento\n"
        "from conhecimento_transp c\n"
        "where c.acodempresa = :empresa\n"
        "  and c.dt_prest_servico between :dt_ini and :dt_fin\n"
        "  and c.situacao in ('00','01')\n"
        "  and coalesce(trim(c.cfop), '') <> ''\n"
        "group by 1, 2\n");
}

// The block's rows of each source added into one row per CFOP.
QString Somado(const QString& Consultas) {
    return QStringLiteral("select tipo, cfop, sum(vr_contabil) vr_contabil, sum(vr_base_imposto) vr_base_imposto, "
                          "sum(vr_imposto) vr_imposto, sum(vr_isentas) vr_isentas, sum(vr_outras) vr_outras, "
                          "0 cancelada, cast(null as varchar(20)) documento\n"
                          "from (\n%1) group by 1, 2\n")
        .arg(Consultas);
}

}  // namespace uApuracaoImpostos_impl

using namespace uApuracaoImpostos_impl;

TRegiaoCFOP RegiaoCFOP(const QString& CFOP) {
    const QString c = CFOP.trimmed();
    switch (c.isEmpty() ? '\0' : c.front().toLatin1()) {
        case '1':
        case '5':
            return TRegiaoCFOP::Estado;
        case '2':
        case '6':
            return TRegiaoCFOP::ForaDoEstado;
        case '3':
        case '7':
            return TRegiaoCFOP::Exterior;
        default:
            return TRegiaoCFOP::Nenhuma;
    }
}

TValoresApuracao& TValoresApuracao::operator+=(const TValoresApuracao& V) {
    Contabil = Contabil + V.Contabil;
    Base = Base + V.Base;
    Imposto = Imposto + V.Imposto;
    Isentas = Isentas + V.Isentas;
    Outras = Outras + V.Outras;
    return *this;
}

QString SqlApuracao(TImpostoApuracao Imposto) {
    const QString& fiscais = Imposto == TImpostoApuracao::ICMS ? FiscaisICMS() : FiscaisIPI();
    // A cancelled note of either block, in time or late, or held cancelled
    // by SEFAZ: in the register as cancelled, its values zero.
    const QString canceladas = QStringLiteral(
        "select n.tipo, cast(replace(n.cfop, '.', '') as varchar(10)), cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), "
        "cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), 1, "
        "cast(n.documento || '/' || coalesce(trim(n.serie), '') as varchar(20))\n"
        "from notas n\n"
        "where n.acodempresa = :empresa\n"
        "  and n.astatus in ('C','M','X')\n"
        "  and ((%1) or (%2))\n")
                                   .arg(QLatin1String(FiltroEntradas), QLatin1String(FiltroSaidas));
    // The printer's reductions and the transport documents carry ICMS alone.
    QString entradas = Bloco("E", fiscais, FiltroEntradas, StatusEscriturado),
            saidas = Bloco("S", fiscais, FiltroSaidas, StatusEscrituradoSaida);
    if (Imposto == TImpostoApuracao::ICMS) {
        entradas = Somado(entradas + QStringLiteral("union all\n") + Conhecimentos());
        saidas = Somado(saidas + QStringLiteral("union all\n") + Reducoes() + QStringLiteral("union all\n") +
                        CFeSemItens());
    }
    return entradas + QStringLiteral("union all\n") + saidas + QStringLiteral("union all\n") + canceladas +
           QStringLiteral("order by 1, 8, 2, 9");
}

void PrepararApuracao(TIBQuery& Query, TImpostoApuracao Imposto, const QVariant& DataIni, const QVariant& DataFin) {
    Query.Close();
    Query.SQL().SetText(SqlApuracao(Imposto));
    Query.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    // An open end binds Null and the register is empty: the dialog always gives both.
    const auto vincular = [&Query](const char* Nome, const QVariant& Data, TDateTime (*Dia)(TDateTime)) {
        TParam& p = Query.ParamByName(QLatin1String(Nome));
        if (VarIsClear(Data)) p.Clear();
        else p.SetAsDateTime(Dia(VarToDateTime(Data)));
    };
    vincular("dt_ini", DataIni, &StartOfTheDay);
    vincular("dt_fin", DataFin, &EndOfTheDay);
}
