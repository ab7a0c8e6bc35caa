// The moves of a production order after its launch, the requisition's
// attendance and cancellation, pointing and finishing, each in the caller's
// transaction with its history row and stock postings.
#include "BancoProducao.h"

#include <dmOrdemProducao.h>
#include <dmProdutosLotes.h>
#include <dmRequisicoesProducao.h>
#include <uAppCoreExcecoes.h>
#include <uFinalizacaoOrdemProducao.h>
#include <uMovimentosOrdemProducao.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace tst_uMovimentosOrdemProducao_impl {

class TMovimentosTest : public TBancoProducao {
protected:
    // A launched order with its requisition served as requested.
    TResultadoLancamento LancadaEAtendida(int Quantidade = 10) {
        const TResultadoLancamento r = Lancar(Quantidade);
        TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {});
        Gravar();
        return r;
    }
    QString Mover(TMovimentoOP M, const QString& Cod, int Situacao) {
        return Erro<uAppCore::EValidationError>([&] {
            switch (M) {
            case TMovimentoOP::Iniciar: TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), Cod, Situacao, {}); break;
            case TMovimentoOP::Pausar: TMovimentosOrdemProducao::Pausar(Sessao->Contexto(), Cod, Situacao, {}); break;
            case TMovimentoOP::Cancelar: TMovimentosOrdemProducao::Cancelar(Sessao->Contexto(), Cod, Situacao, {}); break;
            case TMovimentoOP::Finalizar: {
                // What was left is counted as lost.
                QList<TMaterialFinalizacao> m = TFinalizacaoOrdemProducao::CarregarMateriais(Sessao->Contexto(), Cod);
                for (TMaterialFinalizacao& x : m) x.QtdePerdida = qMax(0.0, x.QtdeRestante);
                TFinalizacaoOrdemProducao::Finalizar(Sessao->Contexto(), Cod, Situacao, {}, {}, m);
                break;
            }
            case TMovimentoOP::Apontar: TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), Cod, 1, {}); break;
            }
        });
    }
    int Historico(const QString& Cod) {
        return Contar(QStringLiteral("select count(*) from pcp_ordem_historico h join pcp_ordem o on o.id = h.ordem_id "
                                     "where o.cod_ordem = :c"),
                      {{QStringLiteral("c"), Cod}});
    }
    QString Observacao(const QString& Sql, const fb::ParamValues& P = {}) {
        return Consultar(Sql, P).value(0).value(0).toString();
    }
};

// The road of an order, and at each stop every move it does not admit
// refused with its message; each move made writes one history row.
TEST_F(TMovimentosTest, SituationsFollowTheirRoadAndRefuseEveryOtherMove) {
    const QString cod = LancadaEAtendida().CodOrdem;
    struct TPasso {
        TMovimentoOP Movimento;
        int Situacao;
        const char* Depois;
    };
    const TPasso estrada[] = {{TMovimentoOP::Iniciar, 2, "AB+EP"},
                              {TMovimentoOP::Pausar, 3, "AB+PA"},
                              {TMovimentoOP::Iniciar, 2, "AB+EP"},
                              {TMovimentoOP::Apontar, 0, "AB+EP"},
                              {TMovimentoOP::Finalizar, 5, "FE+FI"}};
    const struct {
        TMovimentoOP M;
        int Situacao;
        const char* Verbo;
    } todos[] = {{TMovimentoOP::Iniciar, 2, "iniciada"},   {TMovimentoOP::Pausar, 3, "pausada"},
                 {TMovimentoOP::Cancelar, 4, "cancelada"}, {TMovimentoOP::Apontar, 0, "apontada"},
                 {TMovimentoOP::Finalizar, 5, "finalizada"}};
    auto admitidos = [](const QString& Par) {
        if (Par == u"LA+PP") return QList<TMovimentoOP>{TMovimentoOP::Iniciar, TMovimentoOP::Cancelar};
        if (Par == u"AB+EP") return QList<TMovimentoOP>{TMovimentoOP::Pausar, TMovimentoOP::Apontar, TMovimentoOP::Finalizar};
        if (Par == u"AB+PA")
            return QList<TMovimentoOP>{TMovimentoOP::Iniciar, TMovimentoOP::Cancelar, TMovimentoOP::Apontar,
                                       TMovimentoOP::Finalizar};
        return QList<TMovimentoOP>{};
    };
    auto texto = [](const QString& Par) {
        const QString s = Par.left(2), f = Par.right(2);
        return std::make_pair(TOrdemProducao::DescricaoStatus(s, true), TOrdemProducao::DescricaoFase(f, true));
    };
    int linhas = Historico(cod);
    for (const TPasso& p : estrada) {
        const QString agora = Situacao(cod);
        for (const auto& t : todos) {
            if (admitidos(agora).contains(t.M)) continue;
            const auto [s, f] = texto(agora);
            EXPECT_EQ(Mover(t.M, cod, t.Situacao),
                      QStringLiteral("Ordem de Produção não pode ser %1, pois está no status %2 e na fase %3")
                          .arg(QLatin1String(t.Verbo), s, f))
                << agora.toStdString() << " " << t.Verbo;
        }
        EXPECT_EQ(Mover(p.Movimento, cod, p.Situacao), QStringLiteral("<nada>")) << p.Depois;
        Gravar();
        EXPECT_EQ(Situacao(cod), QString::fromLatin1(p.Depois));
        EXPECT_EQ(Historico(cod), ++linhas) << p.Depois;
    }
    // Finished is final.
    for (const auto& t : todos) EXPECT_NE(Mover(t.M, cod, t.Situacao), QStringLiteral("<nada>"));
}

