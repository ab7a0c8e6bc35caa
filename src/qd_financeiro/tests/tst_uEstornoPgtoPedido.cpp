#include "BancoFinanceiro.h"

#include <uCreditos.h>
#include <uEstornoPgtoPedido.h>

#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_uEstornoPgtoPedido_impl {

using QdTeste::Lanca;

const QString Cpf = QStringLiteral("52998224725");

// DAV 16100 of customer 2, paid at the cashier: 50,00 in cash, 30,00 by card
// and 20,00 with store credit, posted to the ledger; the cash account holds
// 500,00.
class TEstornoPgtoPedidoTest : public TBancoFinanceiro {
protected:
    TEstornoPgtoPedidoTest() {
        for (const char* sql : {"insert into formas_pgto (id, codigo, descricao, flags) values (1, '01', 'DINHEIRO', 4)",
                                "insert into formas_pgto (id, codigo, descricao, flags) values (3, '03', 'CARTAO', 20)",
                                "insert into formas_pgto (id, codigo, descricao, flags) values (5, '05', 'BOLETO', 8)",
                                "insert into formas_pgto (id, codigo, descricao, flags) values (97, '97', 'VALE CREDITO', "
                                "6)"})
            Executar(QLatin1String(sql));
        Conceder(7, QStringLiteral("ESTORN_PGTO_PED"));
        // Payments in store credit give it back through the credit's rules.
        Conceder(7, QStringLiteral("MAN_CREDITOS"));
        Logar(7);
        NovoTitular(2, Cpf);
        NovaConta(1, QStringLiteral("CAIXA LOJA"), Currency(500));
        NovaContaContabil(10);
        NovaContaContabil(20);
        NovoPedido(1, 16100, "V", "B", {{QStringLiteral("cliente_id"), 2}});
        NovoTitulo(1, 1, "16100", "A", 30);
        TCreditos creditos(Sessao->Contexto());
        creditos.LancarCredito(Cpf, QStringLiteral("00"), Currency(100), Currency(0), Now(), 7, QVariant(),
                               QVariant(), QVariant());
        const int uso = creditos.BaixarCredito(Cpf, QStringLiteral("10"), Currency(20), Now(), 7, QVariant(),
                                               QVariant(), 1, QVariant());
        Pagamento("01", 50);
        Pagamento("03", 30);
        Pagamento("97", 20, uso);
        NaSessaoExecutar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, pedido_id) values "
                                        "(1000, 'VENDA DAV 16100', 1)"),
                         {});
        NaSessaoExecutar(QStringLiteral("insert into contas_contabeis_lanc (codempresa, data, valor, conta_deb_id, "
                                        "conta_cred_id, transacao_id) values (1, current_date, 100, 10, 20, 1000)"),
                         {});
    }
    void Pagamento(const char* Forma, double Valor, const QVariant& CreditoLanc = QVariant()) {
        NaSessaoExecutar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa, "
                                        "credito_lanc_id) values (1, :p, :v, '1', :c)"),
                         {{QStringLiteral("p"), QLatin1String(Forma)},
                          {QStringLiteral("v"), Valor},
                          {QStringLiteral("c"), CreditoLanc}});
    }
    TEstornoPgtoPedido Estorno{Sessao->Contexto(), TEstornoPgtoPedido::tiDAV};
};

// Every payment puts back what it took: the account loses what came in
// (cash, card and the credit's share), the credit comes back, the ledger
// gets the opposite posting and both end cancelled.
TEST_F(TEstornoPgtoPedidoTest, EstornarPutsBackWhatEachPaymentTook) {
    QStringList passos;
    EXPECT_TRUE(Estorno.Estornar(16100, 1, [&](const QString& Passo) { passos << Passo; }));
    EXPECT_EQ(passos.size(), 7);

    EXPECT_EQ(SaldoConta(1), QStringLiteral("400"));
    EXPECT_EQ(LinhasNaSessao(QStringLiteral("select descricao, valor, formapgto from historicocontas order by id")),
              (QStringList{QStringLiteral("ESTORN. PGTO PED/OS.: 016100|-50|01"),
                           QStringLiteral("ESTORN. PGTO PED/OS.: 016100|-30|03"),
                           QStringLiteral("ESTORN. PGTO VALE CRED. PED/OS.: 016100|-20|97")}));
    TCreditos creditos(Sessao->Contexto());
    EXPECT_EQ(creditos.ObterSaldo(Cpf), Currency(100));
    EXPECT_EQ(LinhasNaSessao(QStringLiteral("select t.descricao, l.conta_deb_id, l.conta_cred_id, l.valor, l.status "
                                            "from contas_contabeis_lanc l join contas_contabeis_trans t on "
                                            "(t.row_id = l.transacao_id) order by l.row_id")),
              (QStringList{QStringLiteral("VENDA DAV 16100|10|20|100|C"), QStringLiteral("Estorno DAV16100|20|10|100|C")}));
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("C"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from contasreceber where pedido_id = 1")), QStringLiteral("0"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from pedidos_pgtos where pedido_id = 1")), QStringLiteral("0"));
    EXPECT_EQ(NaSessao(QStringLiteral("select first 1 observacoes from log_sys where tipo = '05' order by id desc")),
              QStringLiteral("Estorno de PGTO VALE CRED. DAV/PV No.: 016100 - 2-CLIENTE 16100 / Conta Debitada: CAIXA "
                             "LOJA / Valor 20,00"));
}

