// The income statement, the financial indicators and the statement frame's
// period and amount rules over a seeded ledger.
#include "BancoDemonstrativos.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uBalancete.h>
#include <uDRE.h>
#include <uDiarioFinanceiro.h>
#include <uExtratoConciliacao.h>
#include <uDemonstrativoFinanceiro.h>
#include <uIndicadoresFinanceiros.h>

#include <gtest/gtest.h>

namespace tst_uDemonstrativosFinanceiros_impl {

TDateTime Dia(int Ano, int Mes, int D) { return EncodeDate(Word(Ano), Word(Mes), Word(D)); }

class TDemonstrativosTest : public TBancoDemonstrativos {
protected:
    // March 2026: revenue 100 000, deductions 10 000, cost 40 000 and
    // expenses 30 000; around it, entries that must not count.
    void LancarMarco() {
        Lancar(QDate(2026, 3, 1), Clientes, ReceitaMercadorias, 70000);  // the first day counts
        Lancar(QDate(2026, 3, 31), Caixa, ReceitaProdutos, 30000);       // so does the last
        Lancar(QDate(2026, 3, 10), ImpostosVendas, Caixa, 10000);
        Lancar(QDate(2026, 3, 20), CustoMercadorias, Estoque, 40000);
        Lancar(QDate(2026, 3, 15), DespesasGerais, Caixa, 20000);
        Lancar(QDate(2026, 3, 16), DespesasVendas, Caixa, 10000);
        Lancar(QDate(2026, 2, 28), Clientes, ReceitaMercadorias, 5555);      // before
        Lancar(QDate(2026, 4, 1), Clientes, ReceitaMercadorias, 7777);       // after
        Lancar(QDate(2026, 3, 10), Clientes, ReceitaMercadorias, 9999, 2);   // the branch's
    }
};

}  // namespace tst_uDemonstrativosFinanceiros_impl

using namespace tst_uDemonstrativosFinanceiros_impl;

TEST_F(TDemonstrativosTest, IncomeStatementOfAMonthFromItsPostings) {
    LancarMarco();
    TDRE dre;
    dre.Gerar(Dia(2026, 3, 1), Dia(2026, 3, 31));
    const struct {
        int Ordem;
        double Valor;
        double Percentual;
    } esperado[] = {
        {1, 100000, 100}, {2, 30000, 30}, {3, 70000, 70}, {4, 0, 0},    {5, 10000, 100}, {8, 10000, 100},
        {9, 90000, 0},    {10, 40000, 100}, {12, 40000, 100}, {14, 50000, 0}, {15, 30000, 100}, {16, 10000, 33.33},
        {17, 20000, 66.67}, {19, 0, 100}, {22, 20000, 0},   {29, 20000, 0}, {31, 20000, 0},   {33, 20000, 0},
    };
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.Ordem);
        EXPECT_DOUBLE_EQ(dre.Linha(e.Ordem).Valor.ToDouble(), e.Valor);
        EXPECT_DOUBLE_EQ(dre.Linha(e.Ordem).Percentual, e.Percentual);
    }
    EXPECT_EQ(dre.ResultadoLiquido().Descricao, QStringLiteral("= RESULTADO LÍQUIDO (Lucro)"));
    EXPECT_EQ(TDRE::TextoPercentual(dre.DespesasVendas()), QStringLiteral("(33,33%)"));
    EXPECT_EQ(TDRE::TextoPercentual(dre.ResultadoOperacional()), QStringLiteral("(0%)"));
    EXPECT_EQ(TDRE::TextoPercentual(dre.CustoVendas()), QStringLiteral("(100%)"));
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(dre.Linha(i).Ordem, i);
}