TEST_F(TMovimentosTest, CancelIsAdmittedFromLaunchedAndFromPaused) {
    const QString lancada = Lancar().CodOrdem;
    EXPECT_EQ(Mover(TMovimentoOP::Cancelar, lancada, 4), QStringLiteral("<nada>"));
    Gravar();
    EXPECT_EQ(Situacao(lancada), QStringLiteral("CA+PP"));

    const QString pausada = LancadaEAtendida().CodOrdem;
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), pausada, 2, {});
    TMovimentosOrdemProducao::Pausar(Sessao->Contexto(), pausada, 3, {});
    Gravar();
    EXPECT_EQ(Mover(TMovimentoOP::Cancelar, pausada, 4), QStringLiteral("<nada>"));
    Gravar();
    EXPECT_EQ(Situacao(pausada), QStringLiteral("CA+PP"));
    // A cancelled requisition is not cancelled again.
    EXPECT_EQ(Mover(TMovimentoOP::Cancelar, pausada, 4),
              QStringLiteral("Ordem de Produção não pode ser cancelada, pois está no status CANCELADA e na fase "
                             "PREPARAÇÃO"));
}

TEST_F(TMovimentosTest, GuardsOfTheStart) {
    const TResultadoLancamento r = Lancar();
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, QStringLiteral("99"), 2), QStringLiteral("Ordem de Produção inválida"));
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, QStringLiteral("01"), 2), QStringLiteral("Ordem de Produção inválida"));
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, r.CodOrdem, 0), QStringLiteral("Situação inválida!"));
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, r.CodOrdem, 3), QStringLiteral("Situação inválida!"));
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, r.CodOrdem, 2), QStringLiteral("A requisição para esta OP ainda não atendida"));
    TRequisicoesProducao::NaoAtender(Sessao->Contexto(), r.RequisicaoId);
    Gravar();
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, r.CodOrdem, 2), QStringLiteral("A requisição para esta OP não foi atendida"));
    // A refused requisition does not leave its order stuck: it can be cancelled.
    EXPECT_EQ(Mover(TMovimentoOP::Cancelar, r.CodOrdem, 4), QStringLiteral("<nada>"));
}

// The first start stamps the start of production; pausing and restarting keep it.
TEST_F(TMovimentosTest, ARestartKeepsTheFirstStart) {
    const QString cod = LancadaEAtendida().CodOrdem;
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), cod, 2, QStringLiteral("COMECOU"));
    Gravar();
    const QVariant inicio = Consultar(QStringLiteral("select dt_inicio from pcp_ordem")).value(0).value(0);
    ASSERT_TRUE(inicio.isValid());
    TMovimentosOrdemProducao::Pausar(Sessao->Contexto(), cod, 3, QString());
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), cod, 2, QString());
    Gravar();
    EXPECT_EQ(Consultar(QStringLiteral("select dt_inicio from pcp_ordem")).value(0).value(0), inicio);
    // A blank observation records the order's own.
    EXPECT_EQ(Observacao(QStringLiteral("select observacao from pcp_ordem_historico order by id desc")),
              QStringLiteral("LOTE DE TESTE"));
}