TEST_F(TEstornoPgtoPedidoTest, ListarPagamentosSumsTheCashLikeOnes) {
    Pagamento("05", 15);
    Currency soma;
    const QStringList linhas = Estorno.ListarPagamentos(1, soma);
    EXPECT_EQ(linhas.mid(2), (QStringList{QStringLiteral("01   DINHEIRO                       50,00"),
                                          QStringLiteral("03   CARTAO                         30,00"),
                                          QStringLiteral("97   VALE CREDITO                   20,00"),
                                          QStringLiteral("05   BOLETO                         15,00")}));
    EXPECT_EQ(soma, Currency(100));
}

// Each refusal comes before anything is written.
TEST_F(TEstornoPgtoPedidoTest, RefusalsWriteNothing) {
    NovoPedido(2, 16101, "V", "A");
    NovoPedido(3, 16102, "V", "B", {{QStringLiteral("lfaturado"), QStringLiteral("T")}});
    Executar(QStringLiteral("insert into notas (id, pedido_id, modelo) values (1, 3, '55')"));
    const auto nada = [](const QString&) {};
    EXPECT_TRUE(Lanca<EOperacaoInvalida>(
        [&] { Estorno.Estornar(16101, 1, nada); },
        QString::fromUtf8("Erro: não é possível estornar um(a) DAV/PV/OS que ainda não foi baixado(a) no caixa")));
    EXPECT_TRUE(Lanca<EOperacaoInvalida>(
        [&] { Estorno.Estornar(16102, 1, nada); },
        QString::fromUtf8("Erro: não é possível estornar o pagamento de um(a) DAV/PV/OS faturado(a)")));
    EXPECT_TRUE(Lanca<uAppCore::ERecNotFoundError>([&] { Estorno.Estornar(99999, 1, nada); },
                                                   QString::fromUtf8("DAV/PV/OS não cadastrado(a)")));
    EXPECT_TRUE(Lanca<uAppCore::ERecNotFoundError>([&] { Estorno.Estornar(16100, QVariant(), nada); },
                                                   QStringLiteral("Escolha uma conta e tente novamente.")));
    EXPECT_EQ(SaldoConta(1), QStringLiteral("500"));
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("B"));
}

// A packing slip is no invoice; another note of the order is.
TEST_F(TEstornoPgtoPedidoTest, PackingSlipsDoNotMakeTheOrderInvoiced) {
    NaSessaoExecutar(QStringLiteral("update pedidos set lfaturado = 'T' where id = 1"), {});
    Executar(QStringLiteral("insert into notas (id, pedido_id, modelo, astatus) values (1, 1, '00', 'E')"));
    EXPECT_EQ(Estorno.ValidarPedido(16100), 1);
    Estorno.CancelarRomaneioServicos(1);
    EXPECT_EQ(NaSessao(QStringLiteral("select astatus from notas where id = 1")), QStringLiteral("C"));
}

TEST_F(TEstornoPgtoPedidoTest, AnOrderWithoutLedgerEntriesIsStillReversed) {
    NaSessaoExecutar(QStringLiteral("delete from contas_contabeis_lanc"), {});
    EXPECT_FALSE(Estorno.Estornar(16100, 1, [](const QString&) {}));
    EXPECT_EQ(StatusNaSessao(1), QStringLiteral("C"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from contas_contabeis_trans")), QStringLiteral("1"));
}

TEST_F(TEstornoPgtoPedidoTest, LocalizarPedidoFindsTheNumberInTheCompanyAndType) {
    NovoPedido(4, 16100, "P", "B", {{QStringLiteral("nomecliente"), QStringLiteral("OUTRO")}});
    QString nome;
    EXPECT_EQ(Estorno.LocalizarPedido(16100, nome), 1);
    EXPECT_EQ(nome, QStringLiteral("CLIENTE 16100"));
    EXPECT_TRUE(Lanca<uAppCore::ERecNotFoundError>([&] { Estorno.LocalizarPedido(16103, nome); },
                                                   QString::fromUtf8("DAV/PV/OS não cadastrado(a) (16103)")));
}

}  // namespace tst_uEstornoPgtoPedido_impl