TEST_F(TDemonstrativosTest, AQuietPeriodAndALoss) {
    LancarMarco();
    // A period the ledger holds nothing of is refused, not printed as zeros
    // that read as a month without sales; one day is a period.
    TDRE vazio;
    try {
        vazio.Gerar(Dia(2026, 5, 1), Dia(2026, 5, 1));
        ADD_FAILURE() << "a period without postings was built";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não há lançamentos contábeis nesse período"));
    }
    EXPECT_FALSE(vazio.Gerado());
    EXPECT_EQ(vazio.ResultadoLiquido().Descricao, QStringLiteral("= RESULTADO LÍQUIDO"));
    EXPECT_EQ(TDRE::TextoPercentual(vazio.ReceitaOperacionalBruta()), QStringLiteral("(0%)"));
    // A day of the month posted is enough: its lines are what it moved.
    Lancar(QDate(2026, 5, 1), DespesasGerais, Caixa, 10);
    vazio.Gerar(Dia(2026, 5, 1), Dia(2026, 5, 1));
    EXPECT_EQ(vazio.ReceitaVendaMercadorias().Valor, Currency());
    EXPECT_EQ(TDRE::TextoPercentual(vazio.ReceitaOperacionalBruta()), QStringLiteral("(100%)"));
    EXPECT_EQ(TDRE::TextoPercentual(vazio.ReceitaVendaMercadorias()), QStringLiteral("(0%)"));

    Lancar(QDate(2026, 6, 5), DespesasGerais, Caixa, 1234.56);
    TDRE prejuizo;
    prejuizo.Gerar(Dia(2026, 6, 1), Dia(2026, 6, 30));
    EXPECT_DOUBLE_EQ(prejuizo.ResultadoLiquido().Valor.ToDouble(), -1234.56);
    EXPECT_EQ(prejuizo.ResultadoLiquido().Descricao, QStringLiteral("= RESULTADO LÍQUIDO (Prejuizo)"));
}

TEST_F(TDemonstrativosTest, RefusalsOfTheIncomeStatement) {
    TDRE dre;
    try {
        dre.Gerar(Dia(2026, 3, 2), Dia(2026, 3, 1));
        ADD_FAILURE() << "a reversed period was built";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Período inválido"));
    }
    Executar(QStringLiteral("update contas_contabeis set uid = null where row_id = 23"));
    try {
        dre.Gerar(Dia(2026, 3, 1), Dia(2026, 3, 31));
        ADD_FAILURE() << "a role without account was built";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Não há conta contábil configurada com o CICC: {32CAEBCA-99BB-4A62-A013-B3BC07764CCC} "));
    }
    EXPECT_FALSE(dre.Gerado());
    EXPECT_EQ(dre.ResultadoLiquido().Valor, Currency());
}

TEST(TDREPartilha, SharesOfAGroup) {
    const struct {
        double Grupo;
        std::vector<double> Membros, Percentuais;
    } casos[] = {
        {100, {60, 30, 10}, {60, 30, 10}},
        {3, {1, 1, 1}, {33.33, 33.33, 33.34}},            // the last takes what remains
        {80, {100, -20, 0}, {125, 0, 0}},                 // a negative member, a last one at zero
        {50, {-10, 60}, {0, 100}},                        // the remainder is not reduced by a negative member
        {0, {10, -10}, {0, 0}},                           // nothing to share
        {200, {0.25, 199.75}, {0.12, 99.88}},            // 12,5 rounds to even
    };
    for (const auto& c : casos) {
        std::vector<Currency> membros;
        for (double m : c.Membros) membros.push_back(Currency(m));
        const std::vector<double> percentuais = TDRE::Partilhar(Currency(c.Grupo), membros);
        ASSERT_EQ(percentuais.size(), c.Percentuais.size());
        for (size_t i = 0; i < percentuais.size(); ++i)
            EXPECT_NEAR(percentuais[i], c.Percentuais[i], 1e-9) << c.Grupo << " #" << i;
    }
}

// Stock 5 000 at both ends and 40 000 bought: the cost of sales is 40 000.
// With the closing stock at 8 000 the same cost means 43 000 bought; each
// stock counts once.
TEST_F(TDemonstrativosTest, PurchasesTakeEachStockOnce) {
    Lancar(QDate(2026, 2, 10), Estoque, Fornecedores, 5000);
    Lancar(QDate(2026, 3, 5), Estoque, Fornecedores, 40000);
    Lancar(QDate(2026, 3, 25), CustoMercadorias, Estoque, 30000);
    Lancar(QDate(2026, 3, 26), CustoProdutos, Estoque, 10000);
    Lancar(QDate(2025, 12, 26), CustoProdutos, Estoque, 777);  // last year's cost is not this period's
    Lancar(QDate(2025, 12, 20), Estoque, Fornecedores, 777);
    EXPECT_EQ(TIndicadoresFinanceiros::ObterCompras(Dia(2026, 3, 1), Dia(2026, 3, 31)), Currency(40000));
    Lancar(QDate(2026, 3, 27), Estoque, Fornecedores, 3000);
    EXPECT_EQ(TIndicadoresFinanceiros::ObterCompras(Dia(2026, 3, 1), Dia(2026, 3, 31)), Currency(43000));
    // Average of the stock before the first day (5 000) and after the last (8 000).
    EXPECT_EQ(TIndicadoresFinanceiros::ObterSaldoMedio(QStringLiteral("1.1.03"), Dia(2026, 3, 1), Dia(2026, 3, 31)),
              Currency(6500));
}

