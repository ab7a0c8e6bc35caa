#include "repResumoComprasPorSubClasse.h"

#include <uUtilidadesImpressao.h>

namespace repResumoComprasPorSubClasse_impl {

// The line columns have no default: notes of the older screens and of imports
// leave them empty, and each is taken as zero so the line still counts.
// Regular and late-regular notes ("E", "T") of the purchase type "02", of the
// current company.
const char* const OrigemSubClasse =
    "from notas n\r\n"
    "  inner join notas_items ni on (n.id = ni.nota_id)\r\n"
    "  inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
    "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
    "  left join subclasses c on (p.asubclasse = c.acodsubclasse)\r\n"
    "where n.dentsaid between :dt_ini and :dt_fin\r\n"
    "  and n.acodempresa = :acodempresa\r\n"
    "  and n.astatus in ('E','T')\r\n"
    "  and ni.astatus = 'E'\r\n"
    "  and tn.atipo = '02'\r\n";
const char* const ValorSubClasse =
    "sum(coalesce(ni.vr_liq, 0) + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_seguro, 0) + coalesce(ni.vr_despesas, 0)"
    " + coalesce(ni.vr_icms_st, 0) + coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0)) valor\r\n";

}  // namespace repResumoComprasPorSubClasse_impl

using namespace repResumoComprasPorSubClasse_impl;

TqrResumoComprasPorSubClasse::TqrResumoComprasPorSubClasse()
    : TqrCustomResumoCompras(QStringLiteral("select ") + QLatin1String(ValorSubClasse) + QLatin1String(OrigemSubClasse),
                             QStringLiteral("select c.acodsubclasse codigo, c.adescricao descricao, count(*) quant, \r\n") +
                                 QLatin1String(ValorSubClasse) + QLatin1String(OrigemSubClasse) +
                                 QStringLiteral("group by 1, 2\r\norder by 4 desc")) {
    SetTitulo(QStringLiteral("RESUMO DE COMPRAS NO PERIODO POR SUBGRUPO DE PRODUTO"));
}

void TqrResumoComprasPorSubClasse::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetPeriodo(Periodo ? Periodo->GetDataInicial() : QVariant(), Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

void TqrResumoComprasPorSubClasse::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoComprasPorSubClasse rel;
    rel.Executar(Periodo, Filtros);
}
