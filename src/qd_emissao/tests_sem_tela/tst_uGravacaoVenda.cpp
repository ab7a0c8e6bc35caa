// The sale's writes after the note with no screen at all: the order billed
// under its lock and its payments carried to the note with the ST, on the
// caller's transaction.
#include "../tests/NotaTeste.h"

#include <QdTesting.h>
#include <uAppCoreExcecoes.h>
#include <uGravacaoVenda.h>
#include <dmSequencias.h>
#include <QdFixtureBanco.h>
#include <SysUtils.h>
#include <DateUtils.h>

#include <QScopeGuard>

#include <functional>

#include <gtest/gtest.h>

namespace tst_uGravacaoVenda_impl {

class TGravacaoVendaTest : public TNotaTeste {
protected:
    TGravacaoVendaTest() {
        Executar(
            QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, vendedor_id, "
                           "lfaturado, modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) "
                           "values (700, 700, 'V', 'B', '1', null, null, 'F', 3, '9', 0, 1, 0, '1', 'BALCAO')"));
        Executar(
            QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                           "desconto, npercipi, status, acodempresa) values (700, 1, '0001', 10, 2, 10, 0, 0, 'E', "
                           "'1')"));
    }
    // The step run in a session of its own, committed whatever it did: its
    // refusal's text (empty when it refused nothing), so a step that wrote
    // before refusing shows in the rows.
    QString RecusaDoPasso(const std::function<void(IConnectionSession&)>& Passo) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        QString mensagem;
        try {
            Passo(*sessao);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        sessao->Commit();
        return mensagem;
    }
    QString Pedido() {
        return Consultar(QStringLiteral("select lfaturado || modify || '|' || cast(i.quant_atend as integer) from "
                                        "pedidos p join itemspedido i on i.pedido_id = p.id where p.id = 700"))
            .value(0)
            .value(0)
            .toString();
    }
};

// Read with a stale modify, the order refuses the billing; read with the
// current one, it is flagged and its line served, seen only after the commit.
TEST_F(TGravacaoVendaTest, TheOrderIsBilledOnlyAsItWasRead) {
    NovaLinha({{"acodproduto", "0001"}, {"nqtde", 8}});
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { GravacaoVenda::MarcarPedidoFaturado(*sessao, 700, QStringLiteral("lfaturado"), 2); },
        QString::fromUtf8("Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente "
                          "novamente.")));
    GravacaoVenda::MarcarPedidoFaturado(*sessao, 700, QStringLiteral("lfaturado"), 3);
    GravacaoVenda::AtenderItensPedido(*sessao, 700, Itens);
    EXPECT_EQ(Pedido(), QStringLiteral("F3|2"));
    sessao->Commit();
    EXPECT_EQ(Pedido(), QStringLiteral("T4|10"));
}

// Two stations billing the same order: the second save waits for the
// first's and, once that commits, is refused as an order changed since it
// was read; held past the wait, the user reads which order. Never the
// engine's conflict, in a session that waits in the engine or polls.
TEST_F(TGravacaoVendaTest, AnOrderAnotherStationIsBillingWaitsThenRefuses) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    const char* const mudado =
        "Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente novamente.";
    const struct {
        const char* Nome;
        bool Disputada;
        int Espera;
        int LiberaEm;  // -1: held until the save gives up (then rolled back)
        const char* Mostrado;
        const char* Depois;
    } casos[] = {
        {"waiting, the other commits", true, 5000, 300, mudado, "T4|2"},
        {"polling, the other commits", false, 5000, 300, mudado, "T4|2"},
        {"held past the wait", true, 300, -1, "Outra estação está faturando o pedido 700. Tente novamente.", "F3|2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update pedidos set lfaturado = 'F', modify = 3 where id = 700"));
        EsperaRegistroOcupado = c.Espera;
        IConnectionSessionPtr sessao =
            c.Disputada ? Connection->NovaSessao(ParametrosSessaoDisputada()) : Connection->NovaSessao();
        sessao->StartTransaction();
        QString mostrado;
        {
            QdTeste::TEstacaoOcupando outra(
                QdFixtureBanco::Parametros(),
                QStringLiteral("update pedidos set lfaturado = 'T', modify = modify + 1 where id = 700"));
            if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
            try {
                GravacaoVenda::MarcarPedidoFaturado(*sessao, 700, QStringLiteral("lfaturado"), 3);
            } catch (const Exception& e) {
                mostrado = e.Message();
            }
            sessao->Rollback();
            if (c.LiberaEm >= 0) outra.Esperar();
        }
        EXPECT_EQ(mostrado, QString::fromUtf8(c.Mostrado));
        EXPECT_EQ(Pedido(), QLatin1String(c.Depois));
    }
}