// The average balance is halved in money: nothing before the first day and
// 0,03 after the last average 0,015, whose half goes to the even centavo,
// 0,02 (halved as a double it was 0,01499… and came out 0,01).
TEST_F(TDemonstrativosTest, TheAverageBalanceIsHalvedInMoney) {
    Lancar(QDate(2026, 3, 5), Estoque, Fornecedores, 0.03);
    EXPECT_EQ(TIndicadoresFinanceiros::ObterSaldoMedio(QStringLiteral("1.1.03"), Dia(2026, 3, 1), Dia(2026, 3, 31)),
              Currency::FromUnits(200));
}

TEST_F(TDemonstrativosTest, IndicatorsOfAMonth) {
    LancarMarco();
    Lancar(QDate(2026, 2, 10), Estoque, Fornecedores, 60000);
    Lancar(QDate(2026, 3, 12), Estoque, Fornecedores, 20000);
    TIndicadoresFinanceiros ind;
    ind.Calcular(Dia(2026, 3, 1), Dia(2026, 3, 31));
    // Net revenue 90 000: gross result 50 000, operating and net 20 000.
    EXPECT_DOUBLE_EQ(ind.MargemBruta().Valor, 56);
    EXPECT_DOUBLE_EQ(ind.MargemOperacional().Valor, 22);
    EXPECT_DOUBLE_EQ(ind.MargemLiquida().Valor, 22);
    EXPECT_EQ(TIndicadoresFinanceiros::TextoValor(ind.MargemBruta()), QStringLiteral("56%"));
    // Customers from 5 555 to 75 555: average 40 555; 100 000 of gross revenue.
    EXPECT_DOUBLE_EQ(ind.GiroContasReceber().Valor, 2.47);
    EXPECT_DOUBLE_EQ(ind.PrazoMedioContasReceber().Valor, 147.77);
    EXPECT_EQ(TIndicadoresFinanceiros::TextoValor(ind.PrazoMedioContasReceber()), QStringLiteral("147,77"));
    // Stock 60 000 → 40 000 (bought 20 000, cost 40 000): purchases 20 000,
    // suppliers 60 000 → 80 000.
    EXPECT_DOUBLE_EQ(ind.GiroContasPagar().Valor, 0.29);
    EXPECT_DOUBLE_EQ(ind.GiroEstoque().Valor, 0.8);
    EXPECT_DOUBLE_EQ(ind.PrazoMedioEstoque().Valor, 456.25);
    for (size_t i = 11; i < 20; ++i) EXPECT_EQ(ind.Dados()[i].Valor, 0) << ind.Dados()[i].Nome.toStdString();
    EXPECT_TRUE(ind.NecessidadeCapitalGiro().Descricao.startsWith(QStringLiteral("A necessidade de capital")));
}

TEST(TIndicadoresMargem, MarginsAndQuotients) {
    EXPECT_DOUBLE_EQ(TIndicadoresFinanceiros::Margem(Currency(2500.0), Currency(10000.0)), 25);
    EXPECT_DOUBLE_EQ(TIndicadoresFinanceiros::Margem(Currency(10000.0), Currency(10000.0)), 0);  // no costs: 0, not 100
    EXPECT_DOUBLE_EQ(TIndicadoresFinanceiros::Margem(Currency(10.0), Currency()), 0);
    EXPECT_DOUBLE_EQ(TIndicadoresFinanceiros::Quociente(365, 0), 0);
}

