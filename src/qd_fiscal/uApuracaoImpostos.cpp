#include "uApuracaoImpostos.h"

#include <DateUtils.h>
#include <IBQuery.h>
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

// One block: the select list, the items of registered CFOPs (the operations
// table writes its code with the dot, the item without: its computed CFOP
// column is the one that matches; a code registered both ways must not count
// its items twice, so it is asked, not joined), the block's own notes.
QString Bloco(const char* Tipo, const QString& Colunas, const char* Filtro) {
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
        .arg(QLatin1String(Tipo), Colunas, QLatin1String(Filtro));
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
    const QString& fiscais = Imposto == TImpostoApuracao::ICMS ? FiscaisICMS() : FiscaisIPI();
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
