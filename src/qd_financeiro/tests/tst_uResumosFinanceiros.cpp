// The daily financial summary, the cash book, the expense and revenue
// summaries and the chart figures over a small chart: a cash tree, an
// expense tree and a revenue root, with postings of both companies around
// the period.
#include "BancoDemonstrativos.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uRelPlanoContas.h>
#include <uResumosFinanceiros.h>

#include <gtest/gtest.h>

namespace tst_uResumosFinanceiros_impl {

TDateTime Dia(int Ano, int Mes, int D) { return EncodeDate(Word(Ano), Word(Mes), Word(D)); }
QString Texto(TDateTime D) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

class TResumosTest : public TBancoDemonstrativos {
protected:
    enum : int {
        Despesas = 100,
        DespesasOperacionais = 101,
        Aluguel = 102,
        Energia = 103,
        Receitas = 110,
        Vendas = 111,
        CaixaLoja = 120,
        CaixaEscritorio = 121,
    };
    TResumosTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Nome;
            const char* Tipo;
            const char* Classificacao;
            int Mae;
            const char* Cicc;
        } contas[] = {
            {Despesas, "3", "DESPESAS", "D", "S", 0, "3"},
            {DespesasOperacionais, "3.01", "DESPESAS OPERACIONAIS", "D", "S", Despesas, nullptr},
            {Aluguel, "3.01.01", "ALUGUEL", "D", "A", DespesasOperacionais, nullptr},
            {Energia, "3.02", "ENERGIA", "D", "A", Despesas, nullptr},
            {Receitas, "4", "RECEITAS", "C", "S", 0, "4"},
            {Vendas, "4.01", "VENDAS", "C", "A", Receitas, nullptr},
            {CaixaLoja, "1.1.01.01", "CAIXA DA LOJA", "D", "A", 0, "1.1.01.01"},
            {CaixaEscritorio, "1.1.01.09", "CAIXA DO ESCRITORIO", "D", "A", 0, "1.1.01.01"},
        };
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, codigo_cicc, dt_abertura) values (:i, :c, :n, :t, :s, :m, :k, "
                                    "'2025-01-01')"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                      {QStringLiteral("t"), QString::fromLatin1(c.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(c.Classificacao)},
                      {QStringLiteral("m"), c.Mae ? QVariant(c.Mae) : QVariant()},
                      {QStringLiteral("k"), c.Cicc ? QVariant(QString::fromLatin1(c.Cicc)) : QVariant()}});
    }

    // March 2026, with one posting before (the opening balance), one after
    // and one of the branch, none of which may show.
    void LancarMarco() {
        Lancar(QDate(2026, 2, 20), CaixaLoja, Vendas, 500);        // before: opening balance 500
        Lancar(QDate(2026, 3, 2), CaixaLoja, Vendas, 1000);        // sale into the cash
        Lancar(QDate(2026, 3, 2), Aluguel, CaixaLoja, 300);        // rent paid from the cash
        Lancar(QDate(2026, 3, 5), Aluguel, CaixaLoja, 200);
        Lancar(QDate(2026, 3, 5), CaixaLoja, Aluguel, 40);         // a refund of rent
        Lancar(QDate(2026, 3, 6), DespesasOperacionais, CaixaEscritorio, 50);  // on a synthetic account
        Lancar(QDate(2026, 3, 31), Energia, CaixaEscritorio, 120);
        Lancar(QDate(2026, 4, 1), Aluguel, CaixaLoja, 999);        // after
        Lancar(QDate(2026, 3, 10), Aluguel, CaixaLoja, 777, 2);    // the branch's
    }
};

}  // namespace tst_uResumosFinanceiros_impl

using namespace tst_uResumosFinanceiros_impl;