// Two stations billing the same customer: the second save waits for the
// first and writes the last purchase once it commits; held past the wait,
// the user reads which customer, never the engine's conflict.
TEST_F(TGravacaoVendaTest, TheCustomersLastPurchaseWaitsForAnotherStationsSale) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (31, 'CLIENTE DISPUTADO', '1')"));
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    const struct {
        const char* Nome;
        int Espera;
        int LiberaEm;  // -1: held until the save gives up (then rolled back)
        qint64 Centavos;
        const char* Depois;
    } casos[] = {{"released", 5000, 300, 1234, "12.34"}, {"held", 300, -1, 4567, "12.34"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EsperaRegistroOcupado = c.Espera;
        IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoDisputada());
        sessao->StartTransaction();
        QdTeste::TEstacaoOcupando outra(
            QdFixtureBanco::Parametros(), QStringLiteral("update cliente set nvalorultcompra = 7 where acodcliente = 31"));
        if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
        QString mostrado;
        try {
            GravacaoVenda::RegistrarUltimaCompra(*sessao, 31, Currency::FromUnits(c.Centavos * 100), Now());
            sessao->Commit();
        } catch (const ERegistroOcupado& e) {
            mostrado = e.Message();
            sessao->Rollback();
        }
        outra.Esperar();
        EXPECT_EQ(mostrado, c.LiberaEm >= 0 ? QString()
                                            : QString::fromUtf8("Outra estação está gravando uma venda do cliente 31. "
                                                                "Tente novamente."));
        EXPECT_EQ(Consultar(QStringLiteral("select nvalorultcompra from cliente where acodcliente = 31"))
                      .value(0)
                      .value(0)
                      .toString(),
                  QLatin1String(c.Depois));
    }
}

// The ST rides on the order's payment "07", or is one of its own.
TEST_F(TGravacaoVendaTest, TheSTJoinsThePaymentOfKind07) {
    const int nota =
        static_cast<int>(Executar(QStringLiteral("insert into notas (id, documento, serie, acodempresa, "
                                                 "tipo) values (900, '1', '1', '1', 'S')")));
    ASSERT_EQ(nota, 1);
    const struct {
        double ST;
        std::initializer_list<std::pair<const char*, double>> Pedido;
        const char* Nota;
    } casos[] = {
        {12.34, {{"07", 100}}, "07|112.34"},
        {12.34, {{"01", 50}}, "01|50.00;07|12.34"},
        {0, {{"01", 50}, {"07", 20}}, "01|50.00;07|20.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ST);
        Executar(QStringLiteral("delete from pedidos_pgtos where pedido_id = 700"));
        for (const auto& [meio, valor] : c.Pedido)
            Executar(
                QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (700, :m, "
                               ":v, '1')"),
                {{QStringLiteral("m"), QLatin1String(meio)}, {QStringLiteral("v"), valor}});
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        GravacaoVenda::CopiarPagamentosPedido(*sessao, 900, 700, Currency(c.ST));
        sessao->Commit();
        QStringList linhas;
        for (const fb::Row& r : Consultar(QStringLiteral("select trim(pgto_id) || '|' || cast(valor as numeric(15,2)) "
                                                         "from notas_pgtos where nota_id = 900 order by pgto_id")))
            linhas << r.value(0).toString();
        EXPECT_EQ(linhas.join(u';'), QLatin1String(c.Nota));
        Executar(QStringLiteral("delete from notas_pgtos where nota_id = 900"));
    }
}

// Company 2's note handed to company 1's sale: each step that ties
// something to the note refuses it, and nothing of this company (its order's
// titles and cash entry, new titles, payments, instalments) nor the note's
// commissions ends up on that note.
TEST_F(TGravacaoVendaTest, NoStepTiesAnythingToAnotherCompanysNote) {
    Executar(QStringLiteral("insert into notas (id, documento, serie, acodempresa, tipo, nvalorcomissao, "
                            "nvalorcomissao_corretor) values (901, '1', '1', '2', 'S', 0, 0)"));
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                            "vr_liq, acodempresa) values (901, 1, '0001', 1, 100, 100, 100, '2')"));
    // What the order left for its note to take: a receivable and a cash entry.
    Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, pedido_id, valor_nominal, "
                            "status, acodempresa) values (7001, 'P700', 'A', 700, 10, 'A', '1')"));
    Executar(QStringLiteral("insert into movcaixa (id, acodempresa, pedido_id, descricao) values (7001, '1', 700, "
                            "'PEDIDO 700')"));
    Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (700, '01', "
                            "10, '1')"));
    NovaLinha({{"acodproduto", "0001"}, {"item_id", 1}, {"vr_liq", 100}, {"nperc_comiss_classe", 2}});
    const TDateTime hoje = Date();
    const struct {
        const char* Passo;
        std::function<void(IConnectionSession&)> Chamar;
        // The refusal; the commissions give their caller's message for a note not found.
        const char* Recusa = "A nota 901 não é da empresa atual: nada foi gravado para ela.";
    } casos[] = {
        {"cash entries", [](IConnectionSession& S) { GravacaoVenda::VincularCaixaNota(S, 901, 700); }},
        {"order's titles", [](IConnectionSession& S) { GravacaoVenda::VincularTitulosPedido(S, 700, 901); }},
        {"order's payments",
         [](IConnectionSession& S) { GravacaoVenda::CopiarPagamentosPedido(S, 901, 700, Currency(1)); }},
        {"instalment",
         [hoje](IConnectionSession& S) {
             GravacaoVenda::InserirParcelaNota(S, 901, 30, QStringLiteral("L1"), QStringLiteral("A"), hoje,
                                               IncDay(hoje, 30), Currency(10));
         }},
        {"ICMS-ST receivable",
         [hoje](IConnectionSession& S) {
             GravacaoVenda::InserirReceberICMSST(S, 901, QStringLiteral("1"), QVariant(), hoje, IncDay(hoje, 30),
                                                 Currency(10), false);
         }},
        {"ICMS-ST payable",
         [hoje](IConnectionSession& S) {
             GravacaoVenda::InserirPagarICMSST(S, 901, QStringLiteral("1"), QVariant(), hoje, IncDay(hoje, 30),
                                               Currency(10));
         }},
        {"instalments' receivables",
         [hoje](IConnectionSession& S) {
             GravacaoVenda::GravarTitulosReceber(S, 901, QStringLiteral("1"), QStringLiteral("D"), QVariant(),
                                                 QVariant(), QVariant(), false,
                                                 {{.Desdobramento = QStringLiteral("A"),
                                                   .Emissao = hoje,
                                                   .Vencimento = IncDay(hoje, 30),
                                                   .Valor = Currency(10)}},
                                                 {});
         }},
        {"seller's commission",
         [](IConnectionSession& S) { GravacaoVenda::GravarComissaoVendedor(S, 901, Currency(5), "Nota %d ausente"); },
         "Nota 901 ausente"},
        {"broker's commission",
         [](IConnectionSession& S) { GravacaoVenda::GravarComissaoCorretor(S, 901, Currency(5), "Nota %d ausente"); },
         "Nota 901 ausente"},
        {"items' commissions",
         [this](IConnectionSession& S) { GravacaoVenda::GravarComissoesItens(S, 901, Itens, 1, 1); }},
    };
    const QString tudo = QStringLiteral(
        "select ((select count(*) from contasreceber where venda_id = 901) + (select count(*) from contaspagar "
        "where nota_id = 901) + (select count(*) from movcaixa where nota_id = 901) + (select count(*) from "
        "notas_pgtos where nota_id = 901) + (select count(*) from notas_cheques where nota_id = 901)) || '|' || "
        "(select cast(nvalorcomissao + nvalorcomissao_corretor as numeric(15,2)) from notas where id = 901) || '|' "
        "|| (select cast(coalesce(nvr_comissao_vend, 0) + coalesce(nvr_comissao_corr, 0) as numeric(15,2)) from "
        "notas_items where nota_id = 901) from rdb$database");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Passo);
        EXPECT_EQ(RecusaDoPasso(c.Chamar), QString::fromUtf8(c.Recusa));
        EXPECT_EQ(Consultar(tudo).value(0).value(0).toString(), QStringLiteral("0|0.00|0.00"));
    }
}