TEST(TPeriodoDemonstrativo, TheFramesPeriodCheck) {
    const struct {
        const char* Inicio;
        const char* Fim;
        const char* Erro;
    } casos[] = {
        {"01/03/2026", "31/03/2026", nullptr},
        {"31/03/2026", "31/03/2026", nullptr},
        {"01/04/2026", "31/03/2026", "Período inválido"},
        {"31/02/2026", "31/03/2026", "Data inválida"},
        {"01/03/2026", "  /  /    ", "Data inválida"},
        {"", "31/03/2026", "Data inválida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Inicio + std::string(" a ") + c.Fim);
        try {
            const TPeriodoDemonstrativo p =
                TPeriodoDemonstrativo::Verificar(QString::fromLatin1(c.Inicio), QString::fromLatin1(c.Fim));
            EXPECT_EQ(c.Erro, nullptr);
            EXPECT_EQ(p.Inicio, StartOfTheDay(StrToDate(QString::fromLatin1(c.Inicio))));
            EXPECT_EQ(p.Fim, EndOfTheDay(StrToDate(QString::fromLatin1(c.Fim))));
        } catch (const uAppCore::EValidationError& e) {
            ASSERT_NE(c.Erro, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Erro));
        }
    }
    const TVariaveisDemonstrativo v =
        TVariaveisDemonstrativo::Criar(QStringLiteral("T"), QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"),
                                       QStringLiteral("3.2.1.0"));
    EXPECT_EQ(v.DescricaoRelatorio, QStringLiteral("Período de 01/03/2026 a 31/03/2026"));
    EXPECT_EQ(v.QuindoraVersao, QStringLiteral("Quindora 3.2.1.0"));
    EXPECT_EQ(v.ObsValoresReais, QStringLiteral("Valores em Reais (R$)"));
    EXPECT_EQ(FormatarValorDemonstrativo(Currency(1234567.891)), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormatarValorDemonstrativo(Currency(-0.5)), QStringLiteral("-0,50"));
}

namespace tst_uDemonstrativosFinanceiros_impl {

// The seeded chart under three roots, a customer's own account under the
// customers and a credit-nature recovery under the expenses.
class TBalanceteTest : public TDemonstrativosTest {
protected:
    TBalanceteTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Nome;
            const char* Tipo;
            const char* Classe;
            int Mae;
        } contas[] = {{100, "1", "ATIVO", "D", "S", 0},          {200, "2", "PASSIVO", "C", "S", 0},
                      {300, "3", "DESPESAS", "D", "S", 0},       {400, "4", "RECEITAS", "C", "S", 0},
                      {101, "1.1.02.001", "C-0001 JOAO", "D", "A", Clientes},
                      {102, "1.1.02.001.1", "SUBCONTA DO JOAO", "D", "A", 101},
                      {301, "3.99", "RECUPERACAO DE DESPESAS", "C", "A", 300}};
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id) values (:i, :c, :n, :t, :k, :m)"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                      {QStringLiteral("t"), QString::fromLatin1(c.Tipo)},
                      {QStringLiteral("k"), QString::fromLatin1(c.Classe)},
                      {QStringLiteral("m"), c.Mae ? QVariant(c.Mae) : QVariant()}});
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 100 where row_id in (1, 2, 4)"));
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 200 where row_id = 3"));
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 300 where codigo starting with '3.' "
                                "and row_id <> 301"));
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 400 where codigo starting with '4.'"));
        LancarMarco();
        Lancar(QDate(2026, 2, 3), 101, ReceitaMercadorias, 800);
        Lancar(QDate(2026, 3, 3), 102, ReceitaMercadorias, 300);
        Lancar(QDate(2026, 3, 4), Caixa, 101, 250);
        Lancar(QDate(2026, 3, 9), Caixa, 301, 500);
    }

    Currency SaldoDoLedger(int Conta, const QDate& Dia) {
        return Currency(Consultar(QStringLiteral("select saldo from sp_get_saldo_conta(1, :c, :d)"),
                                  {{QStringLiteral("c"), Conta}, {QStringLiteral("d"), Dia}})
                            .value(0)
                            .value(0)
                            .toDouble());
    }
};

}  // namespace tst_uDemonstrativosFinanceiros_impl