// One row per account and day, by account then day; entries on the side of
// the account's nature; a synthetic account's amounts stay zero.
TEST_F(TResumosTest, DailySummaryPerAccountAndDay) {
    LancarMarco();
    const auto linhas = TResumosFinanceiros::ResumoDiario(Dia(2026, 3, 1), Dia(2026, 3, 31));
    const struct {
        const char* Dia;
        const char* Conta;
        double Entradas, Saidas, Total;
    } esperado[] = {
        {"02/03/2026", "1.1.01.01", 1000, 300, 700}, {"05/03/2026", "1.1.01.01", 40, 200, -160},
        {"06/03/2026", "1.1.01.09", 0, 50, -50},     {"31/03/2026", "1.1.01.09", 0, 120, -120},
        {"06/03/2026", "3.01", 0, 0, 0},             {"02/03/2026", "3.01.01", 300, 0, 300},
        {"05/03/2026", "3.01.01", 200, 40, 160},     {"31/03/2026", "3.02", 120, 0, 120},
        {"02/03/2026", "4.01", 1000, 0, 1000},
    };
    ASSERT_EQ(linhas.size(), std::size(esperado));
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Texto(linhas[i].DataMov), QString::fromLatin1(esperado[i].Dia));
        EXPECT_EQ(linhas[i].CodConta, QString::fromLatin1(esperado[i].Conta));
        EXPECT_DOUBLE_EQ(linhas[i].VrTotalEntradas.ToDouble(), esperado[i].Entradas);
        EXPECT_DOUBLE_EQ(linhas[i].VrTotalSaidas.ToDouble(), esperado[i].Saidas);
        EXPECT_DOUBLE_EQ(linhas[i].VrTotal.ToDouble(), esperado[i].Total);
    }
}

// Both cash accounts in code order; a debit to the cash is an entry, a
// credit an exit; the balance runs on from the first account's opening
// balance across both.
TEST_F(TResumosTest, CashBookRunsTheBalanceFromTheOpening) {
    LancarMarco();
    const auto linhas = TResumosFinanceiros::LivroCaixa(Dia(2026, 3, 1), Dia(2026, 3, 31));
    const struct {
        const char* Conta;
        const char* Contra;
        double Entrada, Saida, Saldo;
    } esperado[] = {
        {"1.1.01.01", "4.01", 1000, 0, 1500},  {"1.1.01.01", "3.01.01", 0, 300, 1200},
        {"1.1.01.01", "3.01.01", 0, 200, 1000}, {"1.1.01.01", "3.01.01", 40, 0, 1040},
        {"1.1.01.09", "3.01", 0, 50, 990},      {"1.1.01.09", "3.02", 0, 120, 870},
    };
    ASSERT_EQ(linhas.size(), std::size(esperado));
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].Codigo, QString::fromLatin1(esperado[i].Conta));
        EXPECT_EQ(linhas[i].CodigoContra, QString::fromLatin1(esperado[i].Contra));
        EXPECT_DOUBLE_EQ(linhas[i].ValorEntrada.ToDouble(), esperado[i].Entrada);
        EXPECT_DOUBLE_EQ(linhas[i].ValorSaida.ToDouble(), esperado[i].Saida);
        EXPECT_DOUBLE_EQ(linhas[i].ValorTotal.ToDouble(), esperado[i].Saldo);
        EXPECT_DOUBLE_EQ(linhas[i].Saldo.ToDouble(), 500);
    }
    EXPECT_EQ(linhas[1].TipoLancConta, QStringLiteral("C"));
    EXPECT_EQ(linhas[1].NomeContra, QStringLiteral("ALUGUEL"));
    EXPECT_EQ(linhas[1].TipoContra, QStringLiteral("D"));

    try {
        TResumosFinanceiros::LivroCaixa(Dia(2026, 5, 1), Dia(2026, 5, 31));
        FAIL() << "an empty period printed";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não há lançamentos nesse período"));
    }
}

// The twins: every posting below the root in tree order, the synthetic
// account's too; one against the nature (the rent refund) is negative.
TEST_F(TResumosTest, ExpenseAndRevenueSummariesSignByNature) {
    LancarMarco();
    const struct {
        const TResumoContasTipo* Tipo;
        std::vector<std::pair<const char*, double>> Linhas;
    } casos[] = {
        {&TResumoContasTipo::Despesas,
         {{"3.01", 50}, {"3.01.01", 300}, {"3.01.01", 200}, {"3.01.01", -40}, {"3.02", 120}}},
        {&TResumoContasTipo::Receitas, {{"4.01", 1000}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo->Titulo);
        const auto linhas = TResumosFinanceiros::ResumoContas(*c.Tipo, Dia(2026, 3, 1), Dia(2026, 3, 31));
        ASSERT_EQ(linhas.size(), c.Linhas.size());
        for (size_t i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].Codigo, QString::fromLatin1(c.Linhas[i].first)) << i;
            EXPECT_DOUBLE_EQ(linhas[i].Valor.ToDouble(), c.Linhas[i].second) << i;
        }
    }
    // The walk: each child followed at once by its own subtree; the root left out.
    QStringList arvore;
    for (const TContaResumo& c : TResumosFinanceiros::IncluirContasFilhas(Despesas)) arvore << c.CodConta;
    EXPECT_EQ(arvore.join(u','), QStringLiteral("3.01,3.01.01,3.02"));
}

