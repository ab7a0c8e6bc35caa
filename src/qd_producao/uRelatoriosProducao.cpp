#include "uRelatoriosProducao.h"

#include "dmComposicaoProdutos.h"
#include "uComandoProducao.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <SysUtils.h>

namespace uRelatoriosProducao_impl {

// The chosen date of the order, from the first moment of the start day to
// before the day after the end: an order at 23:59:59 of the last day counts.
QString CondicaoDataPerdas(TDataPerdas Data) {
    switch (Data) {
        case TDataPerdas::Lancamento:
            return QStringLiteral(" and o.dt_lancamento >= :dt_ini and o.dt_lancamento < :dt_fin");
        case TDataPerdas::Inicio:
            return QStringLiteral(" and o.dt_inicio >= :dt_ini and o.dt_inicio < :dt_fin");
        case TDataPerdas::Finalizacao:
            break;
    }
    return QStringLiteral(" and o.dt_fim >= :dt_ini and o.dt_fim < :dt_fin");
}

void PeriodoRelatorio(TComandoProducao& C, const QDate& Inicio, const QDate& Fim) {
    C.Data("dt_ini", FromQDate(Inicio)).Data("dt_fin", FromQDate(Fim.addDays(1)));
}

// The loss in the material's stock unit at its cost price; a unit the
// material cannot be converted from stops the report.
Currency ValorPerda(TDBContext Ctx, const QString& Material, const QString& Unidade, double Qtde, Currency Custo) {
    const double estoque = TComposicaoProdutos::ConverterParaUnidadeEstoque(Material, Unidade, Qtde, Ctx);
    if (estoque == 0)
        RecusarProducao(QStringLiteral("A unidade de transformação para produção '%1', da matéria-prima %2, não está "
                                       "cadastrada")
                            .arg(Unidade.trimmed(), Material.trimmed()));
    return AplicarTaxa(Custo, estoque, TRegraDinheiro::ABNT, 2);
}

// A losses query: Selecao up to its conditions on the current company's
// orders, then the date's and the material's, then Ordem.
QString SqlPerdas(const QString& Selecao, TDataPerdas Data, const QString& Material, const QString& Ordem) {
    return Selecao + QStringLiteral(" where om.qtde_perdida > 0 and o.acodempresa = :empresa") +
           CondicaoDataPerdas(Data) +
           (Material.isEmpty() ? QString() : QStringLiteral(" and om.acodproduto = :acodproduto")) +
           QStringLiteral(" order by ") + Ordem;
}

void ExecutarPerdas(TComandoProducao& Q, const QDate& Inicio, const QDate& Fim, const QString& Material) {
    Q.Param("empresa", EmpresaProducao());
    PeriodoRelatorio(Q, Inicio, Fim);
    if (!Material.isEmpty()) Q.Param("acodproduto", Material);
    Q.Executar();
}

const QString SemPerdasPeriodo = QStringLiteral("Não há perdas de Matéria-prima nesse período");

}  // namespace uRelatoriosProducao_impl

using namespace uRelatoriosProducao_impl;

