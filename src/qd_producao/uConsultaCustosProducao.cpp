#include "uConsultaCustosProducao.h"

#include "dmComposicaoProdutos.h"
#include "dmRecursos.h"
#include "uComandoProducao.h"

#include <Dinheiro.h>
#include <Math.h>
#include <uConversaoTempo.h>
#include <uAppCoreExcecoes.h>

#include <QHash>

namespace uConsultaCustosProducao_impl {

struct TComponente {
    QString Descricao;
    QString Unidade;
    Currency PrecoCusto;
    Currency PrecoCompra;
    double Estoque = 0;
};

class TMontagem {
public:
    TMontagem(TDBContext Ctx, bool UltimaAquisicao) : FCtx(Ctx), FUltima(UltimaAquisicao) {}

    // The components of Produto for Qtde units, every level, with the cost
    // of each row; a sub-assembly's cost is then its own sub-tree's.
    QList<TNoCustoComposicao> Montar(const QString& Produto, double Qtde, QStringList& Caminho) {
        if (Caminho.contains(Produto))
            RecusarProducao(QStringLiteral("A composição do produto %1 volta a conter o próprio produto").arg(Produto));
        Caminho << Produto;
        QList<TNoCustoComposicao> nos;
        TComandoProducao q(FCtx, QStringLiteral("select item_id, unid, qtde from pcp_composicao where acodproduto = "
                                                ":acodproduto order by id"));
        struct TLinha {
            QString Item, Unid;
            double Qtde;
        };
        QList<TLinha> linhas;
        for (q.Param("acodproduto", Produto).Executar(); !q.Eof(); q.Next())
            linhas.append({q.Texto("item_id"), q.Texto("unid"), q.Numero("qtde")});
        for (const TLinha& l : linhas) {
            const TComponente c = Componente(l.Item);
            TNoCustoComposicao n;
            n.Codigo = l.Item;
            n.Descricao = c.Descricao;
            n.Unid = l.Unid;
            n.Qtde = l.Qtde * Qtde;
            n.ValorUnitario = TComposicaoProdutos::ConverterPrecoUnidadeComposicao(
                l.Item, l.Unid, FUltima ? c.PrecoCompra : c.PrecoCusto, FCtx);
            if (n.ValorUnitario == Currency())
                RecusarProducao(QStringLiteral("A unidade de transformação para produção '%1', da matéria-prima %2, "
                                               "não está cadastrada")
                                    .arg(l.Unid.trimmed(), l.Item.trimmed()));
            n.Custo = AplicarTaxa(n.ValorUnitario, n.Qtde, TRegraDinheiro::ABNT, 4);
            n.Estoque = TComposicaoProdutos::ConverterParaUnidadeComposicao(l.Item, l.Unid, c.Estoque, FCtx);
            n.Itens = Montar(l.Item, n.Qtde, Caminho);
            if (!n.Itens.isEmpty())
                n.Custo = TComposicaoProdutos::CalcularCusto(l.Item, FUltima ? QStringLiteral("A") : QStringLiteral("C"),
                                                             n.Qtde, FCtx);
            nos.append(n);
        }
        Caminho.removeLast();
        return nos;
    }

private:
    TComponente Componente(const QString& Codigo) {
        if (const auto achado = FComponentes.constFind(Codigo); achado != FComponentes.constEnd()) return *achado;
        TComandoProducao q(FCtx, QStringLiteral("select p.adescricao, p.nestoqatual, p.aunidade, p.nprecocusto, "
                                                "p.nprecocompra_nf from produtos p where p.acodproduto = :acodproduto "
                                                "and p.acodempresa = :acodempresa"));
        q.Param("acodproduto", Codigo).Param("acodempresa", EmpresaProducao()).Executar();
        TComponente c;
        if (!q.Eof())
            c = {q.Texto("adescricao"), q.Texto("aunidade"), q.Moeda("nprecocusto"), q.Moeda("nprecocompra_nf"),
                 q.Numero("nestoqatual")};
        FComponentes.insert(Codigo, c);
        return c;
    }

    TDBContext FCtx;
    bool FUltima;
    QHash<QString, TComponente> FComponentes;
};

}  // namespace uConsultaCustosProducao_impl

using namespace uConsultaCustosProducao_impl;

QList<TProcessoCusto> TCustosProducao::Processos(TDBContext Ctx, int LinhaId, double Qtde) {
    QList<TProcessoCusto> saida;
    for (const TProcessoProducao& p : TProcessosProducao::FindByLinha(Ctx, LinhaId)) {
        TProcessoCusto pc;
        pc.Descricao = p.Descricao;
        pc.Qtde = p.QtdeProducao;
        TComandoProducao e(Ctx, QStringLiteral("select e.id, e.descricao descr_etapa, e.qtde qtde_etapa, r.descricao "
                                               "descr_recurso, e.un unid_etapa, r.un unid_recurso, r.valor, r.qtde "
                                               "qtde_recurso from pcp_etapas e inner join pcp_recursos r on "
                                               "(e.recurso_id = r.id) where processo_id = :processo_id order by "
                                               "e.sequencia"));
        for (e.Param("processo_id", p.Id).Executar(); !e.Eof(); e.Next()) {
            TEtapaCusto ec;
            ec.EtapaId = e.Inteiro("id");
            ec.Descricao = e.Texto("descr_etapa");
            ec.Recurso = e.Texto("descr_recurso");
            ec.Un = e.Texto("unid_etapa");
            ec.Qtde = Qtde * p.QtdeProducao * e.Numero("qtde_etapa");
            // The resource's money value times rates, cut once as the line's
            // totals (TProcessosProducao::CalcularCustos) cut each stage.
            const double porUnidade =
                ConverterValorTempo(e.Texto("unid_recurso").toUpper(), ec.Un.toUpper(), 1.0) * e.Numero("qtde_recurso");
            ec.ValorUnitario = AplicarTaxa(e.Moeda("valor"), porUnidade, TRegraDinheiro::ABNT, 4);
            ec.Custo = AplicarTaxa(e.Moeda("valor"), porUnidade * ec.Qtde, TRegraDinheiro::ABNT, 4);
            pc.Custo += ec.Custo;
            pc.Etapas.append(ec);
        }
        saida.append(pc);
    }
    return saida;
}