TEST_F(TResumosTest, SummaryWithoutItsRootIsRefused) {
    Executar(QStringLiteral("update contas_contabeis set codigo_cicc = null where row_id = :i"),
             {{QStringLiteral("i"), int(Receitas)}});
    try {
        TResumosFinanceiros::ResumoContas(TResumoContasTipo::Receitas, Dia(2026, 3, 1), Dia(2026, 3, 31));
        FAIL() << "summarised without a root";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A conta de Receitas ainda não foi configurada"));
    }
}

// "Últimos 3 meses" in March: January and February whole, March up to now,
// oldest first; a month without postings gives zeros.
TEST_F(TResumosTest, RevenueAgainstExpensePerMonth) {
    LancarMarco();
    Lancar(QDate(2026, 1, 31), Energia, CaixaLoja, 80);
    Lancar(QDate(2026, 3, 20), Aluguel, CaixaLoja, 60);  // after "now"
    const TDateTime agora = Dia(2026, 3, 15) + 0.5;
    const auto meses = TGraficosFinanceiros::ReceitasDespesas(2, agora);
    const struct {
        const char* Mes;
        const char* Inicio;
        const char* Fim;
        double Receita, Despesa;
    } esperado[] = {
        {"jan/2026", "01/01/2026", "31/01/2026", 0, 80},
        {"fev/2026", "01/02/2026", "28/02/2026", 500, 0},
        {"mar/2026", "01/03/2026", "15/03/2026", 1000, 510},
    };
    ASSERT_EQ(meses.size(), std::size(esperado));
    for (size_t i = 0; i < meses.size(); ++i) {
        SCOPED_TRACE(esperado[i].Mes);
        EXPECT_EQ(meses[i].MesAno, QString::fromLatin1(esperado[i].Mes));
        EXPECT_EQ(Texto(meses[i].Inicio), QString::fromLatin1(esperado[i].Inicio));
        EXPECT_EQ(Texto(meses[i].Fim), QString::fromLatin1(esperado[i].Fim));
        EXPECT_DOUBLE_EQ(meses[i].ValorReceita.ToDouble(), esperado[i].Receita);
        EXPECT_DOUBLE_EQ(meses[i].ValorDespesa.ToDouble(), esperado[i].Despesa);
    }
    const auto este = TGraficosFinanceiros::ReceitasDespesas(0, agora);
    ASSERT_EQ(este.size(), 1u);
    EXPECT_EQ(este[0].MesAno, QStringLiteral("mar/2026"));
}

// The break-even over March: revenue 1.000 less a return of 100; variable
// costs the goods sold (400) and a sales return's deduction (50), which sit
// under no root; fixed costs the rest of the expense tree (460 + 50 + 120);
// the branch's and April's postings never count. Level: 630 × 900 / 450.
TEST_F(TResumosTest, BreakEvenFromTheLedgerOfThePeriod) {
    LancarMarco();
    Lancar(QDate(2026, 3, 3), CustoMercadorias, Estoque, 400);
    Lancar(QDate(2026, 3, 20), Vendas, CaixaLoja, 100);
    Lancar(QDate(2026, 3, 20), DevolucoesVendas, CaixaLoja, 50);
    Lancar(QDate(2026, 3, 12), CaixaLoja, Vendas, 5000, 2);
    const TPontoEquilibrio p = TGraficosFinanceiros::PontoEquilibrio(Dia(2026, 3, 1), Dia(2026, 3, 31) + 0.5);
    EXPECT_EQ(p.Receita, Currency(900));
    EXPECT_EQ(p.CustoVariavel, Currency(450));
    EXPECT_EQ(p.CustoFixo, Currency(630));
    EXPECT_EQ(p.Nivel, Currency(1260));
    ASSERT_EQ(p.Dias.size(), 31u);
    EXPECT_EQ(Texto(p.Dias.front().Dia), QStringLiteral("01/03/2026"));
    EXPECT_EQ(Texto(p.Dias.back().Dia), QStringLiteral("31/03/2026"));
    const struct {
        size_t Dia;
        int Receita;
    } acumulada[] = {{0, 0}, {1, 1000}, {18, 1000}, {19, 900}, {30, 900}};
    for (const auto& a : acumulada) {
        SCOPED_TRACE(a.Dia);
        EXPECT_EQ(p.Dias[a.Dia].ValorReceita, Currency(a.Receita));
        EXPECT_EQ(p.Dias[a.Dia].ValorDespesaFixa, Currency(630));
        EXPECT_EQ(p.Dias[a.Dia].PontoEquilibrio, Currency(1260));
    }
}

