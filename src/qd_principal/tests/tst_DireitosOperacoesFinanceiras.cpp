// Every rules object that moves money asks for its right itself: called for
// JOAO of the demo (the sales group's rights only), as a batch, an import or
// a second screen would call it, each refuses with the message naming the
// option and leaves every money table as it was.
#include "HubDemo.h"

#include <DateUtils.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmDespesas.h>
#include <uBaixaTodosPagamentos.h>
#include <uBaixaTodosRecebimentos.h>
#include <uAppCore.h>
#include <uComissoes.h>
#include <uConciliacaoBancaria.h>
#include <uEstornoPgtoPedido.h>
#include <uFaturas.h>
#include <uFaturasPagar.h>
#include <uLancamentosFinanceiros.h>
#include <uLeituraArqRetorno.h>
#include <uMovimentacaoContas.h>
#include <uMovimentacaoRecursos.h>
#include <uOperacoesTituloPagar.h>
#include <uRessarcimentos.h>
#include <ztIBQuery.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_DireitosOperacoesFinanceiras_impl {

// Title Id of a receivable (Receber) or payable as the properties dialog
// holds it, in Sessao: the action's fields set as the dialog sets them, then
// the rules write Operacao. Conta: where a settlement goes.
void OperarTitulo(const IConnectionSessionPtr& Sessao, bool Receber, int Id, int Operacao, int Conta) {
    TIBQuery q;
    q.SetDatabase(&Sessao->GetDatabase());
    q.SetTransaction(&Sessao->GetTransaction());
    q.SQL().SetText(QStringLiteral("select * from %1 where id = :id")
                        .arg(Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar")));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q.SetCachedUpdates(true);
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << Id;
    std::unique_ptr<TOperacoesTitulo> regras;
    if (Receber)
        regras = std::make_unique<TOperacoesTituloReceber>(Sessao, q);
    else
        regras = std::make_unique<TOperacoesTituloPagar>(Sessao, q);
    regras->Conta = Conta;
    regras->Responsavel = QStringLiteral("TESTE");
    if (Operacao == opExcluir) {
        regras->Excluir();
        return;
    }
    q.Edit();
    const auto campo = [&q](const char* Nome) -> TField& { return q.FieldByName(QLatin1String(Nome)); };
    switch (Operacao) {
        case opBaixar:
            campo("VALOR_PAGO").SetAsCurrency(campo("VALOR_NOMINAL").AsCurrency());
            campo("DATA_PGTO").SetAsDateTime(Date());
            campo("LENVIARCONTA").SetAsString(QStringLiteral("T"));
            campo("STATUS").SetAsString(QStringLiteral("B"));
            break;
        case opCancelar:
            campo("STATUS").SetAsString(QStringLiteral("C"));
            campo("SITUACAO").SetAsString(QStringLiteral("D"));
            break;
        case opEstornar:
            campo("STATUS_ANT").SetAsString(campo("STATUS").AsString());
            campo("STATUS").SetAsString(QStringLiteral("A"));
            break;
        default:
            break;
    }
    regras->Gravar(Operacao);
}

// The titles of company 1 each action of the dialog starts from.
struct TTitulosDemo {
    int ReceberAberto, ReceberBaixado, ReceberCancelado, PagarAberto, PagarBaixado, PagarCancelado;
};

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
            "union all select 'crst', sum(iif(status = 'C', 1, 0)), sum(iif(status = 'A', 1, 0)), sum(juros) "
            "from contasreceber "
            "union all select 'cpst', sum(iif(status = 'C', 1, 0)), sum(iif(status = 'A', 1, 0)), sum(juros) "
            "from contaspagar "
            "union all select 'ped', count(*), sum(iif(status = 'C', 1, 0)), null from pedidos"));
    }
    int Primeiro(const char* Sql) {
        const QString v = Linhas(QLatin1String(Sql));
        EXPECT_FALSE(v.isEmpty()) << Sql;
        return v.toInt();
    }
    // Open titles outside any invoice (which would hold a cancellation
    // back), settled ones without a remainder, cancelled ones.
    TTitulosDemo Titulos() {
        return {
            Primeiro("select first 1 c.id from contasreceber c where c.acodempresa = '1' and c.status = 'A' "
                     "and not exists (select 1 from faturas_items i where i.cr_id = c.id) order by c.id"),
            Primeiro("select first 1 c.id from contasreceber c where c.acodempresa = '1' and c.status = 'B' "
                     "and not exists (select 1 from contasreceber r where r.parent_id = c.id) "
                     "order by c.id"),
            Primeiro("select first 1 c.id from contasreceber c where c.acodempresa = '1' and c.status = 'C' "
                     "and not exists (select 1 from faturas_items i where i.cr_id = c.id) order by c.id"),
            Primeiro("select first 1 c.id from contaspagar c where c.acodempresa = '1' and c.status = 'A' "
                     "and c.despesa_id is null order by c.id"),
            Primeiro("select first 1 c.id from contaspagar c where c.acodempresa = '1' and c.status = 'B' "
                     "and not exists (select 1 from contaspagar r where r.parent_id = c.id) "
                     "order by c.id"),
            Primeiro("select first 1 c.id from contaspagar c where c.acodempresa = '1' and c.status = 'C' "
                     "and c.despesa_id is null order by c.id"),
        };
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
    const TTitulosDemo t = Titulos();
    IConnectionSessionPtr atual;  // the session of the case under way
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
        {"single receivable settled", "Baixa de Contas a Receber",
         [&](TDBContext) { OperarTitulo(atual, true, t.ReceberAberto, opBaixar, conta); }},
        {"receivable cancelled", "Lançamento de Contas a Receber",
         [&](TDBContext) { OperarTitulo(atual, true, t.ReceberAberto, opCancelar, conta); }},
        {"receivable settlement reversed", "Baixa de Contas a Receber",
         [&](TDBContext) { OperarTitulo(atual, true, t.ReceberBaixado, opEstornar, conta); }},
        {"receivable cancellation reversed", "Lançamento de Contas a Receber",
         [&](TDBContext) { OperarTitulo(atual, true, t.ReceberCancelado, opEstornar, conta); }},
        {"receivable deleted", "Lançamento de Contas a Receber",
         [&](TDBContext) { OperarTitulo(atual, true, t.ReceberCancelado, opExcluir, conta); }},
        {"single payable settled", "Baixa de Contas a Pagar",
         [&](TDBContext) { OperarTitulo(atual, false, t.PagarAberto, opBaixar, conta); }},
        {"payable cancelled", "Lançamento de Contas a Pagar",
         [&](TDBContext) { OperarTitulo(atual, false, t.PagarAberto, opCancelar, conta); }},
        {"payable settlement reversed", "Baixa de Contas a Pagar",
         [&](TDBContext) { OperarTitulo(atual, false, t.PagarBaixado, opEstornar, conta); }},
        {"payable cancellation reversed", "Lançamento de Contas a Pagar",
         [&](TDBContext) { OperarTitulo(atual, false, t.PagarCancelado, opEstornar, conta); }},
        {"payable deleted", "Lançamento de Contas a Pagar",
         [&](TDBContext) { OperarTitulo(atual, false, t.PagarCancelado, opExcluir, conta); }},
        {"bank return settling receivables", "Leitura de arquivo de Retorno do Banco",
         [&](TDBContext) { TLeituraArqRetorno().Ler(QStringLiteral("/nao/existe/retorno.ret"), conta); }},
        {"receivables invoice written", "Lançamento de Faturas de Contas a Receber",
         [&](TDBContext) { TFaturaReceber(*atual, false).Gravar(); }},
        {"receivables invoice finalised", "Lançamento de Faturas de Contas a Receber",
         [&](TDBContext) { TFaturaReceber(*atual, false).Finalizar(QStringLiteral("SUPERVISOR")); }},
        {"services invoice deleted", "Lançamento de Faturas de Contas a Receber",
         [&](TDBContext) { TFaturaReceber(*atual, true).Excluir(); }},
        {"payables invoice written", "Lançamento de Faturas de Contas a Pagar",
         [&](TDBContext) { TFaturaPagar(*atual).Gravar(QStringLiteral("1")); }},
        {"payables invoice deleted", "Lançamento de Faturas de Contas a Pagar",
         [&](TDBContext) { TFaturaPagar(*atual).Excluir(); }},
        {"expense saved", "Lançamento de Despesas",
         [&](TDBContext Ctx) { TDespesas(nullptr, Ctx).ApplyUpdates(); }},
    };
    const QString antes = Dinheiro();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Operacao);
        QString recusa;
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        atual = sessao;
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

