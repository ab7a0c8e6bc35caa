#include "uResumoCompras.h"

#include <uResumoVendas.h>
#include <uVarConst.h>

#include <QStringList>

namespace uResumoCompras {

namespace {

const TDefinicao Definicoes[] = {
    {"TqrResumoComprasPorFornecedor", "RESUMO DE COMPRAS NO PERIODO POR FORNECEDOR", nullptr, "Nome"},
    {"TqrResumoComprasPorClasse", "RESUMO DE COMPRAS NO PERIODO POR GRUPO DE PRODUTO", nullptr, "Descrição"},
    {"TqrResumoComprasPorUF", "RESUMO DE COMPRAS NO PERIODO POR UF", "UF", "Nome"},
    {"TqrResumoComprasPorRegiao", "RESUMO DE COMPRAS NO PERIODO POR REGIÃO", "Sigla", "Região"},
    {"TqrResumoComprasPorFabricante", "RESUMO DE COMPRAS NO PERIODO POR FABRICANTE", nullptr, "Nome"},
};

bool PorItem(TAgrupamento A) { return A == TAgrupamento::Classe || A == TAgrupamento::Fabricante; }

// A line's value: net value, freight, insurance, expenses, ICMS ST and both
// IPI columns. The columns have no default, and a line written without IPI
// would otherwise add nothing at all.
QString Valor(TAgrupamento A) {
    if (!PorItem(A)) return QStringLiteral("sum(n.valor_contabil)");
    QStringList termos;
    for (const char* c : {"vr_liq", "vr_frete", "vr_seguro", "vr_despesas", "vr_icms_st", "vr_ipi", "nvaloripi"})
        termos << QStringLiteral("coalesce(ni.%1, 0)").arg(QLatin1String(c));
    return QStringLiteral("sum(") + termos.join(QStringLiteral(" + ")) + u')';
}

// The joins of the rows: the grouping's table, and the products of the
// note's own company for the line groupings (a code both companies use would
// count each line twice). Each an outer join: a line or note whose product,
// supplier or state the registry lacks was bought all the same, and counts in
// a line of no group.
QString Juncoes(TAgrupamento A, bool Linhas) {
    QString t;
    if (PorItem(A)) {
        t += QStringLiteral("inner join notas_items ni on (n.id = ni.nota_id)\r\n");
        if (A == TAgrupamento::Classe || Linhas)
            t += QStringLiteral(
                "left join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n");
    }
    t += QStringLiteral("inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n");
    if (!Linhas) return t;
    switch (A) {
        case TAgrupamento::Fornecedor:
            return t + QStringLiteral("left join fornecedor f on (f.acodfornecedor = n.acodfornecedor)\r\n");
        case TAgrupamento::Classe:
            return t + QStringLiteral("left join classes c on (p.aclasse = c.acodclasse)\r\n");
        case TAgrupamento::UF:
        case TAgrupamento::Regiao:
            return t + QStringLiteral("left join regioes r on (n.auf = r.auf)\r\n");
        case TAgrupamento::Fabricante:
            return t + QStringLiteral("left join fornecedor f on (p.fabricante_id = f.acodfornecedor)\r\n");
    }
    return t;
}

QString Colunas(TAgrupamento A) {
    switch (A) {
        case TAgrupamento::Fornecedor:
            return QStringLiteral("f.acodfornecedor codigo, f.arazaosocial descricao, count(*) quant");
        case TAgrupamento::Classe:
            return QStringLiteral("c.acodclasse codigo, c.adescricao descricao, count(*) quant");
        case TAgrupamento::UF:
            return QString::fromUtf8("n.auf codigo, coalesce(r.anomeuf, 'NÃO INFORMADA') descricao, count(*) quant");
        case TAgrupamento::Regiao:
            return uResumoVendas::CasoRegiao(true, QStringLiteral("null")) + QStringLiteral(" codigo, ") +
                   uResumoVendas::CasoRegiao(false, QStringLiteral("null")) +
                   QStringLiteral(" descricao, count(distinct n.id) quant");
        case TAgrupamento::Fabricante:
            return QStringLiteral("p.fabricante_id codigo, f.arazaosocial descricao, count(*) quant");
    }
    return {};
}

QString Condicoes(TAgrupamento A) {
    QString t = QStringLiteral("where n.dentsaid between :dt_ini and :dt_fin\r\n"
                               "  and n.acodempresa = :acodempresa\r\n");
    t += QStringLiteral("  and n.astatus in ('%1','%2')\r\n")
             .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    t += QStringLiteral("  and tn.atipo = '%1'\r\n").arg(TTiposDocFiscal::Compra());
    if (PorItem(A)) t += QStringLiteral("  and ni.astatus = 'E'\r\n");
    return t;
}

QString Comentario(TAgrupamento A) { return QStringLiteral("/* %1 */\r\n").arg(QLatin1String(Definicao(A).Classe)); }

}  // namespace

const TDefinicao& Definicao(TAgrupamento Agrupamento) { return Definicoes[static_cast<int>(Agrupamento)]; }

QString SQLTotal(TAgrupamento Agrupamento) {
    return Comentario(Agrupamento) + QStringLiteral("select ") + Valor(Agrupamento) +
           QStringLiteral(" valor\r\nfrom notas n\r\n") + Juncoes(Agrupamento, false) + Condicoes(Agrupamento);
}

QString SQLDados(TAgrupamento Agrupamento) {
    return Comentario(Agrupamento) + QStringLiteral("select ") + Colunas(Agrupamento) + QStringLiteral(", ") +
           Valor(Agrupamento) + QStringLiteral(" valor\r\nfrom notas n\r\n") + Juncoes(Agrupamento, true) +
           Condicoes(Agrupamento) + QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n");
}

}  // namespace uResumoCompras
