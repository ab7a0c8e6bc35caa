#include "dmComposicaoProdutos.h"

#include "uComandoProducao.h"

#include <uAppCoreExcecoes.h>

#include <QHash>
#include <QSet>

namespace dmComposicaoProdutos_impl {

struct TLinha {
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
            TComandoProducao q(Ctx, QStringLiteral("select acodproduto, item_id, unid, qtde from pcp_composicao where "
                                                   "acodproduto in (%1) order by id")
                                        .arg(marcas.join(u',')));
            for (int k = 0; k < parte.size(); ++k) q.Param(QStringLiteral("p%1").arg(k).toLatin1().constData(), parte[k]);
            for (const QString& p : parte) mapa.insert(p, {});
            for (q.Executar(); !q.Eof(); q.Next()) {
                const QString item = q.Texto("item_id");
                mapa[q.Texto("acodproduto")].append({item, q.Texto("unid"), q.Numero("qtde")});
                if (!mapa.contains(item) && !proximo.contains(item)) proximo << item;
            }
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