// Registrar writes in the caller's transaction and never commits it; a
// move whose history row fails is undone with it.
TEST_F(TMovimentosTest, TheHistoryRowStandsOrFallsWithItsMove) {
    Executar(QStringLiteral("create exception e_teste_hist 'historico recusado'"));
    Executar(QStringLiteral("create trigger t_teste_hist for pcp_ordem_historico before insert as begin "
                            "if (new.observacao = 'FALHAR') then exception e_teste_hist; end"));
    const QString cod = LancadaEAtendida().CodOrdem;
    const int antes = Historico(cod);
    ASSERT_TRUE(TOrdemProducaoHistorico::Registrar(Sessao->Contexto(), cod, QStringLiteral("A MAO")));
    EXPECT_EQ(Historico(cod), antes);
    Sessao->Rollback();
    Sessao->StartTransaction();
    EXPECT_FALSE(TOrdemProducaoHistorico::Registrar(Sessao->Contexto(), QStringLiteral("77"), QStringLiteral("X")));

    EXPECT_ANY_THROW(TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), cod, 2, QStringLiteral("FALHAR")));
    Sessao->Rollback();
    EXPECT_EQ(Situacao(cod), QStringLiteral("LA+PP"));
}

// The order and its requisition moved to company 2 by their ids: company 1's
// station no longer finds them, though the ids are the same.
TEST_F(TMovimentosTest, ReadsByIdStayInTheStationsCompany) {
    const TResultadoLancamento r = LancadaEAtendida();
    TOrdemProducao ordem(Sessao->Contexto());
    ASSERT_TRUE(ordem.CheckExist(r.OrdemId));
    Executar(QStringLiteral("update pcp_requisicoes set acodempresa = '2' where id = :i"),
             {{QStringLiteral("i"), r.RequisicaoId}});
    EXPECT_EQ(Mover(TMovimentoOP::Iniciar, r.CodOrdem, 2),
              QStringLiteral("Atenção! Inexiste uma requisição de estoque para a OP em questão"));
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>(
                  [&] { TRequisicoesProducao::RegistrarHistorico(Sessao->Contexto(), r.RequisicaoId, QStringLiteral("X")); }),
              QStringLiteral("Requisição não encontrada"));
    Executar(QStringLiteral("update pcp_ordem set acodempresa = '2' where id = :i"), {{QStringLiteral("i"), r.OrdemId}});
    EXPECT_FALSE(ordem.CheckExist(r.OrdemId));
}

// Served 3 where 2,5 were asked: the 0,5 more leaves sector 6 for sector 10.
TEST_F(TMovimentosTest, AttendanceMovesOnlyTheExcess) {
    Composicao(QStringLiteral("1000"), QStringLiteral("2003"), 0.25, QStringLiteral("UN"));
    NovoProduto(QStringLiteral("2003"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")}}, {1, 6, 10});
    Estoque(QStringLiteral("2003"), 10, 0);
    Fator(QStringLiteral("2003"), QStringLiteral("UN"), 1);
    Estoque(QStringLiteral("2003"), 6, 10);
    const TResultadoLancamento r = Lancar(10);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2003"), 6), 7.5);
    TCabecalhoRequisicaoProducao cab;
    QList<TItemRequisicaoProducao> itens;
    ASSERT_TRUE(TRequisicoesProducao::Carregar(Sessao->Contexto(), r.RequisicaoId, cab, &itens));
    const int item = itens[2].ItemId;
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] {
                  TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {{item, 2}});
              }),
              QStringLiteral("Quantidade insuficiente para atender a requisição"));
    TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {{item, 3}});
    Gravar();
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2003"), 6), 7);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2003"), 10), 3);
    // Served as asked, the other lines moved nothing more.
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 20);
    EXPECT_EQ(Observacao(QStringLiteral("select status from pcp_requisicoes")), QStringLiteral("T"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {}); }),
              QStringLiteral("Requisição não está aguardando atendimento"));
}

