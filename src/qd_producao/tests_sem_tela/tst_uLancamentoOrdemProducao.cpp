// The launch of a production order with no screen: the bill of materials
// exploded, the requisition with its stock moves, the lot, the order and
// the history written in the caller's transaction, and nothing left of them
// when anything fails before the caller commits.
#include "BancoProducao.h"

#include <dmProdutosLotes.h>
#include <dmSequencias.h>
#include <uAppCoreExcecoes.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

namespace tst_uLancamentoOrdemProducao_impl {

class TLancamentoTest : public TBancoProducao {};

TEST_F(TLancamentoTest, RunsWithoutAnyApplicationOfTheScreen) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));
}

// 10 units of 2 × A + 0,5 × B ask 20 A and 5 B, moved at once from sector 6
// into sector 10, all of it invisible until the caller commits.
TEST_F(TLancamentoTest, LaunchWritesEverythingInTheCallersTransaction) {
    TLancamentoOrdemProducao l(Sessao->Contexto());
    const TResultadoLancamento r = l.Lancar(Pedido(10));
    EXPECT_EQ(r.CodOrdem, QStringLiteral("1"));
    EXPECT_EQ(r.Lote, QStringLiteral("1"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_ordem")), 0);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 100);
    Sessao->Commit();

    const auto itens = Consultar(QStringLiteral("select acodproduto, qtde, qtde_atendida, un from pcp_requisicoes_items "
                                                "where requisicao_id = :r order by item_id"),
                                 {{QStringLiteral("r"), r.RequisicaoId}});
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].value(0).toString(), QStringLiteral("2001"));
    EXPECT_DOUBLE_EQ(VarToFloat(itens[0].value(1)), 20);
    EXPECT_DOUBLE_EQ(VarToFloat(itens[0].value(2)), 0);
    EXPECT_EQ(itens[1].value(0).toString(), QStringLiteral("2002"));
    EXPECT_DOUBLE_EQ(VarToFloat(itens[1].value(1)), 5);
    EXPECT_EQ(itens[1].value(3).toString().trimmed(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 80);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 20);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 6), 45);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 10), 5);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from movestoq where aobservacao = :o"),
                     {{QStringLiteral("o"), QStringLiteral("LANC REQ PRODUCAO Nº %1 (SAIDA MATERIA-PRIMA)")
                                                .arg(r.RequisicaoId, 6, 10, QLatin1Char('0'))}}),
              2);
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("LA+PP"));
    const auto ordem = Consultar(QStringLiteral("select qtde_produzir, lote_id, requisicao_id, prioridade, observacao, "
                                                "acodempresa from pcp_ordem where id = :i"),
                                 {{QStringLiteral("i"), r.OrdemId}});
    EXPECT_DOUBLE_EQ(VarToFloat(ordem[0].value(0)), 10);
    EXPECT_EQ(ordem[0].value(1).toInt(), r.LoteId);
    EXPECT_EQ(ordem[0].value(2).toInt(), r.RequisicaoId);
    EXPECT_EQ(ordem[0].value(3).toString(), QStringLiteral("2"));
    EXPECT_EQ(ordem[0].value(4).toString(), QStringLiteral("LOTE DE TESTE"));
    EXPECT_EQ(ordem[0].value(5).toString().trimmed(), QStringLiteral("1"));
    // 30 minutes a unit on the one resource.
    EXPECT_DOUBLE_EQ(VarToFloat(Consultar(QStringLiteral("select qtde_utilizar from pcp_ordem_recursos where ordem_id "
                                                         "= :i"),
                                          {{QStringLiteral("i"), r.OrdemId}})
                                    .value(0)
                                    .value(0)),
                     300);
    const auto hist = Consultar(QStringLiteral("select observacao, status_op, fase_op, usuario_id, descricao_situacao "
                                               "from pcp_ordem_historico where ordem_id = :i"),
                                {{QStringLiteral("i"), r.OrdemId}});
    ASSERT_EQ(hist.size(), 1);
    EXPECT_EQ(hist[0].value(0).toString(), QStringLiteral("LANCAMENTO DA ORDEM DE PRODUCAO"));
    EXPECT_EQ(hist[0].value(1).toString().trimmed(), QStringLiteral("LA"));
    EXPECT_EQ(hist[0].value(3).toInt(), 1);
    EXPECT_EQ(hist[0].value(4).toString(), QStringLiteral("LANCADA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes_hist where requisicao_id = :r and status = "
                                    "'D'"),
                     {{QStringLiteral("r"), r.RequisicaoId}}),
              1);
}