// Company 2's order handed to company 1's sale (over company 1's own note):
// each step that bills it, serves its lines or copies its payments refuses
// it, and the order, its line and the note stay as they were.
TEST_F(TGravacaoVendaTest, NoStepBillsOrServesAnotherCompanysOrder) {
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, lfaturado, modify, "
                            "lfaturado_servicos) values (702, 702, 'V', 'B', '2', 'F', 5, 'F')"));
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                            "desconto, npercipi, status, acodempresa) values (702, 1, '0001', 10, 2, 10, 0, 0, 'E', "
                            "'2')"));
    Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (702, '01', "
                            "10, '2')"));
    Executar(QStringLiteral("insert into notas (id, documento, serie, acodempresa, tipo) values (900, '1', '1', '1', "
                            "'S')"));
    NovaLinha({{"acodproduto", "0001"}, {"nqtde", 8}});
    const struct {
        const char* Passo;
        std::function<void(IConnectionSession&)> Chamar;
    } casos[] = {
        {"billed", [](IConnectionSession& S) { GravacaoVenda::MarcarPedidoFaturado(S, 702, QStringLiteral("lfaturado"), 5); }},
        {"services billed",
         [](IConnectionSession& S) {
             GravacaoVenda::MarcarPedidoFaturado(S, 702, QStringLiteral("lfaturado_servicos"), 5);
         }},
        {"lines served", [this](IConnectionSession& S) { GravacaoVenda::AtenderItensPedido(S, 702, Itens); }},
        {"payments copied",
         [](IConnectionSession& S) { GravacaoVenda::CopiarPagamentosPedido(S, 900, 702, Currency(1)); }},
    };
    const QString tudo = QStringLiteral(
        "select p.lfaturado || p.lfaturado_servicos || p.modify || '|' || cast(i.quant_atend as integer) || '|' || "
        "(select count(*) from notas_pgtos where nota_id = 900) from pedidos p join itemspedido i on i.pedido_id = "
        "p.id where p.id = 702");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Passo);
        EXPECT_EQ(RecusaDoPasso(c.Chamar),
                  QString::fromUtf8("O pedido 702 não é da empresa atual: nada foi gravado para ele."));
        EXPECT_EQ(Consultar(tudo).value(0).value(0).toString(), QStringLiteral("FF5|2|0"));
    }
}

}  // namespace tst_uGravacaoVenda_impl
