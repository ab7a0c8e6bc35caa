// Every rules object that moves money asks for its right itself: called for
// JOAO of the demo (the sales group's rights only), as a batch, an import or
// a second screen would call it, each refuses with the message naming the
// option and leaves every money table as it was.
#include "HubDemo.h"

#include <DateUtils.h>
#include <IBDatabase.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <uBaixaTodosPagamentos.h>
#include <uBaixaTodosRecebimentos.h>
#include <uAppCore.h>
#include <uComissoes.h>
#include <uConciliacaoBancaria.h>
#include <uEstornoPgtoPedido.h>
#include <uLancamentosFinanceiros.h>
#include <uMovimentacaoContas.h>
#include <uMovimentacaoRecursos.h>
#include <uRessarcimentos.h>
#include <ztIBQuery.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_DireitosOperacoesFinanceiras_impl {

class TDireitosOperacoesFinanceirasTest : public THubDemo {
protected:
    TDireitosOperacoesFinanceirasTest() { UsuarioLogado->FindByKey(12); }

    // Count and money of every table these operations write, committed.
    QString Dinheiro() {
        return Linhas(QStringLiteral(
            "select 'lanc', count(*), sum(valor), sum(iif(is_conciliado = 'T', 1, 0)) from contas_contabeis_lanc "
            "union all select 'trans', count(*), sum(row_id), null from contas_contabeis_trans "
            "union all select 'conc', count(*), sum(valor), null from conciliacoes_bancarias "
            "union all select 'contas', count(*), sum(saldo), null from contas "
            "union all select 'hist', count(*), sum(valor), null from historicocontas "
            "union all select 'cred', count(*), sum(vr_saldo), sum(vr_ressarcivel) from creditos "
            "union all select 'credlanc', count(*), sum(valor), null from creditos_lanc "
            "union all select 'ressarc', count(*), sum(valor), null from ressarcimentos "
            "union all select 'comis', count(*), sum(valor), sum(iif(status = 'F', 1, 0)) from tbl_comissoes_fatura "
            "union all select 'cr', count(*), sum(valor_pago), sum(iif(status = 'B', 1, 0)) from contasreceber "
            "union all select 'cp', count(*), sum(valor_pago), sum(iif(status = 'B', 1, 0)) from contaspagar "
            "union all select 'ped', count(*), sum(iif(status = 'C', 1, 0)), null from pedidos"));
    }
    int Primeiro(const char* Sql) {
        const QString v = Linhas(QLatin1String(Sql));
        EXPECT_FALSE(v.isEmpty()) << Sql;
        return v.toInt();
    }
};

}  // namespace tst_DireitosOperacoesFinanceiras_impl

using namespace tst_DireitosOperacoesFinanceiras_impl;