TEST_F(TBalanceteTest, EveryBalanceIsTheLedgersAndDebitsEqualCredits) {
    const std::vector<TLinhaBalancete> linhas = TBalancete::Gerar(Dia(2026, 3, 1), Dia(2026, 3, 31), false);
    QStringList codigos;
    Currency debitos, creditos;
    for (const TLinhaBalancete& l : linhas) {
        SCOPED_TRACE(l.CodConta.toStdString());
        codigos << l.CodConta;
        EXPECT_EQ(l.SaldoInicial, SaldoDoLedger(l.RowIDConta, QDate(2026, 2, 28)));
        EXPECT_EQ(l.SaldoFinal, SaldoDoLedger(l.RowIDConta, QDate(2026, 3, 31)));
        if (l.IDContaMae != 0) continue;
        const bool credora = l.TipoConta == QLatin1String("C");
        debitos += credora ? l.VrTotalSaidas : l.VrTotalEntradas;
        creditos += credora ? l.VrTotalEntradas : l.VrTotalSaidas;
    }
    EXPECT_EQ(debitos, creditos);
    EXPECT_NE(debitos, Currency());
    // Depth first in code order; the customer's account and its child are not listed.
    EXPECT_EQ(codigos.join(u' '), QStringLiteral("1 1.1.01 1.1.02 1.1.03 2 2.1.01 3 3.10 3.3.1 3.3.2 3.3.3 3.4.1 3.4.2 "
                                                 "3.4.3 3.5.1 3.5.2 3.5.3 3.6.1 3.7.2 3.8.2 3.9 3.99 4 4.1 4.2 4.3 4.6.2 "
                                                 "4.7.1 4.8.1"));
    auto linha = [&](const char* Codigo) {
        for (const TLinhaBalancete& l : linhas)
            if (l.CodConta == QLatin1String(Codigo)) return l;
        return TLinhaBalancete{};
    };
    // The customers moved 70 000 + 300 in and 250 out, the hidden account's included.
    EXPECT_DOUBLE_EQ(linha("1.1.02").VrTotalEntradas.ToDouble(), 70300);
    EXPECT_DOUBLE_EQ(linha("1.1.02").VrTotalSaidas.ToDouble(), 250);
    // The recovery's credit is an exit of the debit-nature expenses.
    EXPECT_DOUBLE_EQ(linha("3").VrTotalEntradas.ToDouble(), 80000);
    EXPECT_DOUBLE_EQ(linha("3").VrTotalSaidas.ToDouble(), 500);
    EXPECT_DOUBLE_EQ(linha("3.99").VrTotalEntradas.ToDouble(), 500);
    // An account without entries in the period keeps its balance.
    EXPECT_EQ(linha("4.3").VrTotalEntradas, Currency());
    EXPECT_EQ(linha("4.3").SaldoFinal, linha("4.3").SaldoInicial);
}

TEST_F(TBalanceteTest, OnlyTotalsKeepsTheSyntheticAccounts) {
    QStringList codigos;
    for (const TLinhaBalancete& l : TBalancete::Gerar(Dia(2026, 3, 1), Dia(2026, 3, 31), true)) codigos << l.CodConta;
    EXPECT_EQ(codigos, (QStringList{"1", "2", "3", "4"}));
}

// A line typed in March for February counts in March by the day typed and in
// February by the day it occurred; a line without debit account keeps an
// empty code; the branch's lines are not the head office's.
TEST_F(TDemonstrativosTest, LaunchesByTheDayTypedOrOccurred) {
    Lancar(QDate(2026, 2, 20), DespesasGerais, Caixa, 150);
    Executar(QStringLiteral("update contas_contabeis_trans set dt_transacao = '2026-03-05 08:00' where row_id = 1"));
    Lancar(QDate(2026, 3, 10), Caixa, ReceitaMercadorias, 80);
    Executar(QStringLiteral("update contas_contabeis_lanc set conta_deb_id = null where row_id = 2"));
    Executar(QStringLiteral("update contas_contabeis_trans set dt_transacao = '2026-03-10 11:00' where row_id = 2"));
    Lancar(QDate(2026, 3, 11), Caixa, ReceitaMercadorias, 99, 2);
    Executar(QStringLiteral("update contas_contabeis_trans set dt_transacao = '2026-03-11 11:00' where row_id = 3"));
    const auto textos = [](const std::vector<TLinhaDiario>& L) {
        QStringList t;
        for (const TLinhaDiario& l : L)
            t << QStringLiteral("%1 %2>%3").arg(l.Valor.ToDouble()).arg(l.Debito, l.Credito);
        return t.join(u';');
    };
    const struct {
        int Mes;
        TDataDiario Data;
        const char* Esperado;
    } casos[] = {{3, TDataDiario::Digitacao, "150 3.5.2>1.1.01;80 >4.2"},
                 {3, TDataDiario::Ocorrencia, "80 >4.2"},
                 {2, TDataDiario::Ocorrencia, "150 3.5.2>1.1.01"},
                 {2, TDataDiario::Digitacao, ""}};
    for (const auto& c : casos)
        EXPECT_EQ(textos(TDiarioFinanceiro::Ler(Dia(2026, c.Mes, 1), Dia(2026, c.Mes, c.Mes == 2 ? 28 : 31), c.Data)),
                  QString::fromLatin1(c.Esperado))
            << c.Mes;
}

