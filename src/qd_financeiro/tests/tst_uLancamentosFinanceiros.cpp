#include "BancoContabil.h"

#include <SysUtils.h>
#include <dmContasContabeis.h>
#include <uLancamentosFinanceiros.h>

#include <gtest/gtest.h>

namespace tst_uLancamentosFinanceiros_impl {

// The small chart with its roots found by their chart codes: the available
// funds (1.1.01), expenses (3, rent and a synthetic group) and revenues (4).
class TLancamentosFinanceirosTest : public TBancoContabil {
protected:
    TLancamentosFinanceirosTest() {
        Executar(QStringLiteral("update contas_contabeis set codigo_cicc = '1.1.01' where row_id = 1"));
        const struct {
            int Id;
            const char* Codigo;
            const char* Classificacao;
            QVariant Mae;
            const char* CICC;
        } contas[] = {{5, "3", "S", QVariant(), "3"},
                      {6, "3.2", "S", 5, ""},
                      {7, "4", "S", QVariant(), "4"},
                      {8, "4.1", "A", 7, ""}};
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, codigo_cicc) values (:i, :c, :c, 'D', :k, :m, :cicc)"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                      {QStringLiteral("k"), QString::fromLatin1(c.Classificacao)},
                      {QStringLiteral("m"), c.Mae},
                      {QStringLiteral("cicc"), *c.CICC ? QVariant(QString::fromLatin1(c.CICC)) : QVariant()}});
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 5 where row_id = 4"));
    }

    // The refusal of Digitado in List, as "field:message"; "" when accepted.
    static QString Recusa(const TListaLancamentosFinanceiros& Lista, const TDigitacaoLancamento& Digitado) {
        try {
            Lista.Montar(Digitado);
            return {};
        } catch (const ELancamentoInvalido& e) {
            return QString::number(int(e.Campo())) + u':' + e.Message();
        }
    }
};

}  // namespace tst_uLancamentosFinanceiros_impl

using namespace tst_uLancamentosFinanceiros_impl;