TProducaoPorProduto TRelatoriosProducao::ProducaoPorProduto(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                                            const QString& CodProduto) {
    const QString produto = CodProduto.trimmed();
    TComandoProducao q(Ctx, QStringLiteral("/* TqrProducaoPorProduto */ select o.acodproduto, p.areferencia, "
                                           "p.adescricao, p.aunidade, o.cod_ordem, o.qtde_produzir, "
                                           "o.qtde_nao_produzida, o.qtde_produzida, o.dt_inicio, o.dt_fim, pl.lote, "
                                           "cast(o.dt_fim - o.dt_inicio as integer) duracao_dias from pcp_ordem o "
                                           "inner join produtos p on (o.acodproduto = p.acodproduto and "
                                           "p.acodempresa = o.acodempresa) left join produtos_lotes pl on "
                                           "(o.lote_id = pl.id) where o.acodempresa = :empresa and o.status = 'FE' "
                                           "and o.dt_fim >= :dt_ini and o.dt_fim < :dt_fin") +
                             (produto.isEmpty() ? QString() : QStringLiteral(" and o.acodproduto = :acodproduto")) +
                             QStringLiteral(" order by o.acodproduto, o.dt_fim, o.id"));
    q.Param("empresa", EmpresaProducao());
    PeriodoRelatorio(q, Inicio, Fim);
    if (!produto.isEmpty()) q.Param("acodproduto", produto);
    q.Executar();
    TProducaoPorProduto r;
    for (; !q.Eof(); q.Next()) {
        if (r.Produtos.isEmpty() || r.Produtos.last().CodProduto != q.Texto("acodproduto")) {
            TProducaoProduto p;
            p.CodProduto = q.Texto("acodproduto");
            p.Referencia = q.Texto("areferencia");
            p.Descricao = q.Texto("adescricao");
            p.Unidade = q.Texto("aunidade");
            p.CustoUnitario = TComposicaoProdutos::CalcularCusto(p.CodProduto, QStringLiteral("A"), 1, Ctx);
            r.Produtos.append(p);
        }
        TProducaoProduto& p = r.Produtos.last();
        TOrdemProduzida o;
        o.CodOrdem = q.Texto("cod_ordem");
        o.Inicio = q.Campo("dt_inicio").IsNull() ? TDateTime() : q.Campo("dt_inicio").AsDateTime();
        o.Fim = q.Campo("dt_fim").AsDateTime();
        o.QtdeProduzir = q.Numero("qtde_produzir");
        o.QtdeProduzida = q.Numero("qtde_produzida");
        o.QtdeNaoProduzida = q.Numero("qtde_nao_produzida");
        o.Lote = q.Texto("lote");
        o.DuracaoDias = q.Inteiro("duracao_dias");
        // Nothing produced costs nothing, whatever the composition.
        if (o.QtdeProduzida > 0) o.Custo = AplicarTaxa(p.CustoUnitario, o.QtdeProduzida, TRegraDinheiro::ABNT, 2);
        p.Ordens.append(o);
        p.QtdeProduzir += o.QtdeProduzir;
        p.QtdeProduzida += o.QtdeProduzida;
        p.QtdeNaoProduzida += o.QtdeNaoProduzida;
        p.Subtotal += o.Custo;
        r.Total += o.Custo;
        ++r.QtdeOrdens;
    }
    return r;
}

QString TRelatoriosProducao::RotuloData(TDataPerdas Data) {
    switch (Data) {
        case TDataPerdas::Lancamento: return QStringLiteral("Lançamento");
        case TDataPerdas::Inicio: return QStringLiteral("Inicialização");
        case TDataPerdas::Finalizacao: break;
    }
    return QStringLiteral("Finalização");
}

QString TRelatoriosProducao::DescricaoPerdas(const QDate& Inicio, const QDate& Fim, TDataPerdas Data) {
    return QStringLiteral("Período de %1 a %2 - Considerando a Data de %3 e o preço de custo")
        .arg(Inicio.toString(QStringLiteral("dd/MM/yyyy")), Fim.toString(QStringLiteral("dd/MM/yyyy")),
             RotuloData(Data));
}

double TRelatoriosProducao::SomarPerdas(TDBContext Ctx, const QString& CodMaterial, const QString& Unidade,
                                        TDataPerdas Data, const QDate& Inicio, const QDate& Fim) {
    TComandoProducao q(Ctx, QStringLiteral("select sum(om.qtde_perdida) qtdeperdida from pcp_ordem o inner join "
                                           "pcp_ordem_materiais om on (o.id = om.ordem_id) where om.acodproduto = "
                                           ":acodproduto and om.un = :un and o.acodempresa = :empresa") +
                                CondicaoDataPerdas(Data));
    q.Param("acodproduto", CodMaterial.trimmed()).Param("un", Unidade).Param("empresa", EmpresaProducao());
    PeriodoRelatorio(q, Inicio, Fim);
    q.Executar();
    return q.Numero("qtdeperdida");
}

