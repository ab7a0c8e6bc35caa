// The production reports' figures against a hand count over the finished
// orders and losses of March 2026 (OrdensFinalizadas.h).
#include "BancoProducao.h"
#include "OrdensFinalizadas.h"

#include <DateUtils.h>
#include <uAppCoreExcecoes.h>
#include <uRelatoriosProducao.h>

#include <gtest/gtest.h>

namespace tst_uRelatoriosProducao_impl {

class TRelatoriosProducaoTest : public TOrdensFinalizadas<TBancoProducao> {
protected:
    template <class F>
    QString Recusa(F Acao) {
        try {
            Acao();
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QStringLiteral("<aceito>");
    }
};

TEST_F(TRelatoriosProducaoTest, FinishedOrdersOfThePeriodByProduct) {
    const TProducaoPorProduto r = TRelatoriosProducao::ProducaoPorProduto(Sessao->Contexto(), Marco1, Marco31);
    ASSERT_EQ(r.Produtos.size(), 1);
    const TProducaoProduto& p = r.Produtos[0];
    EXPECT_EQ(p.CodProduto, QStringLiteral("1000"));
    EXPECT_EQ(p.CustoUnitario, Currency(8));
    // By end date: the order with nothing made first, the one of the last second after it.
    ASSERT_EQ(p.Ordens.size(), 2);
    EXPECT_EQ(p.Ordens[0].CodOrdem, QStringLiteral("OP2"));
    EXPECT_EQ(p.Ordens[0].Custo, Currency());
    EXPECT_EQ(p.Ordens[0].DuracaoDias, 3);
    EXPECT_EQ(p.Ordens[1].CodOrdem, QStringLiteral("OP1"));
    EXPECT_EQ(p.Ordens[1].Custo, Currency(80));
    EXPECT_DOUBLE_EQ(p.QtdeProduzir, 14);
    EXPECT_DOUBLE_EQ(p.QtdeProduzida, 10);
    EXPECT_DOUBLE_EQ(p.QtdeNaoProduzida, 4);
    EXPECT_EQ(p.Subtotal, Currency(80));
    EXPECT_EQ(r.QtdeOrdens, 2);
    EXPECT_EQ(r.Total, Currency(80));
    // Another product's filter lists nothing.
    EXPECT_TRUE(TRelatoriosProducao::ProducaoPorProduto(Sessao->Contexto(), Marco1, Marco31, QStringLiteral("2001"))
                    .Produtos.isEmpty());
}

TEST_F(TRelatoriosProducaoTest, LossesSummedPerMaterialAndUnit) {
    struct {
        TDataPerdas Data;
        // code|unit|quantity|value per line, by description then unit
        QStringList Linhas;
    } casos[] = {
        // Order 1 was launched in February and finished in March: counted by its end only.
        {TDataPerdas::Finalizacao, {"2001|UN|4|8", "2002|G|200|4", "2002|KG|0.5|10"}},
        {TDataPerdas::Lancamento, {"2001|UN|51|102", "2002|G|200|4"}},
        {TDataPerdas::Inicio, {"2001|UN|51|102", "2002|G|200|4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(TRelatoriosProducao::RotuloData(c.Data).toStdString());
        QStringList linhas;
        for (const TPerdaMaterial& m :
             TRelatoriosProducao::PerdasSintetico(Sessao->Contexto(), Marco1, Marco31, c.Data))
            linhas << QStringLiteral("%1|%2|%3|%4").arg(m.CodProduto, m.Unidade).arg(m.QtdePerdida).arg(m.Valor.ToDouble());
        EXPECT_EQ(linhas, c.Linhas);
    }
    EXPECT_EQ(TRelatoriosProducao::DescricaoPerdas(Marco1, Marco31, TDataPerdas::Inicio),
              QStringLiteral("Período de 01/03/2026 a 31/03/2026 - Considerando a Data de Inicialização e o preço de "
                             "custo"));
}

TEST_F(TRelatoriosProducaoTest, LossesPerOrderUnderEachMaterial) {
    const QList<TPerdaOrdem> r = TRelatoriosProducao::PerdasAnalitico(Sessao->Contexto(), Marco1, Marco31,
                                                                      TDataPerdas::Finalizacao, QStringLiteral("2002"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].CodOrdem, QStringLiteral("OP1"));
    EXPECT_EQ(r[0].Valor, Currency(10));
    EXPECT_EQ(r[0].CodProdutoOrdem, QStringLiteral("1000"));
    EXPECT_EQ(r[1].CodOrdem, QStringLiteral("OP2"));
    EXPECT_EQ(r[1].Unidade, QStringLiteral("G"));
    EXPECT_EQ(r[1].Valor, Currency(4));
}

TEST_F(TRelatoriosProducaoTest, LossesRefusedWithoutRowsOrWithoutAUnit) {
    const QString semUnidade = QStringLiteral("A unidade de transformação para produção 'CX', da matéria-prima 2001, "
                                              "não está cadastrada");
    const QString semPerdas = QStringLiteral("Não há perdas de Matéria-prima nesse período");
    EXPECT_EQ(Recusa([&] {
                  TRelatoriosProducao::PerdasSintetico(Sessao->Contexto(), QDate(2025, 1, 1), QDate(2025, 1, 31),
                                                       TDataPerdas::Finalizacao);
              }),
              semPerdas);
    Perda(2, "2001", "CX", 1);
    EXPECT_EQ(Recusa([&] {
                  TRelatoriosProducao::PerdasSintetico(Sessao->Contexto(), Marco1, Marco31, TDataPerdas::Finalizacao);
              }),
              semUnidade);
    EXPECT_EQ(Recusa([&] {
                  TRelatoriosProducao::PerdasAnalitico(Sessao->Contexto(), Marco1, Marco31, TDataPerdas::Finalizacao);
              }),
              semUnidade);
}

}  // namespace tst_uRelatoriosProducao_impl