// A material added last to the bill but first by its code: launching,
// serving and cancelling write the materials' stock rows product by product,
// as every save writes them, not in the bill's order.
TEST_F(TMovimentosTest, StockRowsAreWrittenInProductOrder) {
    Composicao(QStringLiteral("1000"), QStringLiteral("1999"), 0.25, QStringLiteral("UN"));
    NovoProduto(QStringLiteral("1999"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")}}, {1, 6, 10});
    Estoque(QStringLiteral("1999"), 10, 0);
    Fator(QStringLiteral("1999"), QStringLiteral("UN"), 1);
    Estoque(QStringLiteral("1999"), 6, 10);
    RastrearEstoque();
    const auto emOrdem = [this] {
        const QStringList escritas = EscritasDeEstoque();
        Executar(QStringLiteral("delete from rastro_estoque"));
        QStringList ordenadas = escritas;
        std::sort(ordenadas.begin(), ordenadas.end());
        EXPECT_EQ(escritas, ordenadas);
        return escritas.contains(QStringLiteral("1999")) && escritas.contains(QStringLiteral("2002"));
    };
    const TResultadoLancamento r = Lancar(10);
    EXPECT_TRUE(emOrdem());
    TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {});
    Gravar();
    Executar(QStringLiteral("delete from rastro_estoque"));
    TMovimentosOrdemProducao::Cancelar(Sessao->Contexto(), r.CodOrdem, 4, {});
    Gravar();
    EXPECT_TRUE(emOrdem());
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("1999"), 6), 10);
}

// An order of 10 pointed 8: a material asked 5 and served 5,5 has 1,5 left;
// split 0,5 lost and 1 returned, finishing consumes 4, takes 5,5 out of
// sector 10 and gives 1 back to sector 6.
TEST_F(TMovimentosTest, FinishingSettlesEveryMaterial) {
    const TResultadoLancamento r = Lancar(10);
    TCabecalhoRequisicaoProducao cab;
    QList<TItemRequisicaoProducao> itens;
    TRequisicoesProducao::Carregar(Sessao->Contexto(), r.RequisicaoId, cab, &itens);
    TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {{itens[1].ItemId, 5.5}});
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    EXPECT_FALSE(TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 8, QStringLiteral("TURNO 1")));
    Gravar();
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("1000"), 1), 8);
    EXPECT_EQ(Observacao(QStringLiteral("select observacao from pcp_ordem_historico order by id desc")),
              QStringLiteral("Apontamento: 8 Un TURNO 1"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 3, {}); }),
              QStringLiteral("Quantidade a apontar inválida"));

    QList<TMaterialFinalizacao> m = TFinalizacaoOrdemProducao::CarregarMateriais(Sessao->Contexto(), r.CodOrdem);
    ASSERT_EQ(m.size(), 2);
    TMaterialFinalizacao& b = m[0].CodProd == u"2002" ? m[0] : m[1];
    TMaterialFinalizacao& a = m[0].CodProd == u"2002" ? m[1] : m[0];
    EXPECT_DOUBLE_EQ(b.QtdeRestante, 1.5);
    EXPECT_DOUBLE_EQ(a.QtdeRestante, 4);
    a.QtdePerdida = 4;
    b.QtdePerdida = 0.5;
    b.QtdeAproveitada = 0.9;
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] {
                  TFinalizacaoOrdemProducao::Finalizar(Sessao->Contexto(), r.CodOrdem, 5, {}, {}, m);
              }),
              QStringLiteral("É preciso definir corretamente o material 2002"));
    b.QtdeAproveitada = 1;
    TFinalizacaoOrdemProducao::Finalizar(Sessao->Contexto(), r.CodOrdem, 5, QStringLiteral("fim"), {}, m);
    Gravar();
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("FE+FI"));
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 10), 0);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 6), 45.5);
    const QString n = QStringLiteral("%1").arg(r.OrdemId, 6, 10, QLatin1Char('0'));
    EXPECT_EQ(n, QStringLiteral("000001"));
    const auto saidas = Consultar(QStringLiteral("select aobservacao, nqtdemov, setor_id from movestoq where "
                                                 "acodproduto = 2002 and aobservacao like '%FINALIZ%' order by id"));
    ASSERT_EQ(saidas.size(), 4);
    EXPECT_EQ(saidas[0].value(0).toString(), QStringLiteral("SAI FINALIZ PRODUCAO Nº 000001 (PROCESSOS)"));
    EXPECT_DOUBLE_EQ(VarToFloat(saidas[0].value(1)), -4);
    EXPECT_EQ(saidas[1].value(0).toString(), QStringLiteral("SAI APROV FINALIZ PRODUCAO Nº 000001 (PROCESSOS)"));
    EXPECT_EQ(saidas[2].value(0).toString(), QStringLiteral("ENT APROV FINALIZ PRODUCAO Nº 000001 (MATERIA-PRIMA)"));
    EXPECT_EQ(saidas[2].value(2).toInt(), 6);
    EXPECT_EQ(saidas[3].value(0).toString(), QStringLiteral("SAI PERDIDA FINALIZ PRODUCAO Nº 000001 (PROCESSOS)"));
    EXPECT_DOUBLE_EQ(VarToFloat(saidas[3].value(1)), -0.5);
    const auto mat = Consultar(QStringLiteral("select qtde_consumida, qtde_perdida, qtde_aproveitada from "
                                              "pcp_ordem_materiais where acodproduto = '2002'"));
    EXPECT_DOUBLE_EQ(VarToFloat(mat[0].value(0)), 4);
    EXPECT_DOUBLE_EQ(VarToFloat(mat[0].value(2)), 1);
    EXPECT_DOUBLE_EQ(VarToFloat(Consultar(QStringLiteral("select qtde_nao_produzida from pcp_ordem")).value(0).value(0)), 2);
    EXPECT_TRUE(Consultar(QStringLiteral("select data_fabric from produtos_lotes")).value(0).value(0).isValid());
}

