// The fixture of the purchasing tests: the product tests' company "1" (codes
// of 4 digits), user 1 logged on, products, units and a supplier, and helpers
// that put requests and purchase orders in place behind the objects' back and
// read what the objects wrote in their (uncommitted) session.
#pragma once

#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <dmConsulta.h>
#include <uEventos.h>

#include <QStringList>

class TBancoCompras : public TBancoProdutos {
protected:
    TBancoCompras() {
        NovoUsuario(1, QStringLiteral("ANA COMPRAS"));
        Logar(1);
        int idUnidade = 0;
        for (const char* u : {"UN", "CX"})
            Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (:i, :u, :u)"),
                     {{QStringLiteral("i"), ++idUnidade}, {QStringLiteral("u"), QString::fromLatin1(u)}});
        NovoProduto(QStringLiteral("0010"), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoProduto(QStringLiteral("0020"), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoFornecedor(7, QStringLiteral("DISTRIBUIDORA SETE"));
        // The rows written directly take ids below the generators'.
        Executar(QStringLiteral("set generator gen_solicitacoes_compras_id to 1000"));
        Ctx = Sessao->Contexto();
        // Audit lines name the station and the user, as the start-up sets them.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 1; };
    }
    ~TBancoCompras() override {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // A request written directly; its id.
    int NovaSolicitacao(const QString& Status, const QString& StatusAprov, const QString& Produto = QStringLiteral("0010"),
                        double Qtde = 10, const QVariantMap& Outros = {}) {
        const int id = ++FUltimaSolicitacao;
        NovaLinha(QStringLiteral("solicitacoes_compras"),
                  {{QStringLiteral("id"), id},
                   {QStringLiteral("codigo"), id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("descricao"), QStringLiteral("REPOSICAO ") + Produto},
                   {QStringLiteral("dh_criacao"), QVariant::fromValue(TDateTime(46000.5))},
                   {QStringLiteral("dh_necessidade"), QVariant::fromValue(TDateTime(46001.5))},
                   {QStringLiteral("dh_limite"), QVariant::fromValue(TDateTime(46002.5))},
                   {QStringLiteral("tipo"), QStringLiteral("R")},
                   {QStringLiteral("origem"), QStringLiteral("L")},
                   {QStringLiteral("status"), Status},
                   {QStringLiteral("status_aprov"), StatusAprov},
                   {QStringLiteral("codigo_produto"), Produto},
                   {QStringLiteral("descricao_produto"), QStringLiteral("PRODUTO ") + Produto},
                   {QStringLiteral("unidade_produto"), QStringLiteral("UN")},
                   {QStringLiteral("qtde"), Qtde},
                   {QStringLiteral("usuario_id"), 1},
                   {QStringLiteral("nome_solicitador"), QStringLiteral("ANA COMPRAS")}},
                  Outros);
        return id;
    }
    // A purchase order of supplier 7 written directly, its number equal to its id.
    void NovoPedidoCompra(int Id, const QString& Status, const QString& StatusAtend = QStringLiteral("A")) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao) values (:id, :id, 'C', :s, :a, 7, "
                                "'1', '01', '1', '2026-12-01')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("s"), Status}, {QStringLiteral("a"), StatusAtend}});
    }
    void NovoItemPedido(int PedidoId, int ItemId, const QString& Produto, double Qtde, double Atendida = 0,
                        double Valor = 10) {
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                                "nunid_trans, aunidade, status, acodempresa, desconto, npercipi) values (:p, :i, :pr, "
                                ":q, :a, :v, 1, 'UN', 'E', '1', 0, 0)"),
                 {{QStringLiteral("p"), PedidoId},
                  {QStringLiteral("i"), ItemId},
                  {QStringLiteral("pr"), Produto},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("a"), Atendida},
                  {QStringLiteral("v"), Valor}});
    }
    void Vincular(int PedidoId, int SolicitacaoId, const QString& Produto = QStringLiteral("0010")) {
        Executar(QStringLiteral("insert into itemspedido_solicitacoes (solicitacao_compra_id, pedido_id, acodproduto) "
                                "values (:s, :p, :pr)"),
                 {{QStringLiteral("s"), SolicitacaoId}, {QStringLiteral("p"), PedidoId}, {QStringLiteral("pr"), Produto}});
    }

    // The rows of a query read in the objects' session (or in Outra), as "a:b;c:d".
    QString NaSessaoLinhas(const QString& Sql) { return NaSessaoLinhas(*Sessao, Sql); }
    QString NaSessaoLinhas(IConnectionSession& Outra, const QString& Sql) {
        IConsultaPtr q = Outra.NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList campos;
            for (const auto& f : q->Fields()) campos << f->AsString().trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }
    QString Situacao(int SolicitacaoId) {
        return NaSessaoLinhas(
            QStringLiteral("select status, status_aprov from solicitacoes_compras where id = %1").arg(SolicitacaoId));
    }

    // The message of the exception Acao raises, or "<nada>".
    QString Erro(const std::function<void()>& Acao) { return TBancoProdutos::Erro<Exception>(Acao); }

    TDBContext Ctx;
    int FUltimaSolicitacao = 0;
};