QList<TPerdaMaterial> TRelatoriosProducao::PerdasSintetico(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                                           TDataPerdas Data, const QString& CodMaterial) {
    const QString material = CodMaterial.trimmed();
    TComandoProducao q(Ctx, SqlPerdas(QStringLiteral("select distinct om.acodproduto, p.adescricao, p.areferencia, "
                                                     "p.nprecocusto, om.un from pcp_ordem o inner join "
                                                     "pcp_ordem_materiais om on (o.id = om.ordem_id) inner join "
                                                     "produtos p on (om.acodproduto = p.acodproduto and p.acodempresa "
                                                     "= o.acodempresa)"),
                                      Data, material, QStringLiteral("p.adescricao, om.un")));
    ExecutarPerdas(q, Inicio, Fim, material);
    QList<TPerdaMaterial> r;
    for (; !q.Eof(); q.Next()) {
        TPerdaMaterial m;
        m.CodProduto = q.Texto("acodproduto");
        m.Descricao = q.Texto("adescricao");
        m.Referencia = q.Texto("areferencia");
        m.Unidade = q.Texto("un");
        // Each unit the material was lost in is a line of its own, summed in that unit only.
        m.QtdePerdida = SomarPerdas(Ctx, m.CodProduto, q.Campo("un").AsString(), Data, Inicio, Fim);
        m.Valor = ValorPerda(Ctx, m.CodProduto, m.Unidade, m.QtdePerdida, q.Moeda("nprecocusto"));
        r.append(m);
    }
    if (r.isEmpty()) RecusarProducao(SemPerdasPeriodo);
    return r;
}

QList<TPerdaOrdem> TRelatoriosProducao::PerdasAnalitico(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                                        TDataPerdas Data, const QString& CodMaterial) {
    const QString material = CodMaterial.trimmed();
    TComandoProducao q(
        Ctx, SqlPerdas(QStringLiteral("select om.acodproduto codprod, pm.areferencia refprod, pm.adescricao descprod, "
                                      "om.un und, o.cod_ordem codop, o.acodproduto codprodop, po.areferencia "
                                      "refprodop, po.adescricao descprodop, po.aunidade undop, om.qtde_perdida, "
                                      "pm.nprecocusto from pcp_ordem o inner join pcp_ordem_materiais om on (o.id = "
                                      "om.ordem_id) inner join produtos pm on (om.acodproduto = pm.acodproduto and "
                                      "pm.acodempresa = o.acodempresa) inner join produtos po on (o.acodproduto = "
                                      "po.acodproduto and po.acodempresa = o.acodempresa)"),
                       Data, material, QStringLiteral("pm.adescricao, om.acodproduto, o.id, om.id")));
    ExecutarPerdas(q, Inicio, Fim, material);
    QList<TPerdaOrdem> r;
    for (; !q.Eof(); q.Next()) {
        TPerdaOrdem m;
        m.CodProduto = q.Texto("codprod");
        m.Referencia = q.Texto("refprod");
        m.Descricao = q.Texto("descprod");
        m.Unidade = q.Texto("und");
        m.CodOrdem = q.Texto("codop");
        m.CodProdutoOrdem = q.Texto("codprodop");
        m.ReferenciaOrdem = q.Texto("refprodop");
        m.DescricaoOrdem = q.Texto("descprodop");
        m.UnidadeOrdem = q.Texto("undop");
        m.QtdePerdida = q.Numero("qtde_perdida");
        m.Valor = ValorPerda(Ctx, m.CodProduto, q.Campo("und").AsString(), m.QtdePerdida, q.Moeda("nprecocusto"));
        r.append(m);
    }
    if (r.isEmpty()) RecusarProducao(SemPerdasPeriodo);
    return r;
}
