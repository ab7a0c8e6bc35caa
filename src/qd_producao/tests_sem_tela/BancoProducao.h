// The fixture of the production rules: company "1" with a finished product
// 1000 made of 2 UN of raw material 2001 and 0,5 KG of raw material 2002,
// stock of both in sector 6, a line of one process with a stage of 30
// minutes on a labour resource, the five situations, and user 1 logged on.
// Everything the rules write goes through Sessao, which the test commits or
// rolls back as a screen would.
#pragma once

#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <dmOrdemProducao.h>
#include <uLancamentoOrdemProducao.h>

#include <SysUtils.h>

#include <chrono>
#include <functional>
#include <thread>

class TBancoProducao : public TBancoProdutos {
protected:
    TBancoProducao() {
        NovoUsuario(1, QStringLiteral("ANA PRODUCAO"));
        Logar(1);
        NovoProduto(QStringLiteral("1000"), {{QStringLiteral("tipoproduto"), QStringLiteral("A")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                             {QStringLiteral("linha_producao_id"), 1}},
                    {1, 6, 10});
        NovoProduto(QStringLiteral("2001"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}},
                    {1, 6, 10});
        NovoProduto(QStringLiteral("2002"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")},
                                             {QStringLiteral("aunidade"), QStringLiteral("KG")}},
                    {1, 6, 10});
        for (const char* p : {"1000", "2001", "2002"})
            for (int setor : {1, 6, 10}) Estoque(QString::fromLatin1(p), setor, 0);
        Estoque(QStringLiteral("2001"), 6, 100);
        Estoque(QStringLiteral("2002"), 6, 50);
        Composicao(QStringLiteral("1000"), QStringLiteral("2001"), 2, QStringLiteral("UN"));
        Composicao(QStringLiteral("1000"), QStringLiteral("2002"), 0.5, QStringLiteral("KG"));
        Fator(QStringLiteral("2001"), QStringLiteral("UN"), 1);
        Fator(QStringLiteral("2002"), QStringLiteral("KG"), 1);
        Executar(QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo, un_preparacao, "
                                "un_finalizacao, un_turno, tempo_turno) values (1, 1, 'MONTADOR', 'HOR', 1, 30, 'MO', "
                                "'MIN', 'MIN', 'HOR', 8)"));
        Executar(QStringLiteral("set generator pcp_recursos_idgen to 1"));
        Executar(QStringLiteral("insert into pcp_linhas (id, codigo, descricao, producao_min) values (1, 1, 'LINHA "
                                "MONTAGEM', 5)"));
        Executar(QStringLiteral("insert into pcp_processos (id, descricao, linha_id, qtde_producao, sequencia) values "
                                "(1, 'MONTAGEM', 1, 1, 1)"));
        Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                                "values (1, 'MONTAR', 1, 1, 30, 'MIN', 1)"));
        const char* situacoes[][3] = {{"1", "LANCADA", "LA PP"}, {"2", "EM PRODUCAO", "AB EP"},
                                      {"3", "PAUSADA", "AB PA"}, {"4", "CANCELADA", "CA PP"},
                                      {"5", "FINALIZADA", "FE FI"}};
        for (const auto& s : situacoes) {
            const QString par = QString::fromLatin1(s[2]);
            Executar(QStringLiteral("insert into pcp_ordem_situacoes (id, descricao, status_op, fase_op) values (:i, "
                                    ":d, :s, :f)"),
                     {{QStringLiteral("i"), QString::fromLatin1(s[0]).toInt()},
                      {QStringLiteral("d"), QString::fromLatin1(s[1])},
                      {QStringLiteral("s"), par.left(2)},
                      {QStringLiteral("f"), par.right(2)}});
        }
    }

    // The sector's stock set as its initial balance, so that postings add to it.
    void Estoque(const QString& Produto, int Setor, double Quant) {
        Executar(QStringLiteral("delete from movestoq where acodproduto = :p and setor_id = :s and atipomov = 'I'"),
                 {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}});
        Executar(QStringLiteral("insert into movestoq (dimplantacao, data_hora, acodempresa, acodproduto, nqtdemov, "
                                "aobservacao, acodusuario, atipomov, setor_id) values ('2026-01-02 08:00', "
                                "'2026-01-02 08:00', '1', :p, :q, 'INICIALIZACAO DO ESTOQUE', 0, 'I', :s)"),
                 {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}, {QStringLiteral("q"), Quant}});
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :a where acodproduto = :p and setor_id = :s"),
                 {{QStringLiteral("a"), Quant}, {QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}});
    }
    void Composicao(const QString& Pai, const QString& Item, double Qtde, const QString& Unid) {
        Executar(QStringLiteral("insert into pcp_composicao (acodproduto, item_id, qtde, unid) values (:p, :i, :q, :u)"),
                 {{QStringLiteral("p"), Pai}, {QStringLiteral("i"), Item}, {QStringLiteral("q"), Qtde},
                  {QStringLiteral("u"), Unid}});
    }
    void Fator(const QString& Item, const QString& Unid, double F) {
        Executar(QStringLiteral("insert into produtos_unidades_composicao (acodproduto, unidade, fator_conv) values "
                                "(:p, :u, :f)"),
                 {{QStringLiteral("p"), Item}, {QStringLiteral("u"), Unid}, {QStringLiteral("f"), F}});
    }
    // Committed stock of a sector.
    double Setor(const QString& Produto, int Setor) {
        return VarToFloat(Consultar(QStringLiteral("select nestoqatual from produtos_estoque where acodproduto = :p "
                                                   "and setor_id = :s"),
                                    {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}})
                              .value(0)
                              .value(0));
    }
    TDadosLancamento Pedido(int Quantidade = 10) {
        TDadosLancamento d;
        d.CodProduto = QStringLiteral("1000");
        d.Quantidade = Quantidade;
        d.LinhaId = 1;
        d.PrevInicio = Now().Value() + 1.0 / 24;
        d.PrevFim = Now().Value() + 2;
        d.SituacaoId = 1;
        d.Observacao = QStringLiteral("lote de teste");
        return d;
    }
    // A launch committed as the screen commits it.
    TResultadoLancamento Lancar(int Quantidade = 10) {
        TLancamentoOrdemProducao l(Sessao->Contexto());
        const TResultadoLancamento r = l.Lancar(Pedido(Quantidade));
        Sessao->Commit();
        Sessao->StartTransaction();
        return r;
    }
    void Gravar() {
        Sessao->Commit();
        Sessao->StartTransaction();
    }
    QString Situacao(const QString& CodOrdem) {
        const auto linhas = Consultar(QStringLiteral("select status, fase from pcp_ordem where cod_ordem = :c"),
                                      {{QStringLiteral("c"), CodOrdem}});
        return linhas.isEmpty() ? QStringLiteral("<none>")
                                : linhas[0].value(0).toString().trimmed() + u'+' + linhas[0].value(1).toString().trimmed();
    }
    int Contar(const QString& Sql, const fb::ParamValues& P = {}) { return Consultar(Sql, P).value(0).value(0).toInt(); }
    // Acao run and committed by a second station on its own connection while
    // Sessao still holds what it wrote; Sessao commits a moment later. The
    // second station's error, empty when it had none.
    QString NaOutraEstacao(const std::function<void(TDBContext)>& Acao) {
        QString erro;
        std::thread estacao([&] {
            try {
                const fb::ConnectParams p = Parametros();
                auto conexao = TConnection::CriarConexao(p.database, p.user, p.password);
                IConnectionSessionPtr s = conexao->NovaSessao();
                s->StartTransaction();
                Acao(s->Contexto());
                s->Commit();
            } catch (const Exception& e) {
                erro = e.Message();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Sessao->Commit();
        estacao.join();
        return erro;
    }
};
