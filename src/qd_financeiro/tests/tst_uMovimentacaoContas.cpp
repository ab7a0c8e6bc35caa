// The accounts' rules over fixture rows: the movement refusals, the
// supervisor's release of a limit, the per-user access to groups, the
// audited deletion, the holders' list and the statement's running balance.
#include "BancoContasFinanceiro.h"

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <Variants.h>
#include <dmContas.h>
#include <dmContasEx.h>
#include <uMovimentacaoContas.h>

#include <gtest/gtest.h>

#include <optional>

namespace tst_uMovimentacaoContas_impl {

class TMovimentacaoContasTest : public TBancoContasFinanceiro {
protected:
    TMovimentacaoContasTest() {
        NovoUsuario(5, QStringLiteral("OPERADOR"));
        Conceder(5, QStringLiteral("CONTAS"));
        Logar(5);
        // The audit line names the station.
        ArquivoConfig = FPastaEstacao.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
    }
    ~TMovimentacaoContasTest() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    TMovimentoConta Movimento(TOperacaoConta Operacao, double Valor) {
        TMovimentoConta m;
        m.Operacao = Operacao;
        m.Valor = Currency(Valor);
        m.Descricao = QStringLiteral("TESTE");
        m.Data = EncodeDate(2026, 3, 10);
        return m;
    }
    QString Movimentos(int Id) {
        return Valor(QStringLiteral("select count(*) from historicocontas where conta_id = :i"),
                     {{QStringLiteral("i"), Id}});
    }

    QdTeste::TPastaTemporaria FPastaEstacao;
    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TContas Contas{nullptr, Sessao->Contexto()};
    TContas Destino{nullptr, Sessao->Contexto()};
};

}  // namespace tst_uMovimentacaoContas_impl

using namespace tst_uMovimentacaoContas_impl;

