#include "dmComposicaoProdutos.h"

#include "uComandoProducao.h"

#include <Dinheiro.h>
#include <uAppCoreExcecoes.h>

#include <algorithm>

#include <QHash>
#include <QStringList>
#include <QSet>

namespace dmComposicaoProdutos_impl {

struct TLinha {
    int Id = 0;
    QString Item;
    QString Unid;
    double Qtde = 0;
};

using TMapaComposicao = QHash<QString, QList<TLinha>>;

// Every composition reachable from Produto, read level by level with the
// level's products in one statement each, rather than one per product.
TMapaComposicao LerComposicoes(TDBContext Ctx, const QString& Produto) {
    TMapaComposicao mapa;
    QStringList nivel{Produto};
    constexpr int Lote = 200;
    while (!nivel.isEmpty()) {
        QStringList proximo;
        for (int i = 0; i < nivel.size(); i += Lote) {
            const QStringList parte = nivel.mid(i, Lote);
            QStringList marcas;
            for (int k = 0; k < parte.size(); ++k) marcas << QStringLiteral(":p%1").arg(k);
            // No "order by id" here: the engine would walk the whole table
            // by its key for the order, once per statement, instead of
            // reading the listed products' rows by their index.
            TComandoProducao q(Ctx, QStringLiteral("select id, acodproduto, item_id, unid, qtde from pcp_composicao "
                                                   "where acodproduto in (%1)")
                                        .arg(marcas.join(u',')));
            for (int k = 0; k < parte.size(); ++k) q.Param(QStringLiteral("p%1").arg(k).toLatin1().constData(), parte[k]);
            for (const QString& p : parte) mapa.insert(p, {});
            for (q.Executar(); !q.Eof(); q.Next()) {
                const QString item = q.Texto("item_id");
                mapa[q.Texto("acodproduto")].append({q.Inteiro("id"), item, q.Texto("unid"), q.Numero("qtde")});
                if (!mapa.contains(item) && !proximo.contains(item)) proximo << item;
            }
            for (const QString& p : parte)
                std::sort(mapa[p].begin(), mapa[p].end(), [](const TLinha& a, const TLinha& b) { return a.Id < b.Id; });
        }
        nivel = proximo;
    }
    return mapa;
}

void Explodir(const TMapaComposicao& Mapa, const QString& Produto, const QString& NivelPai, double Fator,
              QSet<QString>& Caminho, QList<TNivelComposicao>& Saida) {
    if (Caminho.contains(Produto))
        throw uAppCore::EValidationError(
            QStringLiteral("A composição do produto %1 volta a conter o próprio produto").arg(Produto));
    Caminho.insert(Produto);
    int n = 0;
    for (const TLinha& l : Mapa.value(Produto)) {
        const QString pos = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
        const QString nivel = NivelPai.isEmpty() ? pos : NivelPai + u'.' + pos;
        const double qtde = l.Qtde * Fator;
        Saida.append({Produto, l.Item, nivel, qtde, l.Unid});
        Explodir(Mapa, l.Item, nivel, qtde, Caminho, Saida);
    }
    Caminho.remove(Produto);
}

// 0 when the item has no factor for the unit.
double Fator(TDBContext Ctx, const QString& Item, const QString& Unidade) {
    TComandoProducao q(Ctx, QStringLiteral("select fator_conv from produtos_unidades_composicao where acodproduto = "
                                           ":acodproduto and unidade = :unidade"));
    q.Param("acodproduto", Item.trimmed()).Param("unidade", Unidade.trimmed()).Executar();
    return q.Eof() ? 0 : q.Numero("fator_conv");
}

// The items' prices per stock unit and the factors, each read once per roll-up.
class TPrecosCusto {
public:
    TPrecosCusto(TDBContext Ctx, const QString& TipoPreco)
        : FCtx(Ctx), FColuna(TipoPreco.trimmed() == u"C" ? "nprecocusto" : "nprecocompra_nf") {}

    Currency PrecoComposicao(const QString& Item, const QString& Unidade) {
        const QString chave = Item + u'\x1f' + Unidade.trimmed();
        const auto achado = FPrecos.constFind(chave);
        if (achado != FPrecos.constEnd()) return *achado;
        TComandoProducao q(FCtx, QStringLiteral("select %1 preco from produtos where acodproduto = :acodproduto and "
                                                "acodempresa = :acodempresa")
                                     .arg(QLatin1String(FColuna)));
        q.Param("acodproduto", Item).Param("acodempresa", EmpresaProducao()).Executar();
        const Currency preco = q.Eof() ? Currency() : q.Moeda("preco");
        const double f = Fator(FCtx, Item, Unidade);
        const Currency unitario = f == 0 ? Currency() : AplicarTaxa(preco, f, TRegraDinheiro::ABNT, 4);
        FPrecos.insert(chave, unitario);
        return unitario;
    }

private:
    TDBContext FCtx;
    const char* FColuna;
    QHash<QString, Currency> FPrecos;
};

void Custear(const TMapaComposicao& Mapa, TPrecosCusto& Precos, const QString& Produto, double FatorQtde,
             QSet<QString>& Caminho, Currency& Total) {
    if (Caminho.contains(Produto))
        throw uAppCore::EValidationError(
            QStringLiteral("A composição do produto %1 volta a conter o próprio produto").arg(Produto));
    Caminho.insert(Produto);
    const double f = FatorQtde > 0 ? FatorQtde : 1;
    for (const TLinha& l : Mapa.value(Produto)) {
        const Currency unitario = Precos.PrecoComposicao(l.Item, l.Unid);
        if (unitario == Currency())
            throw uAppCore::EValidationError(
                QStringLiteral("A unidade de transformação para produção '%1', da matéria-prima %2, não está "
                               "cadastrada")
                    .arg(l.Unid.trimmed(), l.Item.trimmed()));
        const double q = l.Qtde * f;
        Total += AplicarTaxa(unitario, q, TRegraDinheiro::ABNT, 4);
        Custear(Mapa, Precos, l.Item, q, Caminho, Total);
    }
    Caminho.remove(Produto);
}

}  // namespace dmComposicaoProdutos_impl

