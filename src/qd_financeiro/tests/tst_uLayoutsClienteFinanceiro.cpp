// The figures of customer 4's statements over a small ledger: the money
// received by means (two VISA administrators add up), the fixed lines and
// the running results, the cash book (a launch between two of its accounts
// listed once) and the invoicing by means and card brand.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <DateUtils.h>
#include <uAppCore.h>
#include <uLayoutsClienteFinanceiro.h>

#include <QDate>

#include <gtest/gtest.h>

namespace tst_uLayoutsClienteFinanceiro_impl {

TDateTime Dia(int Mes, int D) { return EncodeDate(2026, Word(Mes), Word(D)); }

class TLayoutsClienteTest : public TBancoNegocio {
protected:
    enum : int {
        // The cash keeps the id other fixtures of this program give it: the
        // accounts of reference codes are cached for the whole process.
        Deposito = 1,
        Caixa = 2,
        ChequeVista = 3,
        Recebiveis = 4,
        Cartoes = 5,
        VisaA = 6,
        VisaB = 7,
        Master = 8,
        ChequePrazo = 9,
        Boleto = 10,
        Receita = 11,
        Fornecedores = 12,
        Clientes = 13,
    };
    // The account of management code 6.N.
    static int Gerencial(int N) { return 100 + N; }

    TLayoutsClienteTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Tipo;
            const char* Cicc;
            int Mae;
        } contas[] = {
            {Caixa, "1.1.01.01", "D", "1.1.01.01", 0},       {Deposito, "1.1.01.07", "D", "1.1.01.07", 0},
            {ChequeVista, "1.1.01.05", "D", "1.1.01.05", 0}, {Recebiveis, "1.1.01.04", "D", "1.1.01.04", 0},
            {Cartoes, "1.1.01.04.01", "D", "1.1.01.04.01", Recebiveis},
            {VisaA, "1.1.01.04.01.1", "D", nullptr, Cartoes}, {VisaB, "1.1.01.04.01.2", "D", nullptr, Cartoes},
            {Master, "1.1.01.04.01.3", "D", nullptr, Cartoes},
            {ChequePrazo, "1.1.01.04.02", "D", "1.1.01.04.02", Recebiveis},
            {Boleto, "1.1.01.04.03", "D", "1.1.01.04.03", Recebiveis},
            {Receita, "4.1", "C", nullptr, 0},                {Fornecedores, "2.1", "C", nullptr, 0},
            {Clientes, "1.1.02", "D", nullptr, 0},
        };
        for (const auto& c : contas) Conta(c.Id, QString::fromLatin1(c.Codigo), QString::fromLatin1(c.Tipo),
                                           c.Cicc ? QVariant(QString::fromLatin1(c.Cicc)) : QVariant(), c.Mae);
        for (int n = 1; n <= 41; ++n)
            Conta(Gerencial(n), QStringLiteral("6.%1").arg(n), QStringLiteral("D"), QStringLiteral("6.%1").arg(n), 0);
        // Two administrators of the VISA brand with an account each; the
        // MASTERCARD one typed with a trailing blank; the branch's ELO.
        const struct {
            int Codigo;
            const char* Empresa;
            const char* Nome;
            int Conta;
        } adms[] = {{901, "1", "VISA", VisaA}, {902, "1", "VISA", VisaB}, {903, "1", "MASTERCARD ", Master},
                    {904, "2", "ELO", Master}};
        for (const auto& a : adms)
            Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, "
                                    "conta_adm_cartao_id) values (:c, :e, :n, 'A', :k)"),
                     {{QStringLiteral("c"), a.Codigo},
                      {QStringLiteral("e"), QString::fromLatin1(a.Empresa)},
                      {QStringLiteral("n"), QString::fromLatin1(a.Nome)},
                      {QStringLiteral("k"), a.Conta}});
    }

    void Conta(int Id, const QString& Codigo, const QString& Tipo, const QVariant& Cicc, int Mae) {
        Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc, "
                                "conta_mae_id, dt_abertura) values (:i, :c, :c, :t, 'A', :k, :m, '2025-01-01')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("c"), Codigo},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("k"), Cicc},
                  {QStringLiteral("m"), Mae ? QVariant(Mae) : QVariant()}});
    }

    struct TLanc {
        QDate Dia;
        int Debito, Credito;
        double Valor;
        const char* Status = nullptr;  // null: posted by the program
        const char* Cartao = nullptr;
        bool Baixa = false;
        int Empresa = 1;
        const char* Texto = "LANCAMENTO";
    };
    int Lancar(const TLanc& L) {
        const int id = ++FUltimo;
        Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) "
                                "values (:i, :t, :d, :e)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("t"), QString::fromLatin1(L.Texto)},
                  {QStringLiteral("d"), QDateTime(L.Dia, QTime(10, 0))},
                  {QStringLiteral("e"), L.Empresa}});
        Executar(QStringLiteral("insert into contas_contabeis_lanc (row_id, codempresa, data, valor, conta_deb_id, "
                                "conta_cred_id, transacao_id, status, tipo_operacao_cartao, lancado_por_baixa_titulo) "
                                "values (:i, :e, :d, :v, :db, :cr, :i, :s, :k, :b)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("e"), L.Empresa},
                  {QStringLiteral("d"), L.Dia},
                  {QStringLiteral("v"), L.Valor},
                  {QStringLiteral("db"), L.Debito},
                  {QStringLiteral("cr"), L.Credito},
                  {QStringLiteral("s"), L.Status ? QVariant(QString::fromLatin1(L.Status)) : QVariant()},
                  {QStringLiteral("k"), L.Cartao ? QVariant(QString::fromLatin1(L.Cartao)) : QVariant()},
                  {QStringLiteral("b"), L.Baixa ? QStringLiteral("T") : QStringLiteral("F")}});
        return id;
    }

