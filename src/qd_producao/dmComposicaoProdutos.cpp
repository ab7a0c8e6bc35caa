#include "dmComposicaoProdutos.h"

#include "uComandoProducao.h"

#include <uAppCoreExcecoes.h>

#include <QSet>

namespace dmComposicaoProdutos_impl {

struct TLinha {
    QString Item;
    QString Unid;
    double Qtde = 0;
};

QList<TLinha> Linhas(TDBContext Ctx, const QString& Produto) {
    QList<TLinha> linhas;
    TComandoProducao q(Ctx, QStringLiteral("select item_id, unid, qtde from pcp_composicao where acodproduto = "
                                           ":acodproduto order by id"));
    q.Param("acodproduto", Produto).Executar();
    for (; !q.Eof(); q.Next()) linhas.append({q.Texto("item_id"), q.Texto("unid"), q.Numero("qtde")});
    return linhas;
}

void Explodir(TDBContext Ctx, const QString& Produto, const QString& NivelPai, double Fator, QSet<QString>& Caminho,
              QList<TNivelComposicao>& Saida) {
    if (Caminho.contains(Produto))
        throw uAppCore::EValidationError(
            QStringLiteral("A composição do produto %1 volta a conter o próprio produto").arg(Produto));
    Caminho.insert(Produto);
    int n = 0;
    for (const TLinha& l : Linhas(Ctx, Produto)) {
        const QString pos = QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0'));
        const QString nivel = NivelPai.isEmpty() ? pos : NivelPai + u'.' + pos;
        const double qtde = l.Qtde * Fator;
        Saida.append({Produto, l.Item, nivel, qtde, l.Unid});
        Explodir(Ctx, l.Item, nivel, qtde, Caminho, Saida);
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
    Explodir(Ctx, CodProduto.trimmed(), QString(), FatorQtde, caminho, saida);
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