// A period without postings, and one whose costs of sales exceed its
// revenue, are refused in Portuguese rather than drawn.
TEST_F(TResumosTest, BreakEvenWithoutFiguresIsRefused) {
    LancarMarco();
    Lancar(QDate(2026, 3, 3), CustoMercadorias, Estoque, 400);
    const struct {
        TDateTime Inicio, Fim;
        const char* Mensagem;
    } casos[] = {
        {Dia(2025, 4, 1), Dia(2025, 4, 30),
         "Não há receitas nem despesas lançadas pela empresa no período de 01/04/2025 a 30/04/2025."},
        {Dia(2026, 3, 3), Dia(2026, 3, 9),
         "As receitas do período (R$ 0,00) não cobrem os custos variáveis (R$ 400,00): não há ponto de equilíbrio "
         "a mostrar."},
    };
    for (const auto& c : casos) {
        try {
            TGraficosFinanceiros::PontoEquilibrio(c.Inicio, c.Fim);
            ADD_FAILURE() << c.Mensagem;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

// The result-centre listing: an invisible account left out while its
// children still list, one level deeper; the code a literal prefix over the
// whole tree; "Somente com Saldo" drops the accounts at zero; the balances
// are the current company's alone.
TEST_F(TResumosTest, ResultCentreListingByGroupsAndCode) {
    Executar(QStringLiteral("update contas_contabeis set invisivel = 'T' where row_id = :i"),
             {{QStringLiteral("i"), int(DespesasOperacionais)}});
    Lancar(QDate(2026, 3, 2), Aluguel, CaixaLoja, 100);
    // The branch's rent is the branch's balance, never the current company's.
    Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial) values ('2', 'FILIAL') "
                            "matching (acodemp)"));
    Lancar(QDate(2026, 3, 2), Aluguel, CaixaLoja, 777, 2);
    const struct {
        QStringList Grupos;
        const char* Codigo;
        bool SomenteComSaldo;
        const char* Esperado;
    } casos[] = {
        {{QStringLiteral("3")}, "", false, "3|DESPESAS|100,00;3.01.01|    ALUGUEL|100,00;3.02|  ENERGIA|0,00"},
        {{}, "3.0", false, "3.01.01|    ALUGUEL|100,00;3.02|  ENERGIA|0,00"},
        {{QStringLiteral("3"), QStringLiteral("4")}, "4", false, "4|RECEITAS|0,00;4.01|  VENDAS|0,00"},
        {{QStringLiteral("3")}, "3_0", false, ""},
        {{QStringLiteral("3")}, "", true, "3|DESPESAS|100,00;3.01.01|    ALUGUEL|100,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TFiltroPlanoContas f;
        f.CodigosCICC = c.Grupos;
        f.Codigo = QString::fromLatin1(c.Codigo);
        f.SomenteComSaldo = c.SomenteComSaldo;
        QStringList linhas;
        for (const TLinhaPlanoContas& l : LerPlanoContas(f))
            linhas << l.Codigo + u'|' + l.Nome + u'|' + FormatCurr(QStringLiteral("#,##0.00"), l.SaldoAtual);
        EXPECT_EQ(linhas.join(u';'), QString::fromLatin1(c.Esperado));
    }
}