// A failure after the stock posting (here the order's insert refused by the
// database) leaves no requisition, no stock move, no lot and no number once
// the owner of the transaction rolls it back: the next launch takes 1 again.
TEST_F(TLancamentoTest, AFailureAfterTheStockPostingLeavesNothing) {
    Executar(QStringLiteral("create exception e_teste_ordem 'ordem recusada no teste'"));
    Executar(QStringLiteral("create trigger t_teste_ordem for pcp_ordem before insert as begin "
                            "if (new.observacao = 'FALHAR') then exception e_teste_ordem; end"));
    TLancamentoOrdemProducao l(Sessao->Contexto());
    TDadosLancamento d = Pedido(10);
    d.Observacao = QStringLiteral("falhar");
    EXPECT_ANY_THROW(l.Lancar(d));
    Sessao->Rollback();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_requisicoes_items")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from movestoq where atipomov <> 'I'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes")), 0);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 100);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 0);

    Sessao->StartTransaction();
    EXPECT_EQ(Lancar(10).CodOrdem, QStringLiteral("1"));
    EXPECT_EQ(Consultar(QStringLiteral("select lote from produtos_lotes")).value(0).value(0).toString(),
              QStringLiteral("1"));
}

struct TCasoRecusa {
    const char* Nome;
    std::function<void(TDadosLancamento&)> Alterar;
    const char* Mensagem;
};

TEST_F(TLancamentoTest, EachBadFieldIsRefusedByName) {
    const TCasoRecusa casos[] = {
        {"no product", [](TDadosLancamento& d) { d.CodProduto = QStringLiteral("0"); }, "Produto inválido"},
        {"no line", [](TDadosLancamento& d) { d.LinhaId = 0; }, "Linha de produção inválida"},
        {"unknown line", [](TDadosLancamento& d) { d.LinhaId = 99; }, "Linha de produção inválida"},
        {"no situation", [](TDadosLancamento& d) { d.SituacaoId = 0; }, "Situação inválida"},
        {"situation of another pair", [](TDadosLancamento& d) { d.SituacaoId = 2; }, "Situação inválida"},
        {"no quantity", [](TDadosLancamento& d) { d.Quantidade = 0; }, "Quantidade inválida"},
        {"below the line's minimum", [](TDadosLancamento& d) { d.Quantidade = 4; },
         "Quantidade terá que ser igual ou maior a quantidade mínima para produção"},
        {"more than the stock", [](TDadosLancamento& d) { d.Quantidade = 51; },
         "Materiais insuficientes para lançar a Ordem de Produção"},
        {"end before start", [](TDadosLancamento& d) { d.PrevFim = d.PrevInicio.Value() - 1; },
         "A data fim não poderá ser menor que a data de inicio"},
        {"start in the past", [](TDadosLancamento& d) { d.PrevInicio = Now().Value() - 1.0 / 24; },
         "A data de inicio não poderá ser menor do que a atual"},
    };
    for (const TCasoRecusa& c : casos) {
        TDadosLancamento d = Pedido(10);
        c.Alterar(d);
        TLancamentoOrdemProducao l(Sessao->Contexto());
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { l.Lancar(d); }), QString::fromUtf8(c.Mensagem)) << c.Nome;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_ordem")), 0);
}

// The quantity equal to the line's minimum passes; a material with exactly
// the stock needed is not short.
TEST_F(TLancamentoTest, TheEdgesOfMinimumAndStockPass) {
    Estoque(QStringLiteral("2001"), 6, 10);
    TLancamentoOrdemProducao l(Sessao->Contexto());
    TDadosLancamento d = Pedido(5);
    l.Analisar(d);
    ASSERT_EQ(l.Materiais().size(), 2);
    EXPECT_DOUBLE_EQ(l.Materiais()[0].QtdComposicao, 10);
    EXPECT_DOUBLE_EQ(l.Materiais()[0].QtdFalta, 0);
    EXPECT_NO_THROW(l.Lancar(d));
}

TEST_F(TLancamentoTest, GoodsForResaleInTheBillStopTheAnalysis) {
    NovoProduto(QStringLiteral("3001"));
    Composicao(QStringLiteral("1000"), QStringLiteral("3001"), 1, QStringLiteral("UN"));
    TLancamentoOrdemProducao l(Sessao->Contexto());
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { l.Analisar(Pedido(10)); }),
              QStringLiteral("O ítem 3001 do produto 1000 não é matéria-prima. A análise deste lançamento de Ordem de "
                             "Produção será anulada!"));
    EXPECT_TRUE(l.Materiais().isEmpty());
}

// Two stations drawing lot numbers at the same moment: the second waits for
// the first's counter row and gets the next number.
TEST_F(TLancamentoTest, ALotNumberIsNeverGivenTwice) {
    const TLoteProducao primeiro = TProdutosLotes::CriarLote(Sessao->Contexto(), QStringLiteral("1000"));
    QString segundo;
    EXPECT_EQ(NaOutraEstacao([&](TDBContext Ctx) { segundo = TProdutosLotes::CriarLote(Ctx, QStringLiteral("1000")).Lote; }),
              QString());
    EXPECT_EQ(primeiro.Lote, QStringLiteral("1"));
    EXPECT_EQ(segundo, QStringLiteral("2"));
}

}  // namespace tst_uLancamentoOrdemProducao_impl