private:
    int FUltimo = 0;
};

}  // namespace tst_uLayoutsClienteFinanceiro_impl

using namespace tst_uLayoutsClienteFinanceiro_impl;

// The income statement sums the debits of normal launches, names trimmed;
// the cash-flow planning the credits of every launch not cancelled, names
// as stored. Both add the accounts of two administrators of one brand.
TEST_F(TLayoutsClienteTest, MoneyReceivedByMeansOfPayment) {
    const QDate m(2026, 3, 10);
    for (const TLanc& l : std::initializer_list<TLanc>{
             {m, Caixa, Receita, 100},
             {m, VisaA, Receita, 40},
             {m, VisaB, Receita, 60},
             {m, Master, Receita, 70},
             {m, ChequeVista, Receita, 300, "M"},
             {m, Boleto, Receita, 50, "C"},
             {m, Deposito, Receita, 20, nullptr, nullptr, false, 2},  // the branch's
             {QDate(2026, 4, 1), Caixa, Receita, 999},                // after the period
             {m, Fornecedores, Caixa, 30},
             {m, Fornecedores, ChequePrazo, 25, "M"},
             {m, Fornecedores, Master, 15},
             {m, Fornecedores, VisaA, 5, "C"},
             {m, Fornecedores, VisaB, 7},
             {m, Fornecedores, VisaA, 3},
         })
        Lancar(l);
    const TMeiosPagamento dre = TMeiosPagamento::Ler(Dia(3, 1), Dia(3, 31), {true, true, true});
    const TMeiosPagamento fluxo = TMeiosPagamento::Ler(Dia(3, 1), Dia(3, 31), {false, false, false});
    const struct {
        const char* Meio;
        Currency TMeiosPagamento::*Campo;
        double Dre, Fluxo;
    } casos[] = {
        {"Dinheiro", &TMeiosPagamento::Dinheiro, 100, 30},
        {"DepConta", &TMeiosPagamento::DepConta, 0, 0},
        {"ChequesAVista", &TMeiosPagamento::ChequesAVista, 0, 0},
        {"ChequesAPrazo", &TMeiosPagamento::ChequesAPrazo, 0, 25},
        {"Boleto", &TMeiosPagamento::Boleto, 0, 0},
        {"Visa", &TMeiosPagamento::Visa, 100, 10},
        {"Mastercard", &TMeiosPagamento::Mastercard, 70, 0},
        {"Elo", &TMeiosPagamento::Elo, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Meio);
        EXPECT_EQ(dre.*c.Campo, Currency(c.Dre));
        EXPECT_EQ(fluxo.*c.Campo, Currency(c.Fluxo));
    }
    EXPECT_EQ(dre.TotalFaturadoComVendas(), Currency(270));
    EXPECT_EQ(fluxo.TotalFaturadoComVendas(), Currency(65));
}