// Cancelling a paused order gives back what pointed production did not
// consume; cancelling a launched one gives back everything.
TEST_F(TMovimentosTest, CancelReturnsWhatWasNotConsumed) {
    const TResultadoLancamento r = LancadaEAtendida(10);
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 4, {});
    TMovimentosOrdemProducao::Pausar(Sessao->Contexto(), r.CodOrdem, 3, {});
    TMovimentosOrdemProducao::Cancelar(Sessao->Contexto(), r.CodOrdem, 4, {});
    Gravar();
    // 20 A in process, 4 of 10 units made: 8 consumed, 12 back.
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 8);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 92);
    EXPECT_EQ(Observacao(QStringLiteral("select status from pcp_requisicoes")), QStringLiteral("C"));

    const TResultadoLancamento l = Lancar(10);
    TMovimentosOrdemProducao::Cancelar(Sessao->Contexto(), l.CodOrdem, 4, {});
    Gravar();
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 10), 2);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 6), 48);
}

// Five units made give five serials of the lot; generating again, or a
// repeated serial, is refused.
TEST_F(TMovimentosTest, SerialsOnePerUnitNeverRepeated) {
    Executar(QStringLiteral("update produtos set lpossui_serial_producao = 'T' where acodproduto = '1000'"));
    const TResultadoLancamento r = LancadaEAtendida(5);
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    EXPECT_TRUE(TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 5, {}));
    TFinalizacaoOrdemProducao::Finalizar(Sessao->Contexto(), r.CodOrdem, 5, {}, {},
                                         TFinalizacaoOrdemProducao::CarregarMateriais(Sessao->Contexto(), r.CodOrdem));
    Gravar();
    const QStringList seriais = TProdutosLotes::Seriais(Sessao->Contexto(), r.LoteId);
    ASSERT_EQ(seriais.size(), 5);
    EXPECT_TRUE(seriais[0].endsWith(QStringLiteral("0000001000001")));
    EXPECT_TRUE(seriais[4].endsWith(QStringLiteral("0000001000005")));
    EXPECT_EQ(seriais[0].size(), 19);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TProdutosLotes::GerarSeriais(Sessao->Contexto(), r.Lote); }),
              QStringLiteral("As séries já foram geradas!"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { TProdutosLotes::GravarSeriais(Sessao->Contexto(), r.LoteId, {QStringLiteral("X1"), QStringLiteral("X1")}); }),
              QStringLiteral("O serial X1 já existe neste lote"));
    EXPECT_EQ(TProdutosLotes::MontarSerial(TDateTime(45352), 152, 7), QStringLiteral("2024030000152000007"));
}

// A failed serial generation undoes the whole finish.
TEST_F(TMovimentosTest, AFinishWhoseSerialsFailLeavesTheOrderOpen) {
    Executar(QStringLiteral("update produtos set lpossui_serial_producao = 'T' where acodproduto = '1000'"));
    const TResultadoLancamento r = LancadaEAtendida(5);
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 5, {});
    Gravar();
    Executar(QStringLiteral("update produtos_lotes set lote = 'L-X'"));
    EXPECT_ANY_THROW(TFinalizacaoOrdemProducao::Finalizar(
        Sessao->Contexto(), r.CodOrdem, 5, {}, {},
        TFinalizacaoOrdemProducao::CarregarMateriais(Sessao->Contexto(), r.CodOrdem)));
    Sessao->Rollback();
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("AB+EP"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes_seriais")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from movestoq where aobservacao like '%FINALIZ%'")), 0);
}

}  // namespace tst_uMovimentosOrdemProducao_impl