// Each member binds its fields to its sides and its trees; what is refused
// names the field it stops at.
TEST_F(TLancamentosFinanceirosTest, EachMemberChecksItsFieldsAndTrees) {
    TListaLancamentosFinanceiros despesas(RamosLancamento::Despesas);
    TListaLancamentosFinanceiros receitas(RamosLancamento::Receitas);
    TListaLancamentosFinanceiros geral(RamosLancamento::Geral);
    const struct {
        const TListaLancamentosFinanceiros* Lista;
        const char* Data;
        const char* Primeira;
        const char* Segunda;
        double Valor;
        const char* Recusa;
    } casos[] = {
        {&despesas, "31/02/2026", "3.1", "1.1.01.01", 10, "0:Data inválida"},
        {&despesas, "10/12/2026", " ", "1.1.01.01", 10, "1:Código da Despesa inválido"},
        {&receitas, "10/12/2026", "", "1.1.01.01", 10, "1:Código da Receita inválido"},
        {&geral, "10/12/2026", "", "1.1.01.01", 10, "1:Código inválido"},
        {&despesas, "10/12/2026", "3.1", "", 10, "2:Código do Recurso inválido"},
        {&despesas, "10/12/2026", "3.1", "1.1.01.01", 0, "3:Valor inválido"},
        {&despesas, "10/12/2026", "4.1", "1.1.01.01", 10, "1:Esta conta não é de Despesa"},
        {&despesas, "10/12/2026", "3.2", "1.1.01.01", 10, "1:A Despesa não é analítica"},
        {&despesas, "10/12/2026", "3", "1.1.01.01", 10, "1:A Despesa não é analítica"},
        {&despesas, "10/12/2026", "3.1", "1.1.01", 10, "2:A conta não é do grupo de Disponíveis"},
        {&receitas, "10/12/2026", "4.1", "3.1", 10, "2:A conta não é do grupo de Disponíveis"},
        {&geral, "10/12/2026", "3.1", "3.1", 10, "2:A Conta Crédito e a Conta Débito não podem ser iguais."},
        {&geral, "10/12/2026", "9.9", "3.1", 10, "1:Conta inválida: 9.9"},
        {&despesas, "10/12/2026", "3.1", "1.1.01.02", 10, ""},
        {&receitas, "10/12/2026", "4.1", "1.1.01.01", 10, ""},
        {&geral, "10/12/2026", "3.1", "4.1", 10, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Recusa(*c.Lista, {QLatin1String(c.Data), QLatin1String(c.Primeira), QLatin1String(c.Segunda),
                                    Currency(c.Valor), QStringLiteral("X")}),
                  QString::fromUtf8(c.Recusa))
            << c.Primeira << " / " << c.Segunda;
    const TLancamentoFinanceiro d = despesas.Montar({"10/12/2026", "3.1", "1.1.01.02", Currency(10), " LUZ "});
    EXPECT_EQ(QStringLiteral("%1>%2 %3").arg(d.ContaDebitoID).arg(d.ContaCreditoID).arg(d.Historico),
              QStringLiteral("4>3 LUZ"));
    const TLancamentoFinanceiro r = receitas.Montar({"10/12/2026", "4.1", "1.1.01.01", Currency(10), ""});
    EXPECT_EQ(QStringLiteral("%1>%2").arg(r.ContaDebitoID).arg(r.ContaCreditoID), QStringLiteral("2>8"));
    EXPECT_EQ(receitas.Primeira(r) + u'/' + receitas.Segunda(r), QStringLiteral("4.1/1.1.01.01"));
}

// Three listed expenses post as three transactions of one entry each, in
// list order and under the company in use; the numbering restarts after.
TEST_F(TLancamentosFinanceirosTest, TheListPostsInOrderInOneTransaction) {
    DefinirEmpresa("2");
    TListaLancamentosFinanceiros lista(RamosLancamento::Despesas);
    for (const auto& [valor, historico] : {std::pair{100.0, "ALUGUEL"}, {20.5, "AGUA"}, {3.0, "CAFE"}})
        lista.Adicionar(lista.Montar({"10/12/2026", "3.1", "1.1.01.02", Currency(valor), QLatin1String(historico)}));
    ASSERT_TRUE(lista.Excluir(2));
    lista.Adicionar(lista.Montar({"11/12/2026", "3.1", "1.1.01.01", Currency(20.5), "AGUA"}));
    EXPECT_EQ(lista.Itens().last().Codigo, 4);
    lista.Alterar(1, lista.Montar({"10/12/2026", "3.1", "1.1.01.02", Currency(110), "ALUGUEL"}));
    EXPECT_EQ(lista.Total(), Currency(133.5));

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    EXPECT_EQ(lista.Gravar(sessao->Contexto()).size(), 3);
    sessao->Commit();
    EXPECT_EQ(Lancamentos(), (QStringList{"4>3 110.00 M|ALUGUEL", "4>3 3.00 M|CAFE", "4>2 20.50 M|AGUA"}));
    EXPECT_EQ(Consultar(QStringLiteral("select list(distinct empresa_id) from contas_contabeis_trans"))[0][0]
                  .toString(),
              QStringLiteral("2"));
    lista.Limpar();
    EXPECT_EQ(lista.Adicionar(lista.Montar({"10/12/2026", "3.1", "1.1.01.02", Currency(1), "X"})), 1);
}

// A failure in the middle of the list leaves none of it stored; an empty list
// is refused.
TEST_F(TLancamentosFinanceirosTest, AFailureStoresNoneOfTheList) {
    TListaLancamentosFinanceiros lista(RamosLancamento::Geral);
    EXPECT_THROW(GravarNumaTransacao([&](TDBContext Ctx) { return lista.Gravar(Ctx); }), uAppCore::EValidationError);
    lista.Adicionar(lista.Montar({"10/12/2026", "1.1.01.02", "1.1.01.01", Currency(50), "SAQUE"}));
    lista.Adicionar(lista.Montar({"10/12/2026", "1.1.01.01", "3.1", Currency(30), "LUZ"}));
    // The account of the second launch goes away after it was listed.
    TLancamentoFinanceiro sumida = lista.Itens()[1];
    sumida.ContaDebitoID = 999;
    lista.Alterar(2, sumida);
    EXPECT_ANY_THROW(GravarNumaTransacao([&](TDBContext Ctx) { return lista.Gravar(Ctx); }));
    EXPECT_EQ(Lancamentos(), QStringList());
    EXPECT_EQ(lista.Itens().size(), 2);
}

// A transfer credits "De" and debits "Para": the first's ledger balance
// falls and the second's rises; bad input writes nothing.
TEST_F(TLancamentosFinanceirosTest, ATransferMovesFromOneFundToTheOther) {
    const auto recusa = [](const TTransferenciaFinanceira& T) {
        try {
            ValidarTransferencia(T);
            return QString();
        } catch (const ELancamentoInvalido& e) {
            return QString::number(int(e.Campo())) + u':' + e.Message();
        }
    };
    const struct {
        const char* Data;
        const char* De;
        const char* Para;
        double Valor;
        const char* Recusa;
    } casos[] = {
        {"", "1.1.01.01", "1.1.01.02", 10, "0:Data inválida"},
        {"10/12/2026", "", "1.1.01.02", 10, "1:Código inválido"},
        {"10/12/2026", "1.1.01.01", "", 10, "2:Código inválido"},
        {"10/12/2026", "1.1.01.01", "1.1.01.01", 10, "2:As contas de Origem e Destino não podem ser iguais"},
        {"10/12/2026", "1.1.01.01", "1.1.01.02", -1, "3:Valor inválido"},
        {"10/12/2026", "1.1.01", "1.1.01.02", 10, "1:A conta não é do grupo de Disponível ou não é uma conta analítica"},
        {"10/12/2026", "1.1.01.01", "3.1", 10, "2:A conta não é do grupo de Disponíveis"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(recusa({QLatin1String(c.Data), QLatin1String(c.De), QLatin1String(c.Para), Currency(c.Valor), "X"}),
                  QString::fromUtf8(c.Recusa));
    GravarNumaTransacao([](TDBContext Ctx) {
        return LancarTransferencia(Ctx, {"10/12/2026", "1.1.01.02", "1.1.01.01", Currency(1000), "SUPRIMENTO"});
    });
    EXPECT_EQ(Lancamentos(), QStringList{"2>3 1000.00 M|SUPRIMENTO"});
    const TDateTime dia = EncodeDate(2026, 12, 31);
    EXPECT_EQ(TContasContabeis::ObterSaldoPorID(3, dia), Currency(-1000));
    EXPECT_EQ(TContasContabeis::ObterSaldoPorID(2, dia), Currency(1000));
}

// The deletion reads and removes only a transaction of the company in use.
TEST_F(TLancamentosFinanceirosTest, DeletionTakesOnlyTheCompanysTransaction) {
    const int id = GravarNumaTransacao([](TDBContext Ctx) {
        return LancarTransferencia(Ctx, {"10/12/2026", "1.1.01.02", "1.1.01.01", Currency(80), "DEPOSITO"});
    });
    TTransacaoFinanceira t;
    ASSERT_TRUE(ConsultarTransacaoFinanceira(id, t));
    ASSERT_EQ(t.Entradas.size(), 1);
    EXPECT_EQ(t.Entradas[0].ContaOrigem + u'>' + t.Entradas[0].ContaDestino + u' ' + t.Historico,
              QStringLiteral("1.1.01.01>1.1.01.02 DEPOSITO"));
    EXPECT_GT(t.DtTransacao.Value(), 0);
    DefinirEmpresa("2");
    EXPECT_FALSE(ConsultarTransacaoFinanceira(id, t));
    GravarNumaTransacao([id](TDBContext Ctx) {
        ExcluirTransacaoFinanceira(Ctx, id);
        return 0;
    });
    EXPECT_EQ(Lancamentos().size(), 1);
    DefinirEmpresa("1");
    GravarNumaTransacao([id](TDBContext Ctx) {
        ExcluirTransacaoFinanceira(Ctx, id);
        ExcluirTransacaoFinanceira(Ctx, id + 50);  // none: nothing happens
        return 0;
    });
    EXPECT_EQ(Lancamentos(), QStringList());
}