// Each refusal (another company's account among them, on either side of a
// transfer) carries its Portuguese message and, after the caller's
// rollback, leaves the balance and the history as they were; a limit passes
// only with the supervisor's release, which is asked only for the limit.
TEST_F(TMovimentacaoContasTest, RefusalsAndTheSupervisorsReleaseOfTheLimit) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (9, 'ANA', '1')"));
    const struct {
        const char* Caso;
        TNovaConta Conta;
        TOperacaoConta Operacao;
        double Valor;
        TDateTime Data;
        bool Libera;
        const char* Erro;  // empty: posted
        int Perguntas;
        const char* SaldoFinal;
        std::optional<TNovaConta> Destino{};  // a transfer's
    } casos[] = {
        {"blocked credit account refuses a withdrawal",
         {.Tipo = QStringLiteral("C"), .Saldo = 100, .Bloqueada = true}, ocRetirada, 10, {}, true,
         "A conta está bloqueada. Motivo: CHEQUE DEVOLVIDO", 0, "100"},
        {"blocked debit account refuses a deposit",
         {.Nome = QStringLiteral("BANCO"), .Saldo = 100, .Bloqueada = true}, ocDeposito, 10, {}, true,
         "A conta BANCO está bloqueada. Motivo: CHEQUE DEVOLVIDO", 0, "100"},
        {"limit exceeded without a release",
         {.Saldo = -90, .Limite = 100, .CheckLimite = true}, ocRetirada, 20, {}, false,
         "Operação excede o limite da conta CAIXA. Limite: 100,00. Saldo atual: -90,00", 1, "-90"},
        {"limit exceeded with the supervisor's release",
         {.Saldo = -90, .Limite = 100, .CheckLimite = true}, ocRetirada, 20, {}, true, "", 1, "-110"},
        {"within the limit asks nobody",
         {.Saldo = -90, .Limite = 100, .CheckLimite = true}, ocRetirada, 10, {}, true, "", 0, "-100"},
        {"negative balance is no limit to release",
         {.Saldo = 5, .PermiteNegativo = false}, ocRetirada, 10, {}, true,
         "A conta CAIXA não permite um saldo negativo", 0, "5"},
        {"a customer's account is not moved here",
         {.Saldo = 5, .ClienteID = 9}, ocDeposito, 10, {}, true, "Não é possivel movimentar uma conta vinculada", 0,
         "5"},
        {"a date before the account was opened",
         {.Saldo = 5}, ocDeposito, 10, EncodeDate(2026, 1, 1), true,
         "A data da Movimentação é anterior a data da criação da conta.", 0, "5"},
        {"another company's account",
         {.Nome = QStringLiteral("CAIXA FILIAL"), .Saldo = 5, .Empresa = QStringLiteral("2")}, ocDeposito, 10, {}, true,
         "A conta CAIXA FILIAL pertence a outra empresa e não pode ser movimentada aqui.", 0, "5"},
        {"a transfer into another company's account",
         {.Saldo = 50}, ocTransferencia, 10, {}, true,
         "A conta CAIXA FILIAL pertence a outra empresa e não pode ser movimentada aqui.", 0, "50",
         TNovaConta{.Nome = QStringLiteral("CAIXA FILIAL"), .Empresa = QStringLiteral("2")}},
        {"the creation day itself", {.Saldo = 5}, ocDeposito, 10.005, EncodeDate(2026, 1, 2), true, "", 0, "15,01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int id = NovaConta(c.Conta);
        ASSERT_TRUE(Contas.FindByKey(id));
        const int destino = c.Destino ? NovaConta(*c.Destino) : 0;
        if (c.Destino) ASSERT_TRUE(Destino.FindByKey(destino));
        TMovimentoConta m = Movimento(c.Operacao, c.Valor);
        if (c.Data != TDateTime()) m.Data = c.Data;
        int perguntas = 0;
        QString erro;
        try {
            LancarMovimentoConta(Contas, c.Destino ? &Destino : nullptr, m, 0, [&] {
                ++perguntas;
                return c.Libera;
            });
            Sessao->CommitRetaining();
        } catch (const EContaError& e) {
            erro = e.Message();
            Sessao->RollbackRetaining();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(perguntas, c.Perguntas);
        EXPECT_EQ(Saldo(id), QString::fromUtf8(c.SaldoFinal));
        EXPECT_EQ(Movimentos(id), erro.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
        if (c.Destino) EXPECT_EQ(Movimentos(destino), QStringLiteral("0"));
        EXPECT_TRUE(Contas.VerificarLimite) << "the release lasts one movement";
    }
}

// A transfer into an account whose limit it breaks asks for the release too;
// the destination may belong to anyone.
TEST_F(TMovimentacaoContasTest, TransferAsksForTheDestinationsLimit) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (9, 'ANA', '1')"));
    const int origem = NovaConta({.Nome = QStringLiteral("BANCO"), .Saldo = 1000});
    // A customer's account: its limit bounds the balance either way.
    const int destino = NovaConta({.Nome = QStringLiteral("C/0009"), .Tipo = QStringLiteral("C"), .Limite = 300,
                                   .CheckLimite = true, .ClienteID = 9});
    ASSERT_TRUE(Contas.FindByKey(origem));
    ASSERT_TRUE(Destino.FindByKey(destino));
    int perguntas = 0;
    EXPECT_THROW(LancarMovimentoConta(Contas, &Destino, Movimento(ocTransferencia, 400), 0,
                                      [&] { return ++perguntas, false; }),
                 EContaError);
    Sessao->RollbackRetaining();
    EXPECT_EQ(perguntas, 1);
    ASSERT_TRUE(Contas.FindByKey(origem));
    ASSERT_TRUE(Destino.FindByKey(destino));
    LancarMovimentoConta(Contas, &Destino, Movimento(ocTransferencia, 400), 0, [] { return true; });
    Sessao->CommitRetaining();
    EXPECT_EQ(Saldo(origem), QStringLiteral("600"));
    EXPECT_EQ(Saldo(destino), QStringLiteral("-400"));
}

// A user opens a group with a grant on it or above it and no denial on the
// way; supervisors and the top level are open to everyone.
TEST_F(TMovimentacaoContasTest, GroupsOpenByGrantsAndDenialsUpTheTree) {
    const int bancos = NovoGrupo(QStringLiteral("BANCOS"));
    const int itau = NovoGrupo(QStringLiteral("ITAU"), bancos);
    const int reservado = NovoGrupo(QStringLiteral("RESERVADO"), bancos);
    Permissao(bancos, 11, true, false);
    Permissao(reservado, 11, false, true);
    const struct {
        const char* Caso;
        QVariant Grupo;
        int Usuario;
        bool Supervisor;
        bool Abre;
    } casos[] = {
        {"grant on the group", bancos, 11, false, true},
        {"grant above", itau, 11, false, true},
        {"denial below the grant", reservado, 11, false, false},
        {"no grant at all", itau, 12, false, false},
        {"supervisor", reservado, 12, true, true},
        {"top level", QVariant(), 12, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(UsuarioPodeAbrirGrupo(Contas, c.Grupo, c.Usuario, c.Supervisor), c.Abre);
    }
}

// Deleting writes one audit line of type 03; a deletion the database refuses
// (the account has movements) reports false and the rollback takes the line.
TEST_F(TMovimentacaoContasTest, DeletionIsAuditedOnceOrNotAtAll) {
    const int livre = NovaConta({.Nome = QStringLiteral("CAIXA VELHO"), .Saldo = 1234.5});
    const int usada = NovaConta({.Nome = QStringLiteral("CAIXA NOVO")});
    Executar(QStringLiteral("insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao) "
                            "values ('1', :c, '2026-03-01', 'X', 1, 'R')"),
             {{QStringLiteral("c"), usada}});
    ASSERT_TRUE(Contas.FindByKey(livre));
    EXPECT_TRUE(ExcluirContaComAuditoria(Contas, Sessao->GetTransaction()));
    Sessao->CommitRetaining();
    ASSERT_TRUE(Contas.FindByKey(usada));
    EXPECT_FALSE(ExcluirContaComAuditoria(Contas, Sessao->GetTransaction()));
    Sessao->RollbackRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select list(observacoes || '|' || tipo) from log_sys")),
              QStringLiteral("Conta Excluida: %1 - CAIXA VELHO / Saldo Atual: R$ 1.234,50|03").arg(livre));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas where id = :i"), {{QStringLiteral("i"), usada}}),
              QStringLiteral("1"));
}