// A quiet period: nothing received, every result the negated sum so far.
TEST_F(TLayoutsClienteTest, QuietPeriodGivesZerosAndNegatedResults) {
    Lancar({QDate(2026, 4, 10), Gerencial(12), Caixa, 500});
    const TDemonstrativoLayout d =
        TDemonstrativoLayout::DRE(Dia(4, 1), Dia(4, 30), Dia(4, 1), Dia(4, 30), QString(), Dia(4, 1), Dia(4, 30));
    EXPECT_EQ(d.Meios.TotalFaturadoComVendas(), Currency());
    ASSERT_EQ(d.Rodapes.size(), 7u);
    EXPECT_EQ(d.Rodapes[2].Soma, Currency(500));
    for (size_t i = 2; i < d.Rodapes.size(); ++i) EXPECT_EQ(d.Rodapes[i].Resultado, Currency(-500)) << i;
}

// The lines by reference code, the open receivables and pending orders of
// their own periods, and each block's footer.
TEST_F(TLayoutsClienteTest, IncomeStatementLinesAndRunningResults) {
    const QDate a(2026, 4, 10);
    Lancar({a, Caixa, Receita, 1000});
    Lancar({a, Gerencial(12), Caixa, 500});
    Lancar({a, Gerencial(30), Caixa, 1000});  // a redemption
    Lancar({a, Caixa, Gerencial(30), 400});   // an investment
    Lancar({QDate(2026, 3, 31), Gerencial(12), Caixa, 77});  // before
    const struct {
        int Id;
        const char* Tipo;
        const char* Status;
        const char* Vencto;
        double Valor;
        const char* Empresa;
    } titulos[] = {{1, "D", "A", "2026-05-10", 250, "1"},  {2, "B", "A", "2026-06-10", 11, "1"},
                   {3, "D", "P", "2026-05-11", 13, "1"},   {4, "D", "A", "2026-05-12", 17, "2"},
                   {5, "N", "A", "2026-05-13", 19, "1"}};
    for (const auto& t : titulos)
        Executar(QStringLiteral("insert into contasreceber (id, tipo_doc, status, data_vencto_real, valor_nominal, "
                                "acodempresa) values (:i, :t, :s, :v, :n, :e)"),
                 {{QStringLiteral("i"), t.Id},
                  {QStringLiteral("t"), QString::fromLatin1(t.Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(t.Status)},
                  {QStringLiteral("v"), QDate::fromString(QString::fromLatin1(t.Vencto), Qt::ISODate)},
                  {QStringLiteral("n"), t.Valor},
                  {QStringLiteral("e"), QString::fromLatin1(t.Empresa)}});
    const struct {
        int Id;
        const char* Tipo;
        const char* Status;
        int Dia;
        double Valor;
        const char* Empresa;
    } pedidos[] = {{1, "V", "P", 5, 100, "1"}, {2, "S", "P", 6, 50, "1"}, {3, "V", "F", 7, 23, "1"},
                   {4, "V", "P", 8, 29, "2"},  {5, "V", "P", 40, 31, "1"}};
    for (const auto& p : pedidos)
        Executar(QStringLiteral("insert into pedidos (id, tipo, status, dataemissao, valorpedido, acodempresa) "
                                "values (:i, :t, :s, :d, :v, :e)"),
                 {{QStringLiteral("i"), p.Id},
                  {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(p.Status)},
                  {QStringLiteral("d"), QDateTime(QDate(2026, 7, 1).addDays(p.Dia - 1), QTime(15, 0))},
                  {QStringLiteral("v"), p.Valor},
                  {QStringLiteral("e"), QString::fromLatin1(p.Empresa)}});

    const TDemonstrativoLayout d = TDemonstrativoLayout::DRE(Dia(4, 1), Dia(4, 30), Dia(7, 1), Dia(7, 31),
                                                             QStringLiteral("01/07/2026 a 31/07/2026"), Dia(5, 1),
                                                             Dia(6, 30));
    ASSERT_EQ(d.Linhas.size(), 56u);
    EXPECT_EQ(d.Meios.Dinheiro, Currency(1400));
    const struct {
        int Linha;
        double Valor;
    } linhas[] = {{18, 500}, {41, 1000}, {44, 400}, {55, 261}, {56, 150}, {2, 0}};
    for (const auto& l : linhas) EXPECT_EQ(d.Linhas[size_t(l.Linha - 1)].Valor, Currency(l.Valor)) << l.Linha;
    EXPECT_EQ(d.Linhas[55].Descricao,
              QStringLiteral("  Venda Pendente em Aberto - Período das Pendências: 01/07/2026 a 31/07/2026"));
    const struct {
        int Ultima;
        double Soma, Resultado;
        const char* Rotulo;
        const char* RotuloResultado;
    } rodapes[] = {
        {4, 0, 1400, "Total de Impostos Sobre a Venda", "FATURADO LÍQUIDO"},
        {16, 0, 1400, "Total de Custo dos Produtos/Serviços", "LUCRO BRUTO"},
        {39, 500, 900, "Total de Despesas Fixas", "LUCRO ANTES DOS JUROS E IMPOSTO DE RENDA"},
        {47, 1400, -500, "Entradas - Saídas Financeiras", "RESULTADO ANTES DO IMPOSTO DE RENDA"},
        {52, 0, -500, "Total de Provisão de Imposto", "LUCRO LÍQUIDO"},
        {55, 261, -761, "Saídas Diversas", "LUCRO LIQUIDO NO FATURAMENTO"},
        {56, 150, -911, "Total de Vendas em Aberto", "RESULTADO DA VENDA/LUCRATIVIDADE"},
    };
    ASSERT_EQ(d.Rodapes.size(), std::size(rodapes));
    for (size_t i = 0; i < std::size(rodapes); ++i) {
        SCOPED_TRACE(rodapes[i].Ultima);
        EXPECT_EQ(d.Rodapes[i].UltimaLinha, rodapes[i].Ultima);
        EXPECT_EQ(d.Rodapes[i].Soma, Currency(rodapes[i].Soma));
        EXPECT_EQ(d.Rodapes[i].Resultado, Currency(rodapes[i].Resultado));
        EXPECT_EQ(d.Rodapes[i].Rotulo, QString::fromUtf8(rodapes[i].Rotulo));
        EXPECT_EQ(d.Rodapes[i].RotuloResultado, QString::fromUtf8(rodapes[i].RotuloResultado));
    }
}

// The balances after the administrative, commercial and tax blocks are not
// shown but carry on into the next shown one.
TEST_F(TLayoutsClienteTest, CashFlowPlanningCarriesHiddenBalances) {
    const QDate a(2026, 4, 10);
    Lancar({a, Gerencial(12), Caixa, 500});     // administrative
    Lancar({a, Gerencial(9), Caixa, 200});      // commercial
    Lancar({a, Gerencial(4), Caixa, 100});      // operational
    Lancar({a, Gerencial(1), Caixa, 50});       // taxes
    Lancar({a, Gerencial(30), Caixa, 1000});    // a redemption
    const TDemonstrativoLayout d = TDemonstrativoLayout::FluxoCaixa(Dia(4, 1), Dia(4, 30));
    ASSERT_EQ(d.Linhas.size(), 50u);
    EXPECT_EQ(d.Meios.Dinheiro, Currency(1850));
    const struct {
        int Ultima;
        double Resultado;
        bool Mostra;
        const char* RotuloResultado;
    } rodapes[] = {{8, 1350, false, ""},   {12, 1150, false, ""},  {20, 1050, true, "SAÍDA TOTAL (ADM + COM + OPE)"},
                   {37, 1000, false, ""},  {39, 1000, true, "SALDO"}, {47, 0, true, "SALDO DEPOIS DE MOV. FINANCEIRAS"},
                   {50, 0, true, "SALDO DE CAIXA"}};
    ASSERT_EQ(d.Rodapes.size(), std::size(rodapes));
    for (size_t i = 0; i < std::size(rodapes); ++i) {
        SCOPED_TRACE(rodapes[i].Ultima);
        EXPECT_EQ(d.Rodapes[i].UltimaLinha, rodapes[i].Ultima);
        EXPECT_EQ(d.Rodapes[i].Resultado, Currency(rodapes[i].Resultado));
        EXPECT_EQ(d.Rodapes[i].MostraResultado, rodapes[i].Mostra);
        EXPECT_EQ(d.Rodapes[i].RotuloResultado, QString::fromUtf8(rodapes[i].RotuloResultado));
    }
}

// A launch between two of the book's accounts is one transfer line, both
// accounts' totals moved; settlements and cancelled launches are left out.
TEST_F(TLayoutsClienteTest, CashBookListsATransferOnce) {
    const QDate m(2026, 5, 10);
    Lancar({m, Caixa, Receita, 100, nullptr, nullptr, false, 1, "VENDA"});
    Lancar({m, Fornecedores, Caixa, 40, "M", nullptr, false, 1, "PAGAMENTO"});
    Lancar({m, Caixa, ChequeVista, 25, nullptr, nullptr, false, 1, "TROCA DE CHEQUE"});
    Lancar({m, Caixa, Clientes, 60, nullptr, nullptr, true, 1, "BAIXA"});
    Lancar({m, ChequePrazo, Receita, 10, "C", nullptr, false, 1, "CANCELADO"});
    Lancar({m.addDays(1), ChequePrazo, Receita, 35, "M", nullptr, false, 1, "CHEQUE PRE"});
    Lancar({m, Caixa, Receita, 9, nullptr, nullptr, false, 2, "FILIAL"});

    const TLivroCaixaLayout todos = TLivroCaixaLayout::Ler(Dia(5, 1), Dia(5, 31));
    const struct {
        const char* Descricao;
        const char* Destino;
        const char* Origem;
        double Entrada, Saida;
        bool Transferencia;
    } esperadas[] = {
        {"VENDA", "1.1.01.01", "4.1", 100, 0, false},
        {"PAGAMENTO", "2.1", "1.1.01.01", 0, 40, false},
        {"TROCA DE CHEQUE", "1.1.01.01", "1.1.01.05", 25, 25, true},
        {"CHEQUE PRE", "1.1.01.04.02", "4.1", 35, 0, false},
    };
    ASSERT_EQ(todos.Linhas.size(), std::size(esperadas));
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        const TLinhaLivroCaixaLayout& l = todos.Linhas[i];
        SCOPED_TRACE(esperadas[i].Descricao);
        EXPECT_EQ(l.Descricao, QString::fromLatin1(esperadas[i].Descricao));
        EXPECT_EQ(l.Codigo, QString::fromLatin1(esperadas[i].Destino));
        EXPECT_EQ(l.CodigoContra, QString::fromLatin1(esperadas[i].Origem));
        EXPECT_EQ(l.Entrada, Currency(esperadas[i].Entrada));
        EXPECT_EQ(l.Saida, Currency(esperadas[i].Saida));
        EXPECT_EQ(l.Transferencia, esperadas[i].Transferencia);
    }
    const double entradas[3] = {125, 0, 35}, saidas[3] = {40, 25, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(todos.Entradas[i], Currency(entradas[i])) << i;
        EXPECT_EQ(todos.Saidas[i], Currency(saidas[i])) << i;
    }

    // The cash alone: the cheque it took in is an entry like any other.
    const TLivroCaixaLayout dinheiro = TLivroCaixaLayout::Ler(Dia(5, 1), Dia(5, 31), TLivroCaixaLayout::Dinheiro);
    ASSERT_EQ(dinheiro.Linhas.size(), 3u);
    EXPECT_FALSE(dinheiro.Linhas[2].Transferencia);
    EXPECT_EQ(dinheiro.Linhas[2].Entrada, Currency(25));
    EXPECT_EQ(dinheiro.Linhas[2].Saida, Currency());
    EXPECT_EQ(dinheiro.Entradas[TLivroCaixaLayout::Dinheiro], Currency(125));
    EXPECT_EQ(dinheiro.Saidas[TLivroCaixaLayout::ChequeAVista], Currency());
}

