#include "uApuracaoImpostos.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Variants.h>
#include <dmEmpresas.h>

namespace uApuracaoImpostos_impl {

// The four fiscal sums of each tax; the item's CST holds the origin digit
// before the two of the tax situation. Empty columns count as zero, or an
// item with one of them empty would drop out of its sum.
constexpr const char* FiscaisICMS =
    "  sum(case when substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90') "
    "then coalesce(ni.vr_base_icms, 0) else 0 end) vr_base_imposto,\n"
    "  sum(case when substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90') "
    "then coalesce(ni.vr_icms, 0) else 0 end) vr_imposto,\n"
    "  sum(case when substring(ni.cst from 2 for 2) in ('30','40','41') "
    "then coalesce(ni.vr_base_isentas_icms, 0) + coalesce(ni.vr_base_nao_trib_icms, 0) else 0 end) vr_isentas,\n"
    "  sum(case when substring(ni.cst from 2 for 2) in ('50','60') "
    "then coalesce(ni.vr_base_outras_icms, 0) else 0 end) vr_outras,\n";

constexpr const char* FiscaisIPI =
    "  sum(case when ni.cst_ipi in ('00','01','50','51','90') then coalesce(ni.vr_base_ipi, 0) else 0 end) "
    "vr_base_imposto,\n"
    "  sum(case when ni.cst_ipi in ('00','01','50','51','90') "
    "then coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) else 0 end) vr_imposto,\n"
    "  sum(case when ni.cst_ipi in ('02','03','04','52','53','54') then coalesce(ni.vr_liq, 0) else 0 end) "
    "vr_isentas,\n"
    "  sum(case when ni.cst_ipi in ('05','55') then coalesce(ni.vr_liq, 0) else 0 end) vr_outras,\n";

// One block: the select list, the items of registered CFOPs (the operations
// table writes its code with the dot, the item without: its computed CFOP
// column is the one that matches; a code registered both ways must not count
// its items twice, so it is asked, not joined), the block's own notes.
QString Bloco(const char* Tipo, const char* Fiscais, const char* Filtro) {
    return QStringLiteral("select '%1' tipo,\n"
                          "  ni.cfop,\n"
                          "  sum(coalesce(ni.vr_liq, 0)) vr_contabil,\n"
                          "%2"
                          "  0 cancelada,\n"
                          "  cast(null as varchar(20)) documento\n"
                          "from notas n\n"
                          "  inner join notas_items ni on (n.id = ni.nota_id)\n"
                          "where n.acodempresa = :empresa\n"
                          "  and exists (select 1 from operacoes cfo where cfo.cfop = ni.cfop)\n"
                          "  and %3\n"
                          "  and n.astatus in ('E','T')\n"
                          "  and ni.astatus = 'E'\n"
                          "group by 1, 2\n")
        .arg(QLatin1String(Tipo), QLatin1String(Fiscais), QLatin1String(Filtro));
}

constexpr const char* FiltroEntradas = "n.tipo = 'E' and n.especie = 'N' and n.dentsaid between :dt_ini and :dt_fin";
constexpr const char* FiltroSaidas =
    "n.tipo = 'S' and n.modelo > '00' and n.modelo < '78' /* CNF */ and n.dvenda between :dt_ini and :dt_fin";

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
    const char* fiscais = Imposto == TImpostoApuracao::ICMS ? FiscaisICMS : FiscaisIPI;
    // A cancelled note of either block: in the register as cancelled, its values zero.
    const QString canceladas = QStringLiteral(
        "select n.tipo, n.cfop, cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), "
        "cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), 1, "
        "cast(n.documento || '/' || coalesce(trim(n.serie), '') as varchar(20))\n"
        "from notas n\n"
        "where n.acodempresa = :empresa\n"
        "  and n.astatus = 'C'\n"
        "  and ((%1) or (%2))\n")
                                   .arg(QLatin1String(FiltroEntradas), QLatin1String(FiltroSaidas));
    return Bloco("E", fiscais, FiltroEntradas) + QStringLiteral("union all\n") + Bloco("S", fiscais, FiltroSaidas) +
           QStringLiteral("union all\n") + canceladas + QStringLiteral("order by 1, 8, 2, 9");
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