// The holders' list names the customer, the supplier and the seller of an
// account, and nobody for the store's own.
TEST_F(TMovimentacaoContasTest, ContasExNamesEachAccountsHolder) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (9, 'ANA', '1')"));
    const int grupo = NovoGrupo(QStringLiteral("PESSOAS"));
    const int cliente = NovaConta({.Nome = QStringLiteral("C/0009"), .ClienteID = 9, .GrupoID = grupo});
    const int vendedor = NovaConta({.Nome = QStringLiteral("V/0001"), .GrupoID = grupo});
    NovaConta({.Nome = QStringLiteral("CAIXA"), .GrupoID = grupo});
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, conta_id) values (1, 'BETO', :c)"),
             {{QStringLiteral("c"), vendedor}});
    TContasEx contas(nullptr, Sessao->Contexto());
    ASSERT_TRUE(contas.FindByGrupo(grupo, -1));
    QStringList linhas;
    for (contas.First(); !contas.Eof(); contas.Next()) linhas << contas.GetNome() + u'|' + contas.GetTitular();
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("C/0009|ANA;CAIXA|;V/0001|BETO"));
    ASSERT_TRUE(contas.FindByKey(cliente));
    EXPECT_EQ(contas.GetTitular(), QStringLiteral("ANA"));

    // The search: a prefix of the holder or of the name, typed in any case;
    // a typed "%" is a plain character; empty lists the company's rows only.
    NovaConta({.Nome = QStringLiteral("CAIXA FILIAL"), .Empresa = QStringLiteral("2")});
    const struct {
        const char* Texto;
        bool PorTitular;
        const char* Nomes;
    } casos[] = {{"an", true, "C/0009"},  {"caix", false, "CAIXA"}, {"%", false, ""},
                 {"be", true, "V/0001"},  {"", false, "C/0009,CAIXA,PESSOAS,V/0001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList nomes;
        for (const TContaEncontrada& e :
             PesquisarContas(Sessao->Contexto(), QLatin1String(c.Texto), c.PorTitular, 12, true))
            nomes << e.Nome;
        nomes.sort();
        EXPECT_EQ(nomes.join(u','), QLatin1String(c.Nomes));
    }
}