namespace uConsultaCustosProducao_impl {

QString Valor(Currency V) { return FormatCurr(QStringLiteral("##,##0.00"), V); }
QString Peso(double V) { return FormatFloat(QStringLiteral("##,##0.00"), V); }

}  // namespace uConsultaCustosProducao_impl

void TCabecalhoConsultaProducao::Ler(TDBContext Ctx, const QString& Produto, int Quantidade, int LinhaId) {
    CodProduto = Produto.trimmed();
    Qtde = Quantidade;
    TComandoProducao p(Ctx, QStringLiteral("select p.adescricao, p.aunidade from produtos p where p.acodproduto = "
                                           ":acodproduto and p.acodempresa = :acodempresa"));
    p.Param("acodproduto", CodProduto).Param("acodempresa", EmpresaProducao()).Executar();
    if (p.Eof()) RecusarProducao(QStringLiteral("Produto não cadastrado"));
    Descricao = p.Texto("adescricao");
    Unidade = p.Texto("aunidade");
    TLinhaProducao linha;
    DescLinha = TLinhasProducao::Carregar(Ctx, LinhaId, linha) ? linha.Descricao : QString();
}

Currency TCustoProducao::CustoUnitario() const {
    return TemCustoUnitario() ? ArredondarDinheiroABNT(CustoProducao() / qint64(Qtde), 2) : Currency();
}

QStringList TCustoProducao::Resumo() const {
    const QString linha = QStringLiteral("--------------------------------------------");
    return {QStringLiteral("             Produto: ") + Descricao,
            QStringLiteral("  Linha de Produção : ") + DescLinha,
            QStringLiteral("    Qtde a Produzir : %1 %2").arg(Qtde).arg(Unidade),
            QStringLiteral("Peso Unit Aproximado(KG): %1    Peso Total(KG): %2")
                .arg(Peso(PesoUnitario), Peso(PesoUnitario * Qtde)),
            QString(),
            UltimaAquisicao ? QStringLiteral("Preço de compra utilizado: Ultima Aquisição")
                            : QStringLiteral("Preço de compra utilizado: Custo Médio"),
            QString(),
            QStringLiteral("(A)     Custo dos Materiais: R$ ") + Valor(CustoMateriais),
            QStringLiteral("(B)     Custo dos Processos: R$ ") + Valor(CustoProcessosComDepreciacao()),
            QString(),
            QStringLiteral("             *Processos* "),
            QStringLiteral("       (+)      Mão de Obra: R$ ") + Valor(Custos.MaoDeObra),
            QStringLiteral("       (+)         Máquinas: R$ ") + Valor(Custos.Maquina),
            QStringLiteral("       (+)     Equipamentos: R$ ") + Valor(Custos.Equipamento),
            QStringLiteral("       (+) Custos Indiretos: R$ ") + Valor(Custos.CustoIndireto),
            QStringLiteral("       (+)      Depreciação: R$ ") + Valor(Custos.Depreciacao),
            linha,
            QStringLiteral("(A+B)     Custo de Produção: R$ ") + Valor(CustoProducao()),
            linha,
            QString(),
            QStringLiteral("             Custo Unitário: ") +
                (TemCustoUnitario() ? QStringLiteral("R$ ") + Valor(CustoUnitario()) : QStringLiteral("-")),
            linha};
}

TCustoProducao TCustosProducao::Consultar(TDBContext Ctx, const QString& CodProduto, int Qtde, int LinhaId,
                                          bool UltimaAquisicao) {
    TCustoProducao r;
    r.Ler(Ctx, CodProduto, Qtde, LinhaId);
    r.UltimaAquisicao = UltimaAquisicao;

    QStringList caminho;
    TMontagem montagem(Ctx, UltimaAquisicao);
    r.Composicao = montagem.Montar(r.CodProduto, Qtde, caminho);
    r.CustoMateriais = TComposicaoProdutos::CalcularCusto(
        r.CodProduto, UltimaAquisicao ? QStringLiteral("A") : QStringLiteral("C"), Qtde, Ctx);
    TComandoProducao pesos(Ctx, QStringLiteral("select sum(peso) peso from pcp_composicao where acodproduto = "
                                               ":acodproduto"));
    r.PesoUnitario = pesos.Param("acodproduto", r.CodProduto).Executar().Numero("peso");

    r.Custos = TProcessosProducao::CalcularCustos(LinhaId, Qtde, Ctx);
    r.Processos = Processos(Ctx, LinhaId, Qtde);
    Currency total;
    for (const TProcessoCusto& pc : r.Processos) {
        r.QtdeProcessos += 1 + int(pc.Etapas.size());
        total += pc.Custo;
    }
    r.CustoProcessos = ArredondarDinheiroABNT(total, 2);
    return r;
}