// Two agents of the company with ledger accounts, one whose bank is not
// registered, and one of the branch: a transfer between the two accounts
// shows in both statements, with its sign; a line late on the last day counts.
TEST_F(TDemonstrativosTest, ReconciliationStatementOfAnAgent) {
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao, acodempresa) values ('001', 'BANCO DO BRASIL', '1')"));
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) values "
                            "(50, '1.1.01.50', 'BB C/C', 'D', 'A')"));
    const struct {
        int Id;
        const char* Nome;
        const char* Banco;
        const char* Empresa;
        int Conta;
    } agentes[] = {{1, "BB LOJA", "001", "1", 50}, {2, "CAIXA GERAL", "001", "1", Caixa},
                   {3, "SEM BANCO", "999", "1", Caixa}, {4, "DA FILIAL", "001", "2", Caixa},
                   {5, "SEM CONTA", "001", "1", 0}};
    for (const auto& a : agentes)
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                "dig_conta, acodempresa, conta_agente_cob_id) values (:i, :n, :b, '1234', '5', "
                                "'98765', '', :e, :c)"),
                 {{QStringLiteral("i"), a.Id},
                  {QStringLiteral("n"), QString::fromLatin1(a.Nome)},
                  {QStringLiteral("b"), QString::fromLatin1(a.Banco)},
                  {QStringLiteral("e"), QString::fromLatin1(a.Empresa)},
                  {QStringLiteral("c"), a.Conta ? QVariant(a.Conta) : QVariant()}});
    const std::vector<TAgenteExtrato> lista = TExtratoConciliacao::Agentes();
    QStringList nomes;
    for (const TAgenteExtrato& a : lista) nomes << a.Nome;
    ASSERT_EQ(nomes, (QStringList{"BB LOJA", "CAIXA GERAL"}));
    EXPECT_EQ(lista[0].CodigoNomeBanco(), QStringLiteral("001 - BANCO DO BRASIL"));
    EXPECT_EQ(lista[0].AgenciaComDigito(), QStringLiteral("1234-5"));
    EXPECT_EQ(lista[0].ContaComDigito(), QStringLiteral("98765"));

    Lancar(QDate(2026, 3, 10), 50, Caixa, 700);  // from the cash to the bank
    Lancar(QDate(2026, 3, 31), DespesasGerais, 50, 45.5);
    Executar(QStringLiteral("update contas_contabeis_trans set dt_ocorrencia = '2026-03-31 23:30' where row_id = 2"));
    Executar(QStringLiteral("update contas_contabeis_lanc set is_conciliado = 'T' where row_id = 1"));
    Lancar(QDate(2026, 4, 1), 50, Caixa, 1);
    const auto extrato = [](const TAgenteExtrato& A) {
        QStringList t;
        for (const TLinhaConciliacao& l : TExtratoConciliacao::Ler(A, Dia(2026, 3, 1), Dia(2026, 3, 31)))
            t << QStringLiteral("%1 %2 %3")
                     .arg(l.Valor.ToDouble())
                     .arg(l.CodigoConta, l.Conciliado ? QStringLiteral("S") : QStringLiteral("N"));
        return t.join(u';');
    };
    EXPECT_EQ(extrato(lista[0]), QStringLiteral("700 1.1.01 S;-45.5 3.5.2 N"));
    EXPECT_EQ(extrato(lista[1]), QStringLiteral("-700 1.1.01.50 S"));
}