// A user denied a group finds neither it nor what it holds, nor another
// company's accounts, and cannot open them by id; a supervisor passes the
// groups but never the company.
TEST_F(TMovimentacaoContasTest, SearchAndOpeningKeepToTheCompanyAndTheUsersGroups) {
    const int restrito = NovoGrupo(QStringLiteral("GRUPO RESTRITO"));
    const int cofre = NovaConta({.Nome = QStringLiteral("COFRE DIRETORIA"), .GrupoID = restrito});
    const int loja = NovoGrupo(QStringLiteral("LOJA"));
    const int caixaLoja = NovaConta({.Nome = QStringLiteral("CAIXA LOJA"), .GrupoID = loja});
    const int caixa = NovaConta({.Nome = QStringLiteral("CAIXA")});
    const int filial = NovaConta({.Nome = QStringLiteral("CAIXA FILIAL"), .Empresa = QStringLiteral("2")});
    Permissao(restrito, 12, false, true);
    Permissao(loja, 12, true, false);
    const auto achadas = [&](bool Supervisor) {
        QStringList nomes;
        for (const TContaEncontrada& e : PesquisarContas(Sessao->Contexto(), QString(), false, 12, Supervisor))
            nomes << e.Nome;
        nomes.sort();
        return nomes.join(u',');
    };
    EXPECT_EQ(achadas(false), QStringLiteral("CAIXA,CAIXA LOJA,LOJA"));
    EXPECT_EQ(achadas(true), QStringLiteral("CAIXA,CAIXA LOJA,COFRE DIRETORIA,GRUPO RESTRITO,LOJA"));
    const struct {
        const char* Caso;
        int Conta;
        bool Supervisor;
        bool Abre;
    } casos[] = {
        {"the denied group's account", cofre, false, false},
        {"the other company's account", filial, false, false},
        {"the other company's account, supervisor", filial, true, false},
        {"the granted group's account", caixaLoja, false, true},
        {"a top-level account", caixa, false, true},
        {"the denied group's account, supervisor", cofre, true, true},
        {"no such account", 999, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(UsuarioPodeAbrirConta(Sessao->Contexto(), c.Conta, 12, c.Supervisor), c.Abre);
    }
}

// The statement runs the balance on from the one before the period's first
// day, to the end of its last; a transfer counts as a deposit when it raised
// the balance.
TEST_F(TMovimentacaoContasTest, StatementRunsTheBalanceFromBeforeThePeriod) {
    const int id = NovaConta({.Saldo = 50});
    const struct {
        const char* Quando;
        double Valor;
        const char* Operacao;
    } movimentos[] = {{"2026-03-01 10:00", 20, "R"},       {"2026-03-05 09:00", -30, "D"},
                      {"2026-03-05 09:00", 100, "T"},      {"2026-03-06 11:00", -15, "T"},
                      {"2026-03-09 23:59:59", 7, "R"},     {"2026-03-10 00:00", 1, "R"}};
    for (const auto& m : movimentos)
        Executar(QStringLiteral("insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, "
                                "operacao) values ('1', :c, :d, 'M', :v, :o)"),
                 {{QStringLiteral("c"), id},
                  {QStringLiteral("d"), QString::fromLatin1(m.Quando)},
                  {QStringLiteral("v"), m.Valor},
                  {QStringLiteral("o"), QString::fromLatin1(m.Operacao)}});
    QStringList linhas;
    for (const TLinhaExtrato& l :
         ExtratoConta(Sessao->Contexto(), id, EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 9)))
        linhas << QStringLiteral("%1|%2|%3")
                      .arg(l.Depositos().ToDouble())
                      .arg(l.Retiradas().ToDouble())
                      .arg(l.Saldo.ToDouble());
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("0|30|40;100|0|140;0|15|125;7|0|132"));
    // The newest page alone: the same lines and balances, read backwards.
    const struct {
        int Limite;
        const char* Linhas;
        bool Mais;
    } paginas[] = {{2, "0|15|125;7|0|132", true}, {3, "100|0|140;0|15|125;7|0|132", true},
                   {4, "0|30|40;100|0|140;0|15|125;7|0|132", false}, {9, "0|30|40;100|0|140;0|15|125;7|0|132", false}};
    for (const auto& p : paginas) {
        SCOPED_TRACE(p.Limite);
        bool mais = !p.Mais;
        QStringList pagina;
        for (const TLinhaExtrato& l : ExtratoContaRecente(Sessao->Contexto(), id, EncodeDate(2026, 3, 2),
                                                          EncodeDate(2026, 3, 9), p.Limite, mais))
            pagina << QStringLiteral("%1|%2|%3")
                          .arg(l.Depositos().ToDouble())
                          .arg(l.Retiradas().ToDouble())
                          .arg(l.Saldo.ToDouble());
        EXPECT_EQ(pagina.join(u';'), QString::fromLatin1(p.Linhas));
        EXPECT_EQ(mais, p.Mais);
    }
}