TEST_F(TDireitosOperacoesFinanceirasTest, EachMoneyWriterRefusesAUserWithoutItsRight) {
    const TDateTime hoje = Date();
    const QString dataHoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje);
    const int banco = 5;  // the demo's bank under the available funds
    const int transacao = Primeiro("select first 1 row_id from contas_contabeis_trans where empresa_id = 1");
    const int lancamento = Primeiro("select first 1 row_id from contas_contabeis_lanc where codempresa = 1 "
                                    "and (conta_deb_id = 5 or conta_cred_id = 5)");
    const int conta = Primeiro("select first 1 id from contas where acodempresa = '1' and tipo <> 'G' "
                               "and cliente_id is null and fornecedor_id is null order by id");
    const int fatura = Primeiro("select first 1 id from tbl_comissoes_fatura where status = 'A' "
                                "and acodempresa = '1' order by id");
    const int dav = Primeiro("select first 1 numero from pedidos where acodempresa = '1' and tipo = 'V' "
                             "and status <> 'C' order by id");
    const int ressarcimento = Primeiro("select first 1 id from ressarcimentos order by id");
    const TAgenteConciliacao agente{.Codigo = 1, .Nome = QStringLiteral("BANCO"), .ContaContabilId = banco};
    TOFXItem tarifa;
    tarifa.ID = QStringLiteral("FITID-DIREITOS");
    tarifa.Value = Currency(-12);
    tarifa.MovDate = hoje;
    tarifa.Description = QStringLiteral("TARIFA");
    const auto lista = [&](const TRamoLancamento& Ramo) {
        return [&Ramo, hoje](TDBContext Ctx) {
            TListaLancamentosFinanceiros l(Ramo);
            l.Adicionar({.Data = hoje, .Valor = Currency(10), .Historico = QStringLiteral("SEM DIREITO"),
                         .ContaCreditoID = 4, .ContaDebitoID = 5});
            l.Gravar(Ctx);
        };
    };
    const struct {
        const char* Operacao;
        const char* Opcao;  // the option the message names
        std::function<void(TDBContext)> Chamar;
    } casos[] = {
        {"expense launches", "Lançamento de Despesas", lista(RamosLancamento::Despesas)},
        {"revenue launches", "Lançamento de Receitas", lista(RamosLancamento::Receitas)},
        {"general launches", "Lançamento Financeiro (Geral)", lista(RamosLancamento::Geral)},
        {"transfer between available funds", "Lançamento de Transferências Financeiras",
         [&](TDBContext Ctx) {
             LancarTransferencia(Ctx, {dataHoje, QStringLiteral("1.1.01.001"), QStringLiteral("1.1.01.002"),
                                       Currency(10), QStringLiteral("SEM DIREITO")});
         }},
        {"deletion of a ledger transaction", "Exclusão de Transações Financeiras",
         [&](TDBContext Ctx) { ExcluirTransacaoFinanceira(Ctx, transacao); }},
        {"movement of resources", "Movimentação de Recursos",
         [&](TDBContext Ctx) {
             LancarMovimentacaoRecursos(Ctx, {QStringLiteral("1.1.01.001"), QStringLiteral("1.1.01.002"),
                                              Currency(10), hoje, QStringLiteral("SEM DIREITO"), QStringLiteral("M")});
         }},
        {"reconciliation", "Conciliação Bancária",
         [&](TDBContext Ctx) {
             TOFXItem i = tarifa;
             i.Value = Currency(1);
             TConciliacaoBancaria::Conciliar(Ctx, agente, i, {lancamento});
         }},
        {"reconciliation undone", "Conciliação Bancária",
         [&](TDBContext Ctx) { TConciliacaoBancaria::Desconciliar(Ctx, lancamento); }},
        {"launch and reconcile", "Conciliação Bancária",
         [&](TDBContext Ctx) { TConciliacaoBancaria::LancarEConciliar(Ctx, agente, tarifa, QStringLiteral("3")); }},
        {"deposit in an account", "Cadastro de Contas",
         [&](TDBContext Ctx) {
             TContas c(nullptr, Ctx);
             ASSERT_TRUE(c.FindByKey(conta));
             LancarMovimentoConta(c, nullptr, {ocDeposito, Currency(10), QStringLiteral("SEM DIREITO"), Now()}, 12, {});
         }},
        {"store credit refund", "Manutenção de Créditos",
         [&](TDBContext Ctx) {
             TRessarcimentos(Ctx).Gravar({.CpfCnpj = QStringLiteral("33000167000101"), .Valor = Currency(10),
                                          .ContaId = conta});
         }},
        {"store credit refund reversed", "Manutenção de Créditos",
         [&](TDBContext Ctx) { TRessarcimentos(Ctx).Estornar(ressarcimento); }},
        {"commission invoice closing", "Fechamento de faturas de comissões",
         [&](TDBContext) { TComissoesController::FecharFatura(fatura, 1, IncDay(hoje, 30)); }},
        {"order payment reversal", "Estornar pagamento do pedido",
         [&](TDBContext Ctx) {
             TEstornoPgtoPedido(Ctx, TEstornoPgtoPedido::tiDAV).Estornar(dav, conta, [](const QString&) {});
         }},
        {"settlement of all receivables", "Baixa de Contas a Receber",
         [&](TDBContext) {
             TztIBQuery titulos;
             TBaixaTodosRecebimentos::Executar(titulos, {.Conta = conta, .DataBaixa = Now()}, [](const QString&) {});
         }},
        {"settlement of all payables", "Baixa de Contas a Pagar",
         [&](TDBContext) {
             TztIBQuery titulos;
             TBaixaTodosPagamentos::Baixar(titulos, {.Conta = conta, .DataBaixa = Now()});
         }},
    };
    const QString antes = Dinheiro();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Operacao);
        QString recusa;
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        try {
            c.Chamar(sessao->Contexto());
            sessao->Commit();
        } catch (const ESecurityError& e) {
            recusa = e.Message();
            sessao->Rollback();
        } catch (const Exception& e) {
            recusa = QStringLiteral("%1: %2").arg(e.ClassName(), e.Message());
            sessao->Rollback();
        }
        EXPECT_EQ(recusa, QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador "
                                         "do sistema")
                              .arg(QString::fromUtf8(c.Opcao)));
        EXPECT_EQ(Dinheiro(), antes);
    }
}