// With the rights (the administrator) each action of the title dialog does
// its change through the rules alone: the title ends as the action leaves it
// and, but for a deletion, the accounts move.
TEST_F(TDireitosOperacoesFinanceirasTest, TheTitleActionsWorkWithTheirRight) {
    UsuarioLogado->FindByKey(0);
    const TTitulosDemo t = Titulos();
    const int conta = Primeiro("select first 1 id from contas where acodempresa = '1' and tipo = 'D' "
                               "and cliente_id is null and fornecedor_id is null order by id");
    // Each case on an open title of the demo; Antes, when set, is the action
    // that leaves the title as the one under test finds it.
    const struct {
        const char* Operacao;
        bool Receber;
        int Antes;
        int Acao;
        const char* Status;  // afterwards; empty: the row is gone
        bool MoveContas;
    } casos[] = {
        {"receivable settled", true, opNenhuma, opBaixar, "B", true},
        {"receivable cancelled", true, opNenhuma, opCancelar, "C", false},
        {"receivable settlement reversed", true, opBaixar, opEstornar, "A", true},
        {"receivable deleted", true, opCancelar, opExcluir, "", false},
        {"payable settled", false, opNenhuma, opBaixar, "B", true},
        {"payable cancelled", false, opNenhuma, opCancelar, "C", false},
        {"payable settlement reversed", false, opBaixar, opEstornar, "A", true},
        {"payable deleted", false, opCancelar, opExcluir, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Operacao);
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        const auto ler = [&](const QString& Sql) {
            IConsultaPtr q = sessao->NovaConsulta();
            q->GetSQL().SetText(Sql);
            q->Open();
            return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
        };
        const QString tabela = c.Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar");
        const QString historico = QStringLiteral("select count(*) from historicocontas where conta_id = %1").arg(conta);
        const int id = c.Receber ? t.ReceberAberto : t.PagarAberto;
        const QString antes = ler(historico);
        if (c.Antes != opNenhuma) {
            EXPECT_NO_THROW(OperarTitulo(sessao, c.Receber, id, c.Antes, conta));
        }
        EXPECT_NO_THROW(OperarTitulo(sessao, c.Receber, id, c.Acao, conta));
        EXPECT_EQ(ler(QStringLiteral("select status from %1 where id = %2").arg(tabela).arg(id)),
                  QLatin1String(c.Status));
        if (c.MoveContas) {
            EXPECT_NE(ler(historico), antes);
        }
        sessao->Rollback();
    }
}