using namespace dmComposicaoProdutos_impl;

QList<TNivelComposicao> TComposicaoProdutos::MontarNiveis(const QString& CodProduto, double FatorQtde,
                                                          TDBContext Ctx) {
    QList<TNivelComposicao> saida;
    QSet<QString> caminho;
    const QString produto = CodProduto.trimmed();
    Explodir(LerComposicoes(Ctx, produto), produto, QString(), FatorQtde, caminho, saida);
    return saida;
}

double TComposicaoProdutos::ConverterParaUnidadeEstoque(const QString& CodItem, const QString& Unidade, double Qtde,
                                                        TDBContext Ctx) {
    return Qtde * Fator(Ctx, CodItem, Unidade);
}

double TComposicaoProdutos::ConverterParaUnidadeComposicao(const QString& CodItem, const QString& Unidade,
                                                           double Qtde, TDBContext Ctx) {
    const double f = Fator(Ctx, CodItem, Unidade);
    return f == 0 ? 0 : Qtde / f;
}

Currency TComposicaoProdutos::ConverterPrecoUnidadeComposicao(const QString& CodItem, const QString& Unidade,
                                                              Currency Preco, TDBContext Ctx) {
    const double f = Fator(Ctx, CodItem, Unidade);
    return f == 0 ? Currency() : AplicarTaxa(Preco, f, TRegraDinheiro::ABNT, 4);
}

Currency TComposicaoProdutos::CalcularCusto(const QString& CodProduto, const QString& TipoPreco, double FatorQtde,
                                            TDBContext Ctx) {
    const QString produto = CodProduto.trimmed();
    TPrecosCusto precos(Ctx, TipoPreco);
    QSet<QString> caminho;
    Currency total;
    Custear(LerComposicoes(Ctx, produto), precos, produto, FatorQtde, caminho, total);
    return ArredondarDinheiroABNT(total, 2);
}

QList<TMateriaPrimaComposicao> TComposicaoProdutos::ListarMateriaPrima(const QString& CodProduto, QString& Revenda,
                                                                        TDBContext Ctx) {
    Revenda.clear();
    const QList<TNivelComposicao> niveis = MontarNiveis(CodProduto, 1, Ctx);
    // The items' types in a few statements, not one per item.
    QHash<QString, QString> tipos;
    QStringList codigos;
    for (const TNivelComposicao& n : niveis)
        if (!codigos.contains(n.CodFilho)) codigos << n.CodFilho;
    for (int i = 0; i < codigos.size(); i += 200) {
        const QStringList parte = codigos.mid(i, 200);
        QStringList marcas;
        for (int k = 0; k < parte.size(); ++k) marcas << QStringLiteral(":p%1").arg(k);
        TComandoProducao q(Ctx, QStringLiteral("select acodproduto, tipoproduto from produtos where acodempresa = "
                                               ":acodempresa and acodproduto in (%1)")
                                    .arg(marcas.join(u',')));
        q.Param("acodempresa", EmpresaProducao());
        for (int k = 0; k < parte.size(); ++k) q.Param(QStringLiteral("p%1").arg(k).toLatin1().constData(), parte[k]);
        for (q.Executar(); !q.Eof(); q.Next()) tipos.insert(q.Texto("acodproduto"), q.Texto("tipoproduto"));
    }
    QList<TMateriaPrimaComposicao> materias;
    for (const TNivelComposicao& n : niveis) {
        const QString tipo = tipos.value(n.CodFilho, QStringLiteral("0"));
        if (tipo == u"1") {
            Revenda = n.CodFilho;
            return {};
        }
        if (tipo != u"P") continue;
        auto it = std::find_if(materias.begin(), materias.end(),
                               [&](const TMateriaPrimaComposicao& m) { return m.CodProd == n.CodFilho; });
        if (it != materias.end())
            it->QtdeProd += n.Qtde;
        else
            materias.append({n.CodFilho, n.UndFilho, n.Qtde});
    }
    return materias;
}