// Receipts by means and by card brand split into debit and credit; what
// credits the deposit account is left out, a card launch without its
// operation counts in no brand.
TEST_F(TLayoutsClienteTest, InvoicingByMeansAndCardBrand) {
    const QDate j(2026, 6, 10);
    for (const TLanc& l : std::initializer_list<TLanc>{
             {j, Caixa, Receita, 100},
             {j, Deposito, Receita, 80},
             {j, Fornecedores, Deposito, 80},
             {j, VisaA, Receita, 40, nullptr, "D"},
             {j, VisaB, Receita, 60, nullptr, "C"},
             {j, VisaA, Receita, 15, nullptr, "C"},
             {j, Master, Receita, 30},
             {j, Master, Receita, 20, nullptr, "C"},
             {j, Caixa, Receita, 5, "M"},
             {j, Boleto, Receita, 12, nullptr, nullptr, false, 2},
         })
        Lancar(l);
    const TFaturamentoLayout f = TFaturamentoLayout::Ler(Dia(6, 1), Dia(6, 30));
    EXPECT_EQ(f.Linhas.size(), 7u);
    EXPECT_EQ(f.Dinheiro, Currency(100));
    EXPECT_EQ(f.DepConta, Currency(80));
    EXPECT_EQ(f.Boleto, Currency());
    const double debito[6] = {40, 0, 0, 0, 0, 0}, credito[6] = {75, 20, 0, 0, 0, 0};
    for (int b = 0; b < 6; ++b) {
        SCOPED_TRACE(TFaturamentoLayout::Bandeiras[b]);
        EXPECT_EQ(f.Debito[b], Currency(debito[b]));
        EXPECT_EQ(f.Credito[b], Currency(credito[b]));
    }
}
