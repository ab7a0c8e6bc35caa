// Every rules object that moves money asks for its right itself and keeps
// to its company: called for JOAO of the demo (the sales group's rights
// only), as a batch, an import or a second screen would call it, each
// refuses with the message naming the option and leaves every money table as
// it was; called by company 1's administrator over company 2's rows, none
// changes them.
// A scan of every library's sources keeps the table whole: a method that
// writes a table holding money or access (as the schema says) and that no
// case reaches, nor a reason excuses, fails. Every money table is
// snapshotted before and after each case.
#include "HubDemo.h"

#include <DBClient.h>
#include <DateUtils.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <SysUtils.h>
#include <dmCartoesTaxas.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmContasReceber.h>
#include <dmDespesas.h>
#include <dmFixos.h>
#include <dmNotas_Pgtos.h>
#include <dmPedidos_Pgtos.h>
#include <uAlteracaoTitulos.h>
#include <uAppCore.h>
#include <uBaixaTodosPagamentos.h>
#include <uBaixaTodosRecebimentos.h>
#include <uCancelamentoNotaLancada.h>
#include <uCancelamentoNotasFiscais.h>
#include <uComissoes.h>
#include <uConciliacaoBancaria.h>
#include <uCreditos.h>
#include <uEventos.h>
#include <uEstornoPgtoPedido.h>
#include <uFaturas.h>
#include <uFaturasPagar.h>
#include <uGravacaoContasPagar.h>
#include <uGravacaoNotaEntrada.h>
#include <uGravacaoNotaSaida.h>
#include <uGravacaoNotaSaidaLancada.h>
#include <uGravacaoTitulos.h>
#include <uGravacaoVenda.h>
#include <uLancamentosFinanceiros.h>
#include <uLeituraArqRetorno.h>
#include <uMovimentacaoContas.h>
#include <uMotorFiscalNota.h>
#include <uMovimentacaoRecursos.h>
#include <uNotaDoCupom.h>
#include <uOperacoesTituloPagar.h>
#include <uRecebimentosVenda.h>
#include <uRemessaCobranca.h>
#include <uRessarcimentos.h>
#include <ztIBQuery.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tst_DireitosOperacoesFinanceiras_impl {

// The tables that hold money or access, asked of the database the schema
// builds: each with an exact number whose column names an amount or a rate
// (VALOR, VLR, VR, SALDO, TAXA), or a flag that grants or denies access; and
// each whose rows a foreign key makes part of one of those (an invoice's
// titles).
const char* const TabelasDinheiroSql =
    "with dinheiro as (select distinct rf.rdb$relation_name tabela from rdb$relation_fields rf join rdb$fields f "
    "on f.rdb$field_name = rf.rdb$field_source join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
    "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null and ((f.rdb$field_scale < 0 and "
    "f.rdb$field_type in (7, 8, 16) and rf.rdb$field_name similar to '%(VALOR|VLR|VR|SALDO|TAXA)%') or "
    "(trim(rf.rdb$field_source) = 'BOOL_STR' and rf.rdb$field_name like '%ACESS%'))) "
    "select trim(lower(tabela)) from dinheiro union select trim(lower(fk.rdb$relation_name)) from "
    "rdb$relation_constraints fk join rdb$ref_constraints ref on ref.rdb$constraint_name = fk.rdb$constraint_name "
    "join rdb$relation_constraints uq on uq.rdb$constraint_name = ref.rdb$const_name_uq where "
    "fk.rdb$constraint_type = 'FOREIGN KEY' and uq.rdb$relation_name in (select tabela from dinheiro) order by 1";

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
    if (Operacao == opCorrigir) {
        // The face value raised by 10,00, as the dialog's correction types it.
        const QVariant titular = campo(Receber ? "CLIENTE_ID" : "FORNECEDOR_ID").Value();
        const Currency anterior = campo("VALOR_NOMINAL").AsCurrency();
        campo("VALOR_NOMINAL").SetAsCurrency(anterior + Currency(10));
        regras->Corrigir(titular, anterior);
        q.Post();
        q.ApplyUpdates();
        return;
    }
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

// A title of company Empresa typed in the entry screen's dataset, in Sessao,
// saved as the screen saves it.
void LancarTitulo(const IConnectionSessionPtr& Sessao, bool Receber, const QString& Empresa = QStringLiteral("1")) {
    TIBQuery q;
    TIBUpdateSQL gravacao;
    q.SetDatabase(&Sessao->GetDatabase());
    q.SetTransaction(&Sessao->GetTransaction());
    q.SQL().SetText(QStringLiteral("select * from %1 where id = :id")
                        .arg(Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar")));
    if (Receber)
        PrepararGravacaoContasReceber(q, gravacao);
    else
        PrepararGravacaoContasPagar(q, gravacao);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(-1);
    q.Open();
    q.Insert();
    const auto campo = [&q](const char* Nome) -> TField& { return q.FieldByName(QLatin1String(Nome)); };
    IConsultaPtr id = Sessao->NovaConsulta();
    id->GetSQL().SetText(Receber ? QStringLiteral("select gen_id(cr_idgen, 1) from rdb$database")
                                 : QStringLiteral("select gen_id(cp_idgen, 1) from rdb$database"));
    id->Open();
    campo("ID").SetAsInteger(id->Fields()[0].AsInteger());
    campo("DOCUMENTO").SetAsString(QStringLiteral("DIREITOS-1"));
    campo("DESDOBRAMENTO").SetAsString(QStringLiteral("A"));
    campo("TIPO_DOC").SetAsString(QStringLiteral("D"));
    campo("DATA_EMISSAO").SetAsDateTime(Date());
    campo("DATA_VENCTO").SetAsDateTime(Date());
    campo("STATUS").SetAsString(QStringLiteral("A"));
    campo("SITUACAO").SetAsString(QStringLiteral("E"));
    campo("VALOR_NOMINAL").SetAsCurrency(Currency(10));
    campo("VALOR_ORIGINAL").SetAsCurrency(Currency(10));
    campo("ACODEMPRESA").SetAsString(Empresa);
    campo("CATEGORIA_ID").SetAsInteger(1);
    q.Post();
}

// The titles object a screen or a batch opens (Receber: the receivables'),
// in Sessao: title Id opened by its key and raised by 10,00, then a new title
// started with the object's defaults, which must be the current company's
// (1, whose administrator or user calls it).
void TitulosPeloObjeto(const IConnectionSessionPtr& Sessao, bool Receber, int Id) {
    std::unique_ptr<TBaseTitulos> titulos;
    if (Receber)
        titulos = std::make_unique<TContasReceber>(nullptr, Sessao->Contexto());
    else
        titulos = std::make_unique<TContasPagar>(nullptr, Sessao->Contexto());
    if (titulos->FindByKey(Id)) {
        titulos->Edit();
        titulos->SetValorNominal(titulos->GetValorNominal() + Currency(10));
        titulos->Post();
    }
    titulos->FindByKey(QVariant());
    titulos->Append();
    IConsultaPtr id = Sessao->NovaConsulta();
    id->GetSQL().SetText(Receber ? QStringLiteral("select gen_id(cr_idgen, 1) from rdb$database")
                                 : QStringLiteral("select gen_id(cp_idgen, 1) from rdb$database"));
    id->Open();
    const int novo = id->Fields()[0].AsInteger();
    titulos->FieldByName(QStringLiteral("ID")).SetAsInteger(novo);
    titulos->SetDocumento(QStringLiteral("DIREITOS-2"));
    titulos->SetDesdobramento(QStringLiteral("A"));
    titulos->SetTipoDoc(QStringLiteral("D"));
    titulos->SetDataEmissao(Date());
    titulos->SetDataVencto(Date());
    titulos->SetValorNominal(Currency(10));
    titulos->SetValorOriginal(Currency(10));
    titulos->SetCategoriaID(1);
    titulos->Post();
    IConsultaPtr empresa = Sessao->NovaConsulta();
    empresa->GetSQL().SetText(QStringLiteral("select trim(acodempresa) from %1 where id = %2")
                                  .arg(Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar"))
                                  .arg(novo));
    empresa->Open();
    EXPECT_EQ(empresa->IsEmpty() ? QString() : empresa->Fields()[0].AsString(), QStringLiteral("1"));
}

// The company of the row Sql finds in Sessao, or "" when none.
QString EmpresaDaLinha(const IConnectionSessionPtr& Sessao, const QString& Sql) {
    IConsultaPtr q = Sessao->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

// A money writer of the rules, called as a batch, an import or a second
// screen would call it.
struct TEscritor {
    const char* Operacao;
    const char* Opcao;  // the option the message names
    std::function<void(TDBContext)> Chamar;
    // A program JOAO is given every right on but deleting, for this case:
    // opening a screen is not the right to delete what it shows.
    const char* SemExcluir = nullptr;
    // Why it asks no right of its own, the right being its caller's: the
    // probe without rights passes it by.
    const char* DireitoDoChamador = nullptr;
};

// The titles of a company each action of the dialog starts from.
struct TTitulosDemo {
    int ReceberAberto, ReceberBaixado, ReceberCancelado, PagarAberto, PagarBaixado, PagarCancelado;
};

class TDireitosOperacoesFinanceirasTest : public THubDemo {
protected:
    // The writers date what they write by the program's today, over the
    // demo's titles and movements, which are dated back from the day the
    // database was made: today is that day, whatever the calendar says.
    TDireitosOperacoesFinanceirasTest() {
        HojeNoDiaDoBanco();
        UsuarioLogado->FindByKey(12);
    }

    // Count and money of every table these operations write, committed.
    QString Dinheiro() {
        return Linhas(QStringLiteral(
            "select 'lanc', count(*), sum(valor), sum(iif(is_conciliado = 'T', 1, 0)) from contas_contabeis_lanc "
            "union all select 'trans', count(*), sum(row_id), null from contas_contabeis_trans "
            "union all select 'conc', count(*), sum(valor), null from conciliacoes_bancarias "
            "union all select 'contas', count(*), sum(saldo), sum(iif(bloqueada = 'T', 1, 0)) from contas "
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
            "union all select 'crsit', sum(iif(situacao = 'C', 1, 0)), sum(categoria_id), null from contasreceber "
            "union all select 'cpsit', sum(iif(situacao = 'C', 1, 0)), sum(categoria_id), "
            "sum(iif(prioridade = '3', 1, 0)) from contaspagar "
            "union all select 'ped', count(*), sum(iif(status = 'C', 1, 0)), null from pedidos "
            "union all select 'txparc', count(*), sum(taxa), null from cartoes_parcelas_tx "
            "union all select 'txantec', count(*), sum(taxa), null from cartoes_antecipacao_tx"));
    }
    // Every money table (as the schema says) as committed: its count of rows
    // and, for each column but its blobs, a sum of its values' hashes; of
    // Empresa's rows alone when given, in the tables that name their company.
    QString Instantaneo(const QString& Empresa = QString()) {
        QString& sql = Empresa.isEmpty() ? FInstantaneo : FInstantaneoEmpresa;
        if (sql.isEmpty()) {
            QStringList partes;
            for (const QString& t : Linhas(QLatin1String(TabelasDinheiroSql)).split(u';', Qt::SkipEmptyParts)) {
                const QStringList colunas =
                    Linhas(QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields "
                                          "f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = "
                                          "upper('%1') and f.rdb$field_type <> 261 order by rf.rdb$field_position")
                               .arg(t))
                        .split(u';', Qt::SkipEmptyParts);
                if (!Empresa.isEmpty() && !colunas.contains(QLatin1String("ACODEMPRESA"))) continue;
                QStringList somas;
                for (const QString& c : colunas) somas << QStringLiteral("coalesce(sum(mod(hash(%1), 1000003)), 0)").arg(c);
                partes << QStringLiteral("select '%1' || ':' || count(*) || ':' || %2 from %1%3")
                              .arg(t, somas.join(QStringLiteral(" || ',' || ")),
                                   Empresa.isEmpty() ? QString() : QStringLiteral(" where acodempresa = '%1'").arg(Empresa));
            }
            sql = partes.join(QStringLiteral(" union all "));
        }
        return Linhas(sql);
    }
    QString FInstantaneo, FInstantaneoEmpresa;

    // Count and money of company 2's rows of every money table, committed:
    // what a user of company 1 must never change.
    QString DinheiroDaEmpresa2() {
        return Linhas(QStringLiteral(
            "select 'lanc', count(*), sum(valor), sum(iif(is_conciliado = 'T', 1, 0)) from contas_contabeis_lanc "
            "where codempresa = 2 "
            "union all select 'trans', count(*), sum(row_id), null from contas_contabeis_trans where empresa_id = 2 "
            "union all select 'conc', count(*), sum(valor), null from conciliacoes_bancarias where acodempresa = '2' "
            "union all select 'contas', count(*), sum(saldo), sum(iif(bloqueada = 'T', 1, 0)) from contas "
            "where acodempresa = '2' "
            "union all select 'hist', count(*), sum(valor), null from historicocontas where acodempresa = '2' "
            "union all select 'credlanc', count(*), sum(valor), null from creditos_lanc where acodempresa = '2' "
            "union all select 'ressarc', count(*), sum(valor), null from ressarcimentos where acodempresa = '2' "
            "union all select 'comis', count(*), sum(valor), sum(iif(status = 'F', 1, 0)) from tbl_comissoes_fatura "
            "where acodempresa = '2' "
            "union all select 'comislanc', count(*), sum(l.valor), sum(l.comissoes_fatura_id) from "
            "tbl_comissoes_lanc l join "
            "tbl_comissoes_fatura f on f.id = l.comissoes_fatura_id where f.acodempresa = '2' "
            "union all select 'fatitens', count(*), sum(i.cr_id), null from faturas_items i join contasreceber c "
            "on c.id = i.cr_id where c.acodempresa = '2' "
            "union all select 'cr', count(*), sum(valor_pago), sum(valor_nominal) from contasreceber "
            "where acodempresa = '2' "
            "union all select 'crst', sum(iif(status = 'C', 1, 0)), sum(iif(status = 'A', 1, 0)), sum(juros) "
            "from contasreceber where acodempresa = '2' "
            "union all select 'crsit', sum(iif(situacao = 'C', 1, 0)), sum(categoria_id), null from contasreceber "
            "where acodempresa = '2' "
            "union all select 'cp', count(*), sum(valor_pago), sum(valor_nominal) from contaspagar "
            "where acodempresa = '2' "
            "union all select 'cpst', sum(iif(status = 'C', 1, 0)), sum(iif(status = 'A', 1, 0)), sum(juros) "
            "from contaspagar where acodempresa = '2' "
            "union all select 'cpsit', sum(iif(situacao = 'C', 1, 0)), sum(categoria_id), "
            "sum(iif(prioridade = '3', 1, 0)) from contaspagar where acodempresa = '2' "
            "union all select 'ped', count(*), sum(iif(status = 'C', 1, 0)), null from pedidos where acodempresa = '2' "
            "union all select 'crnota', sum(venda_id), sum(char_length(coalesce(observacao, ''))), "
            "sum(iif(arq_remessa is null, 0, 1)) "
            "from contasreceber where acodempresa = '2' "
            "union all select 'movcaixa', count(*), sum(nvalorrecebido), sum(nota_id) from movcaixa "
            "where acodempresa = '2' "
            "union all select 'caixa', count(*), sum(status), null from caixa where acodempresa = '2' "
            "union all select 'permissoes', count(*), sum(iif(p.lpermite_acesso = 'T', 1, 0)), "
            "sum(iif(p.lnega_acesso = 'T', 1, 0)) from contas_permissoes p join contas c on c.id = p.conta_id "
            "where c.acodempresa = '2' "
            "union all select 'notas', count(*), sum(iif(astatus = 'C', 1, 0)), null from notas where acodempresa = '2' "
            "union all select 'notaspgtos', count(*), sum(p.valor), null from notas_pgtos p join notas n on n.id = "
            "p.nota_id where n.acodempresa = '2' "
            "union all select 'pedpgtos', count(*), sum(valor), null from pedidos_pgtos where acodempresa = '2'"));
    }
    int Primeiro(const QString& Sql) {
        const QString v = Linhas(Sql);
        EXPECT_FALSE(v.isEmpty()) << Sql.toStdString();
        return v.toInt();
    }
    int Primeiro(const char* Sql) { return Primeiro(QLatin1String(Sql)); }
    // Open titles outside any invoice (which would hold a cancellation
    // back), settled ones without a remainder, cancelled ones.
    TTitulosDemo Titulos(const QString& Empresa = QStringLiteral("1")) {
        return {
            Primeiro(
                QStringLiteral("select first 1 c.id from contasreceber c where c.acodempresa = '%1' and c.status = 'A' "
                               "and not exists (select 1 from faturas_items i where i.cr_id = c.id) order by c.id")
                    .arg(Empresa)),
            Primeiro(
                QStringLiteral("select first 1 c.id from contasreceber c where c.acodempresa = '%1' and c.status = 'B' "
                               "and not exists (select 1 from contasreceber r where r.parent_id = c.id) "
                               "order by c.id")
                    .arg(Empresa)),
            Primeiro(
                QStringLiteral("select first 1 c.id from contasreceber c where c.acodempresa = '%1' and c.status = 'C' "
                               "and not exists (select 1 from faturas_items i where i.cr_id = c.id) order by c.id")
                    .arg(Empresa)),
            Primeiro(
                QStringLiteral("select first 1 c.id from contaspagar c where c.acodempresa = '%1' and c.status = 'A' "
                               "and c.despesa_id is null order by c.id")
                    .arg(Empresa)),
            Primeiro(
                QStringLiteral("select first 1 c.id from contaspagar c where c.acodempresa = '%1' and c.status = 'B' "
                               "and not exists (select 1 from contaspagar r where r.parent_id = c.id) "
                               "order by c.id")
                    .arg(Empresa)),
            Primeiro(
                QStringLiteral("select first 1 c.id from contaspagar c where c.acodempresa = '%1' and c.status = 'C' "
                               "and c.despesa_id is null order by c.id")
                    .arg(Empresa)),
        };
    }

    // Every money writer of the rules, each called over company Empresa's
    // rows; Fazer runs while they can be called.
    void ComEscritores(const QString& Empresa, const std::function<void(const std::vector<TEscritor>&)>& Fazer) {
        const TDateTime hoje = DiaDoBanco();
        const QString dataHoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), hoje);
        const int banco = 5;  // the demo's bank under the available funds
        const auto daEmpresa = [&](const char* Sql) { return Primeiro(QLatin1String(Sql).arg(Empresa)); };
        const int transacao = daEmpresa("select first 1 row_id from contas_contabeis_trans where empresa_id = %1");
        const int lancamento = daEmpresa(
            "select first 1 row_id from contas_contabeis_lanc where codempresa = %1 "
            "and (conta_deb_id = 5 or conta_cred_id = 5)");
        const int conta = daEmpresa(
            "select first 1 id from contas where acodempresa = '%1' and tipo <> 'G' "
            "and cliente_id is null and fornecedor_id is null order by id");
        const int fatura = daEmpresa(
            "select first 1 id from tbl_comissoes_fatura where status = 'A' "
            "and acodempresa = '%1' order by id");
        // A seller of the company with no open invoice: one is opened.
        const int vendedor = daEmpresa(
            "select first 1 v.acodvendedor from vendedores v where v.acodempresa = '%1' and not exists (select 1 "
            "from tbl_comissoes_fatura f where f.vendedor_id = v.acodvendedor and f.status = 'A') order by 1");
        const int pedidoComTitulo = daEmpresa(
            "select first 1 pedido_id from contasreceber where acodempresa = '%1' and status = 'A' "
            "and pedido_id is not null order by id desc");
        const int notaComTitulo = daEmpresa(
            "select first 1 venda_id from contasreceber where acodempresa = '%1' and venda_id is not null "
            "order by id desc");
        const int dav = daEmpresa(
            "select first 1 numero from pedidos where acodempresa = '%1' and tipo = 'V' "
            "and status <> 'C' order by id");
        const int ressarcimento =
            daEmpresa("select first 1 id from ressarcimentos where acodempresa = '%1' order by id");
        const int movimentoCredito = daEmpresa(
            "select first 1 l.id from creditos_lanc l inner join creditos c on "
            "(c.id = l.credito_id) where l.acodempresa = '%1' and not exists (select 1 "
            "from creditos_lanc e where e.lanc_estornado_id = l.id) order by l.id");
        // The demo's receivables invoices hold notes alone: the company's
        // first one is given its last open title.
        Executar(QLatin1String("insert into faturas_items (fatura_id, tipo, tipofatura, cr_id) select first 1 "
                               "f.id, 'C', 'R', (select max(c.id) from contasreceber c where c.acodempresa = "
                               "f.acodempresa and c.status = 'A') from faturas f where f.tipofatura = 'R' and "
                               "f.acodempresa = '%1' order by f.id")
                     .arg(Empresa));
        const QStringList itemFatura =
            Linhas(QLatin1String("select first 1 cast(f.documento as integer), i.cr_id from faturas f join "
                                 "faturas_items i on i.fatura_id = f.id where f.tipofatura = 'R' and i.tipo = 'C' and "
                                 "f.acodempresa = '%1' order by f.id")
                       .arg(Empresa))
                .split(u':');
        EXPECT_EQ(itemFatura.size(), 2) << "a receivables invoice with a title";
        const TTitulosDemo t = Titulos(Empresa);
        // The sale's steps over the company's order, note and people: the
        // order's last title not yet billed, and a cash entry of the order.
        Executar(QLatin1String("update contasreceber set venda_id = null where id = (select max(id) from "
                               "contasreceber where acodempresa = '%1' and pedido_id is not null)")
                     .arg(Empresa));
        const int pedidoSemNota = daEmpresa(
            "select first 1 pedido_id from contasreceber where acodempresa = '%1' and pedido_id is not null "
            "and venda_id is null order by id desc");
        Executar(QLatin1String("update movcaixa set pedido_id = %2 where id = (select min(id) from movcaixa "
                               "where acodempresa = '%1')")
                     .arg(Empresa)
                     .arg(pedidoSemNota));
        const int cliente = daEmpresa(
            "select first 1 cliente_id from contasreceber where acodempresa = '%1' and cliente_id is not null "
            "order by id");
        const int fornecedor = daEmpresa(
            "select first 1 fornecedor_id from contaspagar where acodempresa = '%1' and fornecedor_id is not null "
            "order by id");
        // A card paid at once, of an administrator of the current company.
        Executar(QLatin1String("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, "
                               "qtde_dias_ger_cr_adm, perc_taxa_deb, perc_taxa_cred) values (9901, '1', "
                               "'ADM DIREITOS', 'A', 30, 1.5, 3.5)"));
        Executar(QLatin1String("update or insert into formas_pgto (id, codigo, descricao, flags, acodnfce, "
                               "adm_cartao_id, linativo) values (9901, 'D1', 'CARTAO DIREITOS', 20, '03', 9901, 'F') "
                               "matching (codigo)"));
        // One of the company's commission launches in an open invoice comes
        // from a title, whose settlement moves it.
        Executar(QLatin1String("update tbl_comissoes_lanc set contas_receber_id = (select max(id) from contasreceber "
                               "where acodempresa = '%1') where id = (select min(l.id) from tbl_comissoes_lanc l join "
                               "tbl_comissoes_fatura f on f.id = l.comissoes_fatura_id where f.acodempresa = '%1' "
                               "and f.status = 'A')")
                     .arg(Empresa));
        const int tituloComissao = daEmpresa(
            "select first 1 l.contas_receber_id from tbl_comissoes_lanc l join tbl_comissoes_fatura f on f.id = "
            "l.comissoes_fatura_id where f.acodempresa = '%1' and f.status = 'A' and l.contas_receber_id is not "
            "null");
        // Any invoice of the current company reaches the title's launches.
        const int faturaAtual =
            Primeiro("select first 1 id from tbl_comissoes_fatura where status = 'A' and acodempresa = '1' order by id");
        const int fixoReceber = daEmpresa("select first 1 id from recbtos_fixos where acodempresa = '%1' order by id");
        const int fixoPagar = daEmpresa("select first 1 id from pgtos_fixos where acodempresa = '%1' order by id");
        const int agenteCobranca =
            daEmpresa("select first 1 id from agentes_cobranca where acodempresa = '%1' order by id desc");
        const TAgenteConciliacao agente{.Codigo = 1, .Nome = QStringLiteral("BANCO"), .ContaContabilId = banco};
        TOFXItem tarifa;
        tarifa.ID = QStringLiteral("FITID-DIREITOS");
        tarifa.Value = Currency(-12);
        tarifa.MovDate = hoje;
        tarifa.Description = QStringLiteral("TARIFA");
        const auto lista = [&](const TRamoLancamento& Ramo) {
            return [&Ramo, hoje](TDBContext Ctx) {
                TListaLancamentosFinanceiros l(Ramo);
                l.Adicionar({.Data = hoje,
                             .Valor = Currency(10),
                             .Historico = QStringLiteral("SEM DIREITO"),
                             .ContaCreditoID = 4,
                             .ContaDebitoID = 5});
                l.Gravar(Ctx);
            };
        };
        const std::vector<TEscritor> casos = {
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
                 LancarMovimentacaoRecursos(
                     Ctx, {QStringLiteral("1.1.01.001"), QStringLiteral("1.1.01.002"), Currency(10), hoje,
                           QStringLiteral("SEM DIREITO"), QStringLiteral("M")});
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
                 LancarMovimentoConta(c, nullptr, {ocDeposito, Currency(10), QStringLiteral("SEM DIREITO"), hoje}, 12,
                                      {});
             }},
            {"withdrawal from an account", "Cadastro de Contas",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 LancarMovimentoConta(c, nullptr, {ocRetirada, Currency(10), QStringLiteral("SEM DIREITO"), hoje}, 12,
                                      {});
             }},
            // The account's own movements ask the option their caller names:
            // a rules call reached from anywhere holds no more than it.
            {"account credited for a sale", "Emissão de Notas de Venda",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.Direito = QStringLiteral("EMI_NF_VENDA");
                 c.Creditar(QStringLiteral("SEM DIREITO"), 12, Currency(10), hoje, QVariant(), QVariant());
             }},
            {"account debited for a bank return", "Leitura de arquivo de Retorno do Banco",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.Direito = QStringLiteral("LEITURA_ARQ_RET");
                 c.Debitar(QStringLiteral("SEM DIREITO"), 12, Currency(10), hoje, QVariant(), QVariant());
             }},
            {"account transfer for a settlement", "Baixa de Contas a Receber",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx), destino(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 ASSERT_TRUE(destino.FindByKey(conta));
                 c.Direito = QStringLiteral("BAIXARECEBIMENT");
                 c.Transferir(destino, QStringLiteral("SEM DIREITO"), Currency(10), hoje, 12);
             }},
            {"note entry's payable credited to its supplier", "Lançamento de Notas de Compra",
             [&](TDBContext Ctx) {
                 TContasPagar::IncluirTituloPagar({.TipoDoc = QStringLiteral("D"),
                                                   .Documento = QStringLiteral("DIREITOS-4"),
                                                   .Desdobramento = QStringLiteral("A"),
                                                   .FornecedorID = fornecedor,
                                                   .DataEmissao = hoje,
                                                   .DataVencto = IncDay(hoje, 30),
                                                   .ValorNominal = Currency(10),
                                                   .Prioridade = QStringLiteral("1"),
                                                   .Direito = QStringLiteral("NOTASCOMPRA")},
                                                  true, true, Ctx);
             }},
            {"account blocked in its properties", "Cadastro de Contas",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.GravarPropriedades(QStringLiteral("SEM DIREITO"), true, Currency(999), true, true,
                                      QStringLiteral("SEM DIREITO"));
             }},
            {"account saved through the registry", nullptr,
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.Edit();
                 TField& bloqueada = c.FieldByName(QStringLiteral("BLOQUEADA"));
                 bloqueada.SetAsString(bloqueada.AsString() == u"T" ? QStringLiteral("F") : QStringLiteral("T"));
                 c.Post();
             },
             nullptr, "the accounts screen's dataset, opened with that screen's right"},
            {"store credit refund", "Manutenção de Créditos",
             [&](TDBContext Ctx) {
                 TRessarcimentos(Ctx).Gravar(
                     {.CpfCnpj = QStringLiteral("33000167000101"), .Valor = Currency(10), .ContaId = conta});
             }},
            {"store credit refund reversed", "Manutenção de Créditos",
             [&](TDBContext Ctx) { TRessarcimentos(Ctx).Estornar(ressarcimento); }},
            {"store credit put in", "Manutenção de Créditos",
             [&](TDBContext Ctx) {
                 TCreditos(Ctx).LancarCredito(QStringLiteral("33000167000101"), QStringLiteral("01"), Currency(10),
                                              Currency(0), hoje, 12, {}, {}, {});
             }},
            {"store credit movement reversed", "Manutenção de Créditos",
             [&](TDBContext Ctx) { TCreditos(Ctx).EstornarLancamento(movimentoCredito, 12, true); }},
            {"store credit movement deleted", "Manutenção de Créditos",
             [&](TDBContext Ctx) { TCreditos(Ctx).ExcluirLancamento(movimentoCredito); }},
            {"commission invoice closing", "Fechamento de faturas de comissões",
             [&](TDBContext) { TComissoesController::FecharFatura(fatura, 1, IncDay(hoje, 30)); }},
            {"commission adjustment launched", nullptr,
             [&](TDBContext) {
                 TFaturaComissoes::CreatePorId(FAtual, fatura)
                     ->LancarAjuste(QStringLiteral("SEM DIREITO"), QVariant(), hoje, QVariant(), Currency(10), 12,
                                    QString());
             },
             nullptr, "a commission follows the sale, return or settlement that makes it"},
            {"seller's open commission invoice", nullptr,
             [&](TDBContext) {
                 TFaturaComissoes::CreateAberta(FAtual, vendedor, Empresa)
                     ->LancarAjuste(QStringLiteral("SEM DIREITO"), QVariant(), hoje, QVariant(), Currency(10), 12,
                                    QString());
             },
             nullptr, "a commission follows the sale, return or settlement that makes it"},
            {"titles of an order cancelled", nullptr,
             [&](TDBContext Ctx) { TContasReceber::CancelarTitulosDoPedido(pedidoComTitulo, QStringLiteral("ESTORN_PGTO_PED"), Ctx); },
             nullptr, "the order's cancellation, which cancels its titles"},
            {"titles of a deleted note", nullptr,
             [&](TDBContext) {
                 ExclusaoNotaLancada::ExcluirTitulos(notaComTitulo, ExclusaoNotaLancada::TTitulosNota::Receber,
                                                     *FAtual);
             },
             nullptr, "the note's deletion, which takes its titles with it"},
            {"commission launches of a settled title moved", nullptr,
             [&](TDBContext) {
                 TFaturaComissoes::CreatePorId(FAtual, faturaAtual)->TransferirLancamentosTitulo(tituloComissao);
             },
             nullptr, "the title's settlement, which moves its launches"},
            {"titles marked sent in a remittance", "Consulta de Contas a Receber",
             [&](TDBContext) {
                 TTituloRemessa titulo;
                 titulo.Id = t.ReceberAberto;
                 TRemessaCobranca().Gerar(agenteCobranca, 13, c400, {titulo});
             }},
            {"titles of a cancelled note", nullptr,
             [&](TDBContext Ctx) {
                 TIBQuery nota;
                 nota.SetDatabase(Ctx.Database);
                 nota.SetTransaction(Ctx.Transaction);
                 nota.SQL().SetText(QStringLiteral("select * from notas where id = :id"));
                 nota.ParamByName(QStringLiteral("id")).SetAsInteger(notaComTitulo);
                 nota.Open();
                 ASSERT_FALSE(nota.IsEmpty()) << notaComTitulo;
                 TClientDataSet itens;
                 TSysEventLogger eventos(*Ctx.Database, *Ctx.Transaction);
                 TCancelamentoNotaLancada(nota, itens, Ctx, eventos).CancelarTitulos();
             },
             nullptr, "the note's cancellation, which cancels its titles"},
            {"order payment reversal", "Estornar pagamento do pedido",
             [&](TDBContext Ctx) {
                 TEstornoPgtoPedido(Ctx, TEstornoPgtoPedido::tiDAV).Estornar(dav, conta, [](const QString&) {});
             }},
            {"settlement of all receivables", "Baixa de Contas a Receber",
             [&](TDBContext) {
                 TztIBQuery titulos;
                 TBaixaTodosRecebimentos::Executar(titulos, {.Conta = conta, .DataBaixa = hoje},
                                                   [](const QString&) {});
             }},
            {"settlement of all payables", "Baixa de Contas a Pagar",
             [&](TDBContext) {
                 TztIBQuery titulos;
                 TBaixaTodosPagamentos::Baixar(titulos, {.Conta = conta, .DataBaixa = hoje});
             }},
            {"cancellation of all payables", "Lançamento de Contas a Pagar",
             [&](TDBContext) { TBaixaTodosPagamentos::Cancelar({t.PagarAberto}, QStringLiteral("SEM DIREITO")); }},
            {"single receivable settled", "Baixa de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberAberto, opBaixar, conta); }},
            {"receivable cancelled", "Lançamento de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberAberto, opCancelar, conta); }},
            {"receivable settlement reversed", "Baixa de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberBaixado, opEstornar, conta); }},
            {"receivable cancellation reversed", "Lançamento de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberCancelado, opEstornar, conta); }},
            {"receivable deleted", "Lançamento de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberCancelado, opExcluir, conta); }},
            {"single payable settled", "Baixa de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarAberto, opBaixar, conta); }},
            {"payable cancelled", "Lançamento de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarAberto, opCancelar, conta); }},
            {"payable settlement reversed", "Baixa de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarBaixado, opEstornar, conta); }},
            {"payable cancellation reversed", "Lançamento de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarCancelado, opEstornar, conta); }},
            {"payable deleted", "Lançamento de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarCancelado, opExcluir, conta); }},
            {"bank return settling receivables", "Leitura de arquivo de Retorno do Banco",
             [&](TDBContext) { TLeituraArqRetorno().Ler(QStringLiteral("/nao/existe/retorno.ret"), conta); }},
            {"receivables invoice written", "Lançamento de Faturas de Contas a Receber",
             [&](TDBContext) { TFaturaReceber(*FAtual, false).Gravar(); }},
            {"receivables invoice finalised", "Lançamento de Faturas de Contas a Receber",
             [&](TDBContext) { TFaturaReceber(*FAtual, false).Finalizar(QStringLiteral("SUPERVISOR")); }},
            {"title taken out of a receivables invoice", "Lançamento de Faturas de Contas a Receber",
             [&](TDBContext) {
                 TFaturaReceber f(*FAtual, false);
                 ASSERT_TRUE(f.Carregar(itemFatura.value(0).toInt()));
                 f.RemoverTitulo(itemFatura.value(1).toInt());
             }},
            {"services invoice deleted", "Lançamento de Faturas de Contas a Receber",
             [&](TDBContext) { TFaturaReceber(*FAtual, true).Excluir(); }},
            {"payables invoice written", "Lançamento de Faturas de Contas a Pagar",
             [&](TDBContext) { TFaturaPagar(*FAtual).Gravar(QStringLiteral("1")); }},
            {"payables invoice deleted", "Lançamento de Faturas de Contas a Pagar",
             [&](TDBContext) { TFaturaPagar(*FAtual).Excluir(); }},
            {"payables invoice deleted with the access alone", "Lançamento de Faturas de Contas a Pagar",
             [&](TDBContext) { TFaturaPagar(*FAtual).Excluir(); }, "LANFATURASPAGA"},
            {"receivables invoice deleted with the access alone", "Lançamento de Faturas de Contas a Receber",
             [&](TDBContext) { TFaturaReceber(*FAtual, false).Excluir(); }, "LAN_FATURASRECE"},
            {"receivable corrected", "Alterar títulos de Contas a Receber",
             [&](TDBContext) { OperarTitulo(FAtual, true, t.ReceberAberto, opCorrigir, conta); }},
            {"payable corrected", "Alterar títulos de Contas a Pagar",
             [&](TDBContext) { OperarTitulo(FAtual, false, t.PagarAberto, opCorrigir, conta); }},
            {"receivable entered", "Lançamento de Contas a Receber",
             [&](TDBContext) { LancarTitulo(FAtual, true, Empresa); }},
            {"payable entered", "Lançamento de Contas a Pagar",
             [&](TDBContext) { LancarTitulo(FAtual, false, Empresa); }},
            {"receivables marked in the console sent to custody", "Alterar títulos de Contas a Receber",
             [&](TDBContext) {
                 TAlteracaoTitulos::AlterarMarcados(QStringLiteral("CONTASRECEBER"), {t.ReceberAberto},
                                                    {TCampoTitulos::Situacao, QStringLiteral("C")});
             }},
            {"receivables of a console search given a category", "Alterar títulos de Contas a Receber",
             [&](TDBContext) {
                 TztIBQuery titulos;
                 TAlteracaoTitulos::AlterarResultado(QStringLiteral("CONTASRECEBER"), titulos,
                                                     {TCampoTitulos::Categoria, 1});
             }},
            {"payables marked in the console given a priority", "Alterar títulos de Contas a Pagar",
             [&](TDBContext) {
                 TAlteracaoTitulos::AlterarMarcados(QStringLiteral("CONTASPAGAR"), {t.PagarAberto},
                                                    {TCampoTitulos::Prioridade, 3});
             }},
            {"payables of a console search sent to custody", "Alterar títulos de Contas a Pagar",
             [&](TDBContext) {
                 TztIBQuery titulos;
                 TAlteracaoTitulos::AlterarResultado(QStringLiteral("CONTASPAGAR"), titulos,
                                                     {TCampoTitulos::Situacao, QStringLiteral("C")});
             }},
            {"card instalment fees saved", "Cadastro de Taxas de Parcelamento de Cartões",
             [&](TDBContext Ctx) {
                 TTabelaTaxasCartoes taxas{.Descricao = QStringLiteral("SEM DIREITO"),
                                           .DtIni = hoje,
                                           .AdmId = 1,
                                           .BandeiraId = 1,
                                           .Taxas = {{0, 1.5}}};
                 TCartoesParcelas().Gravar(Ctx, taxas);
             }},
            {"card anticipation fees deleted", "Cadastro de Taxas de Antecipação de Cartões",
             [&](TDBContext Ctx) { TCartoesAntecipacao().Excluir(Ctx, 1); }},
            {"expense saved", "Lançamento de Despesas",
             [&](TDBContext Ctx) { TDespesas(nullptr, Ctx).ApplyUpdates(); }},
            {"sale's titles tied to its note", nullptr,
             [&](TDBContext) { GravacaoVenda::VincularTitulosPedido(*FAtual, pedidoSemNota, notaComTitulo); },
             nullptr, "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"order's cash entries tied to its note", nullptr,
             [&](TDBContext) { GravacaoVenda::VincularCaixaNota(*FAtual, notaComTitulo, pedidoSemNota); }, nullptr,
             "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"sale's receivables of its instalments", nullptr,
             [&](TDBContext) {
                 GravacaoVenda::GravarTitulosReceber(*FAtual, notaComTitulo, QStringLiteral("DIREITOS"),
                                                     QStringLiteral("D"), cliente, QStringLiteral("001"), QVariant(),
                                                     false,
                                                     {{.Desdobramento = QStringLiteral("A"),
                                                       .Emissao = hoje,
                                                       .Vencimento = IncDay(hoje, 30),
                                                       .Valor = Currency(10)}},
                                                     {});
             },
             nullptr, "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"sale's ICMS-ST receivable", nullptr,
             [&](TDBContext) {
                 GravacaoVenda::InserirReceberICMSST(*FAtual, notaComTitulo, QStringLiteral("DIREITOS"), cliente,
                                                     hoje, IncDay(hoje, 30), Currency(10), false);
             },
             nullptr, "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"sale's ICMS-ST payable", nullptr,
             [&](TDBContext) {
                 GravacaoVenda::InserirPagarICMSST(*FAtual, notaComTitulo, QStringLiteral("DIREITOS"), fornecedor,
                                                   hoje, IncDay(hoje, 30), Currency(10));
             },
             nullptr, "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"sale's card paid at once", nullptr,
             [&](TDBContext) {
                 RecebimentosVenda::Lancar(*FAtual, {.NotaId = notaComTitulo,
                                                     .Documento = QStringLiteral("DIREITOS"),
                                                     .Data = hoje,
                                                     .Cliente = cliente,
                                                     .Conta = conta,
                                                     .Usuario = 12,
                                                     .Pagamentos = {{QStringLiteral("D1"), Currency(10)}}});
             },
             nullptr, "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
            {"receivable started through its object", nullptr,
             [&](TDBContext) { TitulosPeloObjeto(FAtual, true, t.ReceberAberto); }, nullptr,
             "the object of the screen or step that opens it: a settlement's remainder, the bank return and a "
             "commission closing ask their own right"},
            {"payable started through its object", nullptr,
             [&](TDBContext) { TitulosPeloObjeto(FAtual, false, t.PagarAberto); }, nullptr,
             "the object of the screen or step that opens it: a settlement's remainder and a commission closing "
             "ask their own right"},
            {"account created for its holder", nullptr,
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 c.CriarConta(QStringLiteral("CONTA DIREITOS"), QStringLiteral("9902"), hoje, Currency(10), false,
                              false, Currency(), false, QVariant());
                 EXPECT_EQ(EmpresaDaLinha(FAtual, QStringLiteral("select acodempresa from contas where nome = "
                                                                 "'CONTA DIREITOS'")),
                           QStringLiteral("1"));
             },
             nullptr, "the customer's, supplier's or seller's registry that opens its holder's account"},
            {"note entry's payable", nullptr,
             [&](TDBContext Ctx) {
                 const int id = TContasPagar::IncluirTituloPagar({.TipoDoc = QStringLiteral("D"),
                                                                  .Documento = QStringLiteral("DIREITOS-3"),
                                                                  .Desdobramento = QStringLiteral("A"),
                                                                  .FornecedorID = fornecedor,
                                                                  .DataEmissao = hoje,
                                                                  .DataVencto = IncDay(hoje, 30),
                                                                  .ValorNominal = Currency(10),
                                                                  .Prioridade = QStringLiteral("1")},
                                                                 true, true, Ctx);
                 EXPECT_EQ(EmpresaDaLinha(FAtual,
                                          QStringLiteral("select acodempresa from contaspagar where id = %1").arg(id)),
                           QStringLiteral("1"));
             },
             nullptr, "a step of the note entry's save, which asks its screen's right (\"note entry saved\")"},
            {"sale's note saved", "Emissão de Notas de Venda",
             [&](TDBContext) {
                 TClientDataSet dados, itens;
                 TMotorFiscalNota motor(dados, itens, TParametrosFiscais());
                 TGravacaoNotaSaida(*FAtual, motor, {.Direito = QStringLiteral("EMI_NF_VENDA")}).InserirNota(dados);
             }},
            {"note entry saved", "Lançamento de Notas de Compra",
             [&](TDBContext) {
                 TClientDataSet dados, itens, pgtos, titulos, gerar, referencias;
                 TGravacaoNotaEntrada(*FAtual, dados, itens, pgtos, titulos, gerar, referencias).Executar();
             }},
            {"outbound note launched afterwards", "Lançamento de Notas Fiscais de Saída",
             [&](TDBContext) {
                 TClientDataSet dados, itens, pgtos, titulos, gerar, referencias;
                 TGravacaoNotaSaidaLancada(*FAtual, dados, itens, pgtos, titulos, gerar, referencias).Executar();
             }},
            {"fixed receivables generated", "Gerar Recebimentos Fixos",
             [&](TDBContext Ctx) { TRecbtosFixos(nullptr, Ctx).Gerar(12, 2026, hoje); }},
            {"fixed payables generated", "Gerar pagamentos fixos",
             [&](TDBContext Ctx) { TPgtosFixos(nullptr, Ctx).Gerar(12, 2026, hoje); }},
            {"access to an account granted", "Cadastro de Contas",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.PermitirAcesso(12);
             }},
            {"access to an account denied", "Cadastro de Contas",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.NegarAcesso(12);
             }},
            {"denial of access to an account lifted", "Cadastro de Contas",
             [&](TDBContext Ctx) {
                 TContas c(nullptr, Ctx);
                 ASSERT_TRUE(c.FindByKey(conta));
                 c.RemoverNegacaoAcesso(12);
             }},
            {"posted note cancelled", "Cancelamento de Notas Fiscais",
             [&](TDBContext Ctx) { TCancelamentoNotasFiscais::MarcarCancelada(notaComTitulo, Ctx); }},
            {"posted note's titles cancelled", "Cancelamento de Notas Fiscais",
             [&](TDBContext Ctx) { TCancelamentoNotasFiscais::CancelarTitulos(notaComTitulo, 1, Ctx); }},
            {"fixed receivable entry saved", "Lan. Recebimentos Fixos",
             [&](TDBContext Ctx) {
                 TRecbtosFixos f(nullptr, Ctx);
                 ASSERT_TRUE(f.FindByKey(fixoReceber));
                 f.Edit();
                 f.FieldByName(QStringLiteral("valor")).SetAsCurrency(Currency(1));
                 f.Post();
             }},
            {"fixed payable entry deleted", "Lançamento de Pagamentos Fixos",
             [&](TDBContext Ctx) {
                 TPgtosFixos f(nullptr, Ctx);
                 ASSERT_TRUE(f.FindByKey(fixoPagar));
                 f.Delete();
                 f.Post();
             }},
            {"note's payment written", nullptr,
             [&](TDBContext Ctx) {
                 TNotas_Pgtos p(nullptr, Ctx);
                 p.FindByNota(-1, QVariant(), true);
                 p.Append();
                 p.SetNotaID(notaComTitulo);
                 p.SetPgtoID(QStringLiteral("01"));
                 p.SetValor(Currency(10));
                 p.Post();
             },
             nullptr, "a step of the note's save, which asks its right; another company's note is refused"},
            {"order's payment written", nullptr,
             [&](TDBContext Ctx) {
                 TPedidos_Pgtos p(nullptr, Ctx);
                 p.FindByPedido(-1, QVariant());
                 p.Append();
                 p.FieldByName(QStringLiteral("pedido_id")).SetAsInteger(pedidoComTitulo);
                 p.FieldByName(QStringLiteral("pgto_id")).SetAsString(QStringLiteral("01"));
                 p.FieldByName(QStringLiteral("valor")).SetAsCurrency(Currency(10));
                 p.Post();
             },
             nullptr, "a step of the order's save, which asks its right; another company's order is refused"},
            {"receipt's titles told their NF-e", nullptr,
             [&](TDBContext) {
                 EmissaoCupom::AnotarNotaNosTitulos(*FAtual, notaComTitulo, 1, QStringLiteral("DIREITOS"));
             },
             nullptr, "a step of the save of the receipt's NF-e"},
        };
        Fazer(casos);
    }

    IConnectionSessionPtr FAtual;  // the session of the case under way
};

}  // namespace tst_DireitosOperacoesFinanceiras_impl

using namespace tst_DireitosOperacoesFinanceiras_impl;

TEST_F(TDireitosOperacoesFinanceirasTest, EachMoneyWriterRefusesAUserWithoutItsRight) {
    ComEscritores(QStringLiteral("1"), [&](const std::vector<TEscritor>& casos) {
        const QString antes = Dinheiro();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Operacao);
            if (c.DireitoDoChamador) continue;
            const auto semExcluir = [&](const char* Sql) {
                if (!c.SemExcluir) return;
                Executar(QLatin1String(Sql), {{QStringLiteral("p"), QLatin1String(c.SemExcluir)}});
                UsuarioLogado->FindByKey(12);
            };
            semExcluir(
                "update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                "lconsultar, limprimir) values (12, :p, 'T', 'T', 'T', 'F', 'T', 'T') "
                "matching (acodusuario, acodprograma)");
            const auto devolver =
                qScopeGuard([&] { semExcluir("delete from tabperm where acodusuario = 12 and acodprograma = :p"); });
            const QString todas = Instantaneo();
            QString recusa;
            IConnectionSessionPtr sessao = Connection->NovaSessao();
            sessao->StartTransaction();
            FAtual = sessao;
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
            EXPECT_EQ(recusa,
                      QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador "
                                     "do sistema")
                          .arg(QString::fromUtf8(c.Opcao)));
            EXPECT_EQ(Dinheiro(), antes);
            EXPECT_EQ(Instantaneo(), todas);
        }
    });
}

// A recorded note whose save names no option is refused even to the
// administrator, who holds every option: an empty name must not read as
// "nothing to ask".
TEST_F(TDireitosOperacoesFinanceirasTest, ANoteSaveNamingNoOptionIsRefusedToAll) {
    UsuarioLogado->FindByKey(0);
    const QString antes = Dinheiro();
    TClientDataSet dados, itens, pgtos, titulos, gerar, referencias;
    const IConnectionSessionPtr sessao = Connection->NovaSessao();
    TGravacaoNotaEntrada entrada(*sessao, dados, itens, pgtos, titulos, gerar, referencias);
    TGravacaoNotaSaidaLancada saida(*sessao, dados, itens, pgtos, titulos, gerar, referencias);
    const struct {
        const char* Nota;
        TGravacaoNotaLancada& Gravacao;
        const char* Direito;
    } casos[] = {{"inbound", entrada, ""}, {"outbound", saida, ""}, {"outbound, blanks", saida, "   "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nota);
        c.Gravacao.Direito = QLatin1String(c.Direito);
        QString recusa;
        try {
            c.Gravacao.Gravar();
        } catch (const ESecurityError& e) {
            recusa = e.Message();
        } catch (const Exception& e) {
            recusa = QStringLiteral("%1: %2").arg(e.ClassName(), e.Message());
        }
        EXPECT_EQ(recusa, QString::fromUtf8("Acesso negado: a gravação da nota não informa a opção do menu que a "
                                            "autoriza."));
        EXPECT_EQ(Dinheiro(), antes);
    }
}

// An account movement naming no option is refused to the administrator too:
// the account holds no right of its own to fall back on.
TEST_F(TDireitosOperacoesFinanceirasTest, AnAccountMovementNamingNoOptionIsRefusedToAll) {
    UsuarioLogado->FindByKey(0);
    const int conta = Primeiro(
        "select first 1 id from contas where acodempresa = '1' and tipo = 'D' "
        "and cliente_id is null and fornecedor_id is null order by id");
    const QString antes = Dinheiro();
    // Any day: the movement is refused before it is dated.
    const TDateTime hoje = EncodeDate(2026, 12, 10);
    const struct {
        const char* Movimento;
        const char* Direito;
        std::function<void(TContas&, TContas&)> Mover;
    } casos[] = {
        {"credit", "", [&](TContas& c, TContas&) { c.Creditar(QStringLiteral("SEM OPCAO"), 0, Currency(10), hoje, {}, {}); }},
        {"debit, blanks", "   ",
         [&](TContas& c, TContas&) { c.Debitar(QStringLiteral("SEM OPCAO"), 0, Currency(10), hoje, {}, {}); }},
        {"transfer", "", [&](TContas& c, TContas& d) { c.Transferir(d, QStringLiteral("SEM OPCAO"), Currency(10), hoje, 0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Movimento);
        const IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        TContas origem(nullptr, sessao->Contexto()), destino(nullptr, sessao->Contexto());
        ASSERT_TRUE(origem.FindByKey(conta));
        ASSERT_TRUE(destino.FindByKey(conta));
        // The destination's option is not the origin's.
        destino.Direito = QStringLiteral("CONTAS");
        origem.Direito = QLatin1String(c.Direito);
        const QString nome = origem.GetNome();
        QString recusa;
        try {
            c.Mover(origem, destino);
            sessao->Commit();
        } catch (const ESecurityError& e) {
            recusa = e.Message();
            sessao->Rollback();
        } catch (const Exception& e) {
            recusa = QStringLiteral("%1: %2").arg(e.ClassName(), e.Message());
            sessao->Rollback();
        }
        EXPECT_EQ(recusa, QString::fromUtf8("Acesso negado: a movimentação da conta %1 não informa a opção do menu "
                                            "que a autoriza.")
                              .arg(nome));
        EXPECT_EQ(Dinheiro(), antes);
    }
}

// With the rights (the administrator) each action of the title dialog does
// its change through the rules alone: the title ends as the action leaves it
// and, but for a deletion, the accounts move.
TEST_F(TDireitosOperacoesFinanceirasTest, TheTitleActionsWorkWithTheirRight) {
    UsuarioLogado->FindByKey(0);
    const TTitulosDemo t = Titulos();
    const int conta = Primeiro(
        "select first 1 id from contas where acodempresa = '1' and tipo = 'D' "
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

// With the rights, a correction of the face value moves the holder's
// account by the difference, and the entry's dataset saves a new title.
TEST_F(TDireitosOperacoesFinanceirasTest, TheCorrectionAndTheEntryWorkWithTheirRight) {
    UsuarioLogado->FindByKey(0);
    const struct {
        const char* Caso;
        bool Receber;
        const char* Titulo;  // an open title whose holder has an account, and that account
    } casos[] = {
        {"receivable", true,
         "select first 1 c.id, k.id from contasreceber c join contas k on k.cliente_id = c.cliente_id "
         "and k.acodempresa = c.acodempresa where c.acodempresa = '1' and c.status = 'A' order by c.id"},
        {"payable", false,
         "select first 1 c.id, k.id from contaspagar c join contas k on k.fornecedor_id = c.fornecedor_id "
         "and k.acodempresa = c.acodempresa where c.acodempresa = '1' and c.status = 'A' "
         "and c.despesa_id is null order by c.id"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QStringList par = Linhas(QLatin1String(c.Titulo)).split(u':');
        ASSERT_EQ(par.size(), 2) << c.Titulo;
        const QString tabela = c.Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar");
        const QString correcoes =
            QStringLiteral(
                "select count(*) from historicocontas where conta_id = %1 and descricao starting with "
                "'CORR VALOR DOC'")
                .arg(par[1]);
        const int antes = Linhas(correcoes).toInt();
        const QString valor = QStringLiteral("select valor_nominal from %1 where id = %2").arg(tabela, par[0]);
        const double nominal = Linhas(valor).toDouble();
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        EXPECT_NO_THROW(OperarTitulo(sessao, c.Receber, par[0].toInt(), opCorrigir, 0));
        EXPECT_NO_THROW(LancarTitulo(sessao, c.Receber));
        sessao->Commit();
        EXPECT_EQ(Linhas(correcoes).toInt(), antes + 1);
        EXPECT_DOUBLE_EQ(Linhas(valor).toDouble(), nominal + 10);
        EXPECT_EQ(Linhas(QStringLiteral("select count(*) from %1 where documento = 'DIREITOS-1'").arg(tabela)),
                  QStringLiteral("1"));
    }
}

// The consoles' changes on many titles, with the right: each named change
// reaches the marked title of the current company alone; a value the column
// cannot hold, text that would steer the statement among them, is refused
// and changes nothing.
TEST_F(TDireitosOperacoesFinanceirasTest, TheConsolesChangeTitlesByNamedChangesOnly) {
    UsuarioLogado->FindByKey(0);
    const TTitulosDemo t = Titulos();
    const int alheio = Primeiro("select first 1 id from contasreceber where acodempresa <> '1' order by id");
    const int categoria = Primeiro("select first 1 acodcategoria from categoria order by acodcategoria desc");
    const struct {
        const char* Caso;
        bool Receber;
        TAlteracaoCampo Alteracao;
        const char* Coluna;
        QString Espera;  // the column afterwards; empty: refused
    } casos[] = {
        {"receivable to custody", true, {TCampoTitulos::Situacao, QStringLiteral("C")}, "situacao", "C"},
        {"receivable's category",
         true,
         {TCampoTitulos::Categoria, categoria},
         "categoria_id",
         QString::number(categoria)},
        {"payable's priority", false, {TCampoTitulos::Prioridade, 3}, "prioridade", "3"},
        {"payable's status", false, {TCampoTitulos::Status, QStringLiteral("C")}, "status", "C"},
        {"situation with a statement",
         true,
         {TCampoTitulos::Situacao, QStringLiteral("C', valor_pago = 0 --")},
         "situacao",
         ""},
        {"unknown situation", true, {TCampoTitulos::Situacao, QStringLiteral("Z")}, "situacao", ""},
        {"priority of two digits", false, {TCampoTitulos::Prioridade, 12}, "prioridade", ""},
        {"category not a key", false, {TCampoTitulos::Categoria, QStringLiteral("1 or 1=1")}, "categoria_id", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString tabela = c.Receber ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar");
        const int id = c.Receber ? t.ReceberAberto : t.PagarAberto;
        const QString ler = QStringLiteral("select %1 from %2 where id = %3").arg(QLatin1String(c.Coluna), tabela);
        const QString antes = Dinheiro(), alheioAntes = Linhas(ler.arg(alheio));
        QString recusa;
        try {
            TAlteracaoTitulos::AlterarMarcados(tabela, {id, c.Receber ? alheio : id}, c.Alteracao);
        } catch (const Exception& e) {
            recusa = e.Message();
        }
        if (c.Espera.isEmpty()) {
            EXPECT_TRUE(recusa.startsWith(QString::fromUtf8("Valor inválido para o campo "))) << recusa.toStdString();
            EXPECT_EQ(Dinheiro(), antes);
        } else {
            EXPECT_EQ(recusa, QString());
            EXPECT_EQ(Linhas(ler.arg(id)), c.Espera);
        }
        if (c.Receber) {
            EXPECT_EQ(Linhas(ler.arg(alheio)), alheioAntes);
        }
    }
}

// The administrator of company 1 calling every money writer over company
// 2's rows: each refuses or writes company 1's own, and nothing of company 2
// changes.
TEST_F(TDireitosOperacoesFinanceirasTest, NoMoneyWriterChangesAnotherCompanysRows) {
    UsuarioLogado->FindByKey(0);
    // The demo's company 2 has open titles only, but for settled payables:
    // its last ones settled and cancelled, so each action has its title; one
    // of company 1's open receivables of an order joins them, for the order's
    // and the invoice's title.
    Executar(
        QStringLiteral("update contasreceber set status = 'B', valor_pago = valor_nominal, data_pgto = "
                       "data_vencto where id = (select max(id) from contasreceber where acodempresa = '2')"));
    Executar(
        QStringLiteral("update contasreceber set status = 'C' where id = (select max(id) from contasreceber "
                       "where acodempresa = '2' and status = 'A')"));
    Executar(
        QStringLiteral("update contaspagar set status = 'C' where id = (select max(id) from contaspagar "
                       "where acodempresa = '2' and status = 'A' and despesa_id is null)"));
    Executar(QStringLiteral("update contasreceber set acodempresa = '2' where id = (select max(c.id) from "
                            "contasreceber c where c.acodempresa = '1' and c.status = 'A' and c.pedido_id is not "
                            "null and not exists (select 1 from contasreceber r where r.pedido_id = c.pedido_id "
                            "and r.status = 'B'))"));
    // Nor any title of a note: company 1's last receivable of a sale note is
    // made company 2's.
    Executar(QStringLiteral("update contasreceber set acodempresa = '2' where id = (select max(id) from "
                            "contasreceber where acodempresa = '1' and venda_id is not null)"));
    // Nor any fixed entry: company 1's last ones are made company 2's.
    Executar(QStringLiteral("update recbtos_fixos set acodempresa = '2' where id = (select max(id) from recbtos_fixos)"));
    Executar(QStringLiteral("update pgtos_fixos set acodempresa = '2' where id = (select max(id) from pgtos_fixos)"));
    // Nor any receivables invoice: company 1's last one is made company 2's.
    Executar(QStringLiteral("update faturas set acodempresa = '2' where id = (select max(id) from faturas "
                            "where tipofatura = 'R')"));
    ComEscritores(QStringLiteral("2"), [&](const std::vector<TEscritor>& casos) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Operacao);
            const QString antes = DinheiroDaEmpresa2(), daEmpresa = Instantaneo(QStringLiteral("2"));
            IConnectionSessionPtr sessao = Connection->NovaSessao();
            sessao->StartTransaction();
            FAtual = sessao;
            try {
                c.Chamar(sessao->Contexto());
                sessao->Commit();
            } catch (const Exception&) {
                sessao->Rollback();
            }
            EXPECT_EQ(DinheiroDaEmpresa2(), antes);
            EXPECT_EQ(Instantaneo(QStringLiteral("2")), daEmpresa);
        }
    });
}

namespace tst_DireitosOperacoesFinanceiras_impl {

// Every definition of Fonte that writes a money table, as "file Name": a
// statement inserting, updating, deleting or merging into one (or into a
// table named at run time, "%1"), or an update object built over one. A
// definition is a function, a constructor or a statement constant at the
// start of a line; the write belongs to the last one before it.
QStringList EscritoresNaFonte(const QString& Arquivo, QString Fonte, const QSet<QString>& TabelasDinheiro) {
    static const QRegularExpression comentario(QStringLiteral("//[^\n]*"));
    // Adjacent literals as one text: "update " "contas set" is one statement.
    static const QRegularExpression emendas(QStringLiteral("\"\\)?\\s*\\n\\s*(QStringLiteral\\()?\""));
    static const QRegularExpression definicao(
        QStringLiteral("^(?:(?!namespace|using|struct|class|enum|template|return)(?=[A-Za-z])[^;\\n=]*?"
                       "\\b((?:\\w+::)*~?\\w+)\\s*\\(|(?:constexpr|const|static)\\b[^;(\\n]*?\\b(\\w+)\\s*=)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression escrita(
        QStringLiteral("\\b(?:insert\\s+into|update\\s+or\\s+insert\\s+into|update|delete\\s+from|merge\\s+into)"
                       "\\s+\"?(%\\d|\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression atualizacao(
        QStringLiteral("\\b(?:DefinirAtualizacao|DefinirTabela)\\(\\s*(?:\\w+\\s*,\\s*)?QStringLiteral\\(\"(\\w+)\"|"
                       "\\bTabelas\\s*=\\s*QStringLiteral\\(\"(\\w+)\""));
    Fonte.replace(comentario, QString());
    Fonte.replace(emendas, QString());
    QList<std::pair<qsizetype, QString>> definicoes;
    for (auto m = definicao.globalMatch(Fonte); m.hasNext();) {
        const auto d = m.next();
        definicoes.append({d.capturedStart(), d.captured(1).isEmpty() ? d.captured(2) : d.captured(1)});
    }
    const auto dona = [&](qsizetype Posicao) {
        QString nome = QStringLiteral("?");
        for (const auto& [inicio, n] : definicoes) {
            if (inicio >= Posicao) break;
            nome = n;
        }
        return Arquivo + u' ' + nome;
    };
    QStringList escritores;
    for (const QRegularExpression* e : {&escrita, &atualizacao}) {
        for (auto m = e->globalMatch(Fonte); m.hasNext();) {
            const auto w = m.next();
            const QString tabela = (w.captured(1).isEmpty() ? w.captured(2) : w.captured(1)).toLower();
            if (TabelasDinheiro.contains(tabela) || tabela.startsWith(u'%')) escritores << dona(w.capturedStart());
        }
    }
    return escritores;
}

// Every library's sources under src/, in any folder but its tests'.
QSet<QString> EscritoresDasRegras(const QSet<QString>& Tabelas) {
    QSet<QString> escritores;
    const QString raiz = qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/src/");
    QDirIterator it(raiz, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int lidos = 0;
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString relativo = caminho.mid(raiz.size());
        if (relativo.split(u'/').mid(1).filter(QRegularExpression(QStringLiteral("^tests"))).size()) continue;
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relativo.toStdString();
        ++lidos;
        for (const QString& e : EscritoresNaFonte(relativo, QString::fromUtf8(f.readAll()), Tabelas)) escritores.insert(e);
    }
    EXPECT_GT(lidos, 0) << raiz.toStdString();
    return escritores;
}

}  // namespace tst_DireitosOperacoesFinanceiras_impl

// The tables above hold every money writer by construction: each rules
// definition that writes a money table is reached by a case of the rights
// and company tables (named here), or is no money writer (said why). A new
// writer that joins neither fails this test; so does a name left behind.
TEST_F(TDireitosOperacoesFinanceirasTest, EveryMoneyWriterOfTheRulesIsInTheTables) {
    const struct {
        const char* Escritor;  // "library/file Name", as the sources read
        const char* Caso;      // the case of the tables that reaches it
        const char* Porque;    // without a case: why it needs none
    } alcance[] = {
        {"qd_contas_pagar/dmCustomMetas.cpp TCustomMetas::TCustomMetas", nullptr,
         "goals, not money: its table is named at run time"},
        {"qd_contas_pagar/dmDespesas.cpp TDespesas::IncluirParcela", "expense saved", nullptr},
        {"qd_contas_pagar/dmDespesas.cpp TDespesas::TDespesas", "expense saved", nullptr},
        {"qd_contas_pagar/uBaixaTodosPagamentos.cpp TBaixaTodosPagamentos::Baixar", "settlement of all payables",
         nullptr},
        {"qd_contas_pagar/uBaixaTodosPagamentos.cpp TBaixaTodosPagamentos::Cancelar", "cancellation of all payables",
         nullptr},
        {"qd_contas_pagar/uFaturasPagar.cpp TFaturaPagar::Excluir", "payables invoice deleted", nullptr},
        {"qd_contas_pagar/uFaturasPagar.cpp TFaturaPagar::GravarCabecalho", "payables invoice written", nullptr},
        {"qd_contas_pagar/uFaturasPagar.cpp TFaturaPagar::LancarTitulo", "payables invoice written", nullptr},
        {"qd_contas_pagar/uGravacaoContasPagar.cpp PrepararGravacaoContasPagar", "payable entered", nullptr},
        {"qd_contas_receber/uFaturas.cpp TFaturaReceber::Excluir", "services invoice deleted", nullptr},
        {"qd_contas_receber/uFaturas.cpp TFaturaReceber::GravarParcela", "receivables invoice written", nullptr},
        {"qd_contas_receber/uFaturas.cpp TFaturaReceber::GravarTudo", "receivables invoice written", nullptr},
        {"qd_contas_receber/uFaturas.cpp TFaturaReceber::RemoverTitulo", "title taken out of a receivables invoice",
         nullptr},
        {"qd_contas_receber/uFaturas.cpp TItensFatura::GravarItens", "receivables invoice written", nullptr},
        {"qd_contas_receber/uGravacaoTitulos.cpp PrepararGravacaoContasReceber", "receivable entered", nullptr},
        {"qd_contas_receber/uLeituraArqRetorno.cpp FecharArquivo", "bank return settling receivables", nullptr},
        {"qd_contas_receber/uLeituraArqRetorno.cpp RegistrarArquivo", "bank return settling receivables", nullptr},
        {"qd_contas_receber/uLeituraArqRetorno.cpp TBaixaTitulos::TBaixaTitulos", "bank return settling receivables",
         nullptr},
        {"qd_contas_receber/uRemessaCobranca.cpp TRemessaCobranca::Gerar", "titles marked sent in a remittance",
         nullptr},
        {"qd_devolucoes/uComprovantesDevolucao.cpp uComprovantesDevolucao::GravarComprovante", nullptr,
         "the return's receipt text on its credit movements: no amount"},
        {"qd_devolucoes/uRessarcimentos.cpp TRessarcimentos::BaixarAutorizacao", "store credit refund", nullptr},
        {"qd_devolucoes/uRessarcimentos.cpp TRessarcimentos::Gravar", "store credit refund", nullptr},
        {"qd_documentos_fiscais/uFaturamentoPedido.cpp FaturarSeNaoModificado", nullptr,
         "an order's status when billed, by the sale (whose note asks the sale's right) or a transfer: no title, "
         "account or cash"},
        {"qd_emissao/uGravacaoVenda.cpp GravarTitulosReceber", "sale's receivables of its instalments", nullptr},
        {"qd_emissao/uGravacaoVenda.cpp InserirPagarICMSST", "sale's ICMS-ST payable", nullptr},
        {"qd_emissao/uGravacaoVenda.cpp InserirReceberICMSST", "sale's ICMS-ST receivable", nullptr},
        {"qd_emissao/uGravacaoVenda.cpp VincularCaixaNota", "order's cash entries tied to its note", nullptr},
        {"qd_emissao/uGravacaoVenda.cpp VincularTitulosPedido", "sale's titles tied to its note", nullptr},
        {"qd_emissao/uNotaDoCupom.cpp AnotarNotaNosTitulos", "receipt's titles told their NF-e", nullptr},
        {"qd_emissao/uRecebimentosVenda.cpp LancarCartao", "sale's card paid at once", nullptr},
        {"qd_financeiro/dmCartoesTaxas.cpp TCartoesTaxas::Excluir", "card anticipation fees deleted", nullptr},
        {"qd_financeiro/dmCartoesTaxas.cpp TCartoesTaxas::Gravar", "card instalment fees saved", nullptr},
        {"qd_financeiro/uCadFormasPgto.cpp IncluirNosCaixasAbertos", nullptr,
         "payment forms belong to no company: every company's open session takes the new one at zero, moving "
         "no money"},
        {"qd_financeiro/uConciliacaoBancaria.cpp TConciliacaoBancaria::Conciliar", "reconciliation", nullptr},
        {"qd_financeiro/uConciliacaoBancaria.cpp TConciliacaoBancaria::Desconciliar", "reconciliation undone", nullptr},
        {"qd_financeiro/uCreditos.cpp TCreditos::BaixarCredito", "store credit refund", nullptr},
        {"qd_financeiro/uCreditos.cpp TCreditos::EfetuarPagamento", nullptr,
         "spends a refund authorisation: its code is the right; credit has no company, the movement is the "
         "current company's"},
        {"qd_financeiro/uCreditos.cpp TCreditos::EstornarLancamento", "store credit movement reversed", nullptr},
        {"qd_financeiro/uCreditos.cpp TCreditos::ExcluirLancamento", "store credit movement deleted", nullptr},
        {"qd_financeiro/uCreditos.cpp TCreditos::InserirLancamento", "store credit put in", nullptr},
        {"qd_financeiro/uCreditos.cpp TCreditos::LancarCredito", "store credit put in", nullptr},
        {"qd_negocio/dmBaseTitutos.cpp TBaseTitulos::TBaseTitulos", "receivable started through its object",
         nullptr},
        {"qd_negocio/dmCaixa.cpp TCaixa::DataModuleCreate", nullptr,
         "reads the registers' sessions: its query has no update object, so nothing it opens is saved"},
        {"qd_negocio/dmContas.cpp DevolverReservaSaldo", nullptr,
         "takes off a balance an amount the program moved ahead of a save that rolled back or whose station died: "
         "the save's own right was asked when it moved"},
        {"qd_negocio/dmContas.cpp InsertHistorico", "deposit in an account", nullptr},
        {"qd_negocio/dmContas.cpp TContas::CriarConta", "account created for its holder", nullptr},
        {"qd_negocio/dmContas.cpp TContas::DataModuleCreate", "account saved through the registry", nullptr},
        {"qd_negocio/dmContas.cpp TContas::GravarPropriedades", "account blocked in its properties", nullptr},
        {"qd_negocio/dmContas.cpp TContas::ReservarSaldo", "deposit in an account", nullptr},
        {"qd_negocio/dmContas.cpp TContas::SomarSaldo", "deposit in an account", nullptr},
        {"qd_negocio/dmContas.cpp TContas::SubtrairSaldo", "withdrawal from an account", nullptr},
        {"qd_negocio/dmContas.cpp TContas::TContas", "account saved through the registry", nullptr},
        {"qd_negocio/dmContasContabeis.cpp TContasContabeis::CriarContaPessoa", nullptr,
         "the chart of accounts, not money: its table is named at run time"},
        {"qd_negocio/dmContasPagar.cpp TContasPagar::IncluirTituloPagar", "note entry's payable", nullptr},
        {"qd_negocio/dmContasPagar.cpp TContasPagar::TContasPagar", "payable started through its object", nullptr},
        {"qd_negocio/dmContasReceber.cpp TContasReceber::CancelarTitulosDoPedido", "titles of an order cancelled",
         nullptr},
        {"qd_negocio/dmContasReceber.cpp TContasReceber::ExcluirTitulosDoPedido", "order payment reversal", nullptr},
        {"qd_negocio/dmContasReceber.cpp TContasReceber::TContasReceber", "receivable started through its object",
         nullptr},
        {"qd_negocio/uComissoes.cpp TFaturaComissoes::CreateAberta", "seller's open commission invoice", nullptr},
        {"qd_negocio/uComissoes.cpp TFaturaComissoes::Fechar", "commission invoice closing", nullptr},
        {"qd_negocio/uComissoes.cpp TFaturaComissoes::GravarLancamento", "commission adjustment launched", nullptr},
        {"qd_negocio/uComissoes.cpp TFaturaComissoes::TransferirLancamentosTitulo",
         "commission launches of a settled title moved", nullptr},
        {"qd_negocio/uComissoes.cpp TFaturaComissoes::VincularContaPagar", "commission invoice closing", nullptr},
        {"qd_negocio/uContabil.cpp TTransacaoContabil::Excluir", "deletion of a ledger transaction", nullptr},
        {"qd_negocio/uContabil.cpp TTransacaoContabil::GravarTransacao", "expense launches", nullptr},
        {"qd_notas_entrada/uCancelamentoNotaLancada.cpp ExcluirTitulos", "titles of a deleted note", nullptr},
        {"qd_notas_entrada/uCancelamentoNotaLancada.cpp TCancelamentoNotaLancada::CancelarTitulos",
         "titles of a cancelled note", nullptr},
        {"qd_cadastros/dmCupons_Desconto.cpp TCupons_Desconto::TCupons_Desconto", nullptr,
         "discount coupons: a rule of price, no money moved"},
        {"qd_cadastros/dmUsuariosRemoto.cpp TUsuariosRemotos::TUsuariosRemotos", nullptr,
         "the remote sales app's users, whose registry asks its own right on save and delete: no money"},
        {"qd_cadastros_produtos/uTransferenciaProdutos.cpp Insert", nullptr,
         "copies products between the companies' registries, the table named at run time: no money"},
        {"qd_compras/dmCotacao.cpp TCotacao::DefinirGanhadoresPeloMenorPreco", nullptr,
         "a purchase quotation's prices offered: no money moved"},
        {"qd_compras/dmCotacao.cpp TCotacao::dspFornecedoresBeforeUpdateRecord", nullptr,
         "a purchase quotation's prices offered: no money moved"},
        {"qd_compras/dmPedidosCompra.cpp TPedidosCompra::AtualizarStatus", nullptr,
         "a purchase order and its status: no title, account or cash (the payable is the note entry's)"},
        {"qd_compras/dmPedidosCompra.cpp TPedidosCompra::AtualizarStatusAtend", nullptr,
         "a purchase order and its status: no title, account or cash (the payable is the note entry's)"},
        {"qd_compras/dmPedidosCompra.cpp TPedidosCompra::dspDadosBeforeUpdateRecord", nullptr,
         "a purchase order and its status: no title, account or cash (the payable is the note entry's)"},
        {"qd_configuracoes/dmEstacoes.cpp TEstacoes::TEstacoes", nullptr,
         "the stations' registry: a station's settings, no money"},
        {"qd_configuracoes/dmEstacoes.cpp TextoInsert", nullptr,
         "the stations' registry: a station's settings, no money"},
        {"qd_configuracoes/dmEstacoes.cpp TextoModify", nullptr,
         "the stations' registry: a station's settings, no money"},
        {"qd_configuracoes/dmUsuarios.cpp TCustomUsuarios::GravarDireitos", nullptr,
         "a user's rights, asking the permissions registry's right itself (its own test); no company, no money"},
        {"qd_configuracoes/uDatabaseManager.cpp CopiaDeDireitos", nullptr,
         "a correction of the database the start-up runs once per version, before any user logs on"},
        {"qd_configuracoes/uDatabaseManager.cpp TQDDatabaseManager::CorrigirIndicadoresPedidos", nullptr,
         "a correction of the database the start-up runs once per version, before any user logs on"},
        {"qd_configuracoes/uDatabaseManager.cpp TQDDatabaseManager::UnificarPermissaoCancEstoOS", nullptr,
         "a correction of the database the start-up runs once per version, before any user logs on"},
        {"qd_configuracoes/uDatabaseManager.cpp TQDDatabaseManager::VincularPedidosCompraNotas", nullptr,
         "a correction of the database the start-up runs once per version, before any user logs on"},
        {"qd_devolucoes/uDevolucaoVenda.cpp CompletarLinha", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp SumarizarNota", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp CancelarEntrega", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp GravarCabecalho", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp GravarItens", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp GravarCabecalhoNota", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp GravarItensNota", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp GravarNota", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp LancarCredito", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_devolucoes/uDevolucaoVenda.cpp TGravacaoDevolucaoVenda::Gravar", nullptr,
         "the sales return's save, which asks the return's right and its sale's company itself (the return's own rules tests)"},
        {"qd_documentos_fiscais/dmNotasItensDI.cpp TNotas_Itens_DI::TNotas_Itens_DI", nullptr,
         "customs data of an import note's lines, saved with the note: no title, account or cash"},
        {"qd_documentos_fiscais/dmNotasItensDIAdicoes.cpp TNotas_Itens_DI_Adicoes::TNotas_Itens_DI_Adicoes", nullptr,
         "customs data of an import note's lines, saved with the note: no title, account or cash"},
        {"qd_documentos_fiscais/dmNotas_Cheques.cpp TNotas_Cheques::TNotas_Cheques", nullptr,
         "a document's lines and instalments, written by the save of their note or order, which asks its right"},
        {"qd_documentos_fiscais/dmNotas_Items.cpp TNotas_Items::TNotas_Items", nullptr,
         "a document's lines and instalments, written by the save of their note or order, which asks its right"},
        {"qd_documentos_fiscais/dmNotas_Pgtos.cpp TNotas_Pgtos::TNotas_Pgtos", "note's payment written",
         nullptr},
        {"qd_documentos_fiscais/dmPedidos_Cheques.cpp TPedidos_Cheques::TPedidos_Cheques", nullptr,
         "a document's lines and instalments, written by the save of their note or order, which asks its right"},
        {"qd_documentos_fiscais/dmPedidos_Items.cpp TPedidos_Items::Atender", nullptr,
         "a document's lines and instalments, written by the save of their note or order, which asks its right"},
        {"qd_documentos_fiscais/dmPedidos_Pgtos.cpp TPedidos_Pgtos::TPedidos_Pgtos", "order's payment written",
         nullptr},
        {"qd_emissao/uConclusaoNotaEntrada.cpp EstornarComissoes", nullptr,
         "a step that concludes an inbound note the entry's save wrote, with its right (\"note entry saved\")"},
        {"qd_emissao/uConclusaoNotaEntrada.cpp MarcarAguardandoPrecos", nullptr,
         "a step that concludes an inbound note the entry's save wrote, with its right (\"note entry saved\")"},
        {"qd_emissao/uDeclaracoesImportacao.cpp GravarAdicoes", nullptr,
         "customs data of an import note's lines, saved with the note: no title, account or cash"},
        {"qd_emissao/uDeclaracoesImportacao.cpp GravarDI", nullptr,
         "customs data of an import note's lines, saved with the note: no title, account or cash"},
        {"qd_emissao/uFormularioNota.cpp MarcarImpressa", nullptr,
         "the numbers of the printed forms of a note: no amount"},
        {"qd_emissao/uFormularioNota.cpp MarcarImpressaComSelo", nullptr,
         "the numbers of the printed forms of a note: no amount"},
        {"qd_emissao/uGravacaoNotaSaida.cpp SqlMergePrecos", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoNotaSaida.cpp TGravacaoNotaSaida::GravarItens", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoNotaSaida.cpp TGravacaoNotaSaida::GravarPagamentos", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoNotaSaida.cpp TGravacaoNotaSaida::InserirNota", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoNotaSaida.cpp TGravacaoNotaSaida::ObterSQLInsertNota", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoNotaSaida.cpp TGravacaoNotaSaida::VincularDevolucao", "sale's note saved",
         nullptr},
        {"qd_emissao/uGravacaoVenda.cpp CopiarPagamentosPedido", nullptr,
         "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
        {"qd_emissao/uGravacaoVenda.cpp GravarComissaoCorretor", nullptr,
         "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
        {"qd_emissao/uGravacaoVenda.cpp GravarComissaoVendedor", nullptr,
         "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
        {"qd_emissao/uGravacaoVenda.cpp GravarComissoesItens", nullptr,
         "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
        {"qd_emissao/uGravacaoVenda.cpp InserirParcelaNota", nullptr,
         "a step of the sale's recording, whose note asks the sale's right (\"sale's note saved\")"},
        {"qd_estoque/dmRequisicoes.cpp TRequisicoes::Numerar", nullptr,
         "numbers a stock requisition, the table named at run time: no money"},
        {"qd_financeiro/uEstornoPgtoPedido.cpp TEstornoPgtoPedido::CancelarRomaneioServicos", "order payment reversal",
         nullptr},
        {"qd_fiscal/uCancelamentoNotasFiscais.cpp TCancelamentoNotasFiscais::CancelarTitulos", "posted note's titles cancelled",
         nullptr},
        {"qd_fiscal/uCancelamentoNotasFiscais.cpp TCancelamentoNotasFiscais::MarcarCancelada", "posted note cancelled",
         nullptr},
        {"qd_fiscal/uGeradorSPED.cpp TGeradorArquivoSPED_0203::PrepararDados", nullptr,
         "the SPED file's scratch tables, filled and emptied by its generation: no money moves"},
        {"qd_fiscal/uGeradorSPED.cpp TGeradorArquivoSPED_0203::PrepararNotas", nullptr,
         "the SPED file's scratch tables, filled and emptied by its generation: no money moves"},
        {"qd_fiscal/uServicosNFe.cpp ServicosNFe::GravarRetornoEnvio", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_fiscal/uServicosNFe.cpp TServCancelamNFe::Cancelar", nullptr,
         "an NF-e's cancellation at SEFAZ, which asks \"CANC_NF\" before SEFAZ hears of it (the fiscal screens' suite tests it): the note's status and quantities served; its titles are cancelled by the posted note's cancellation (\"posted note's titles cancelled\")"},
        {"qd_fiscal/uServicosNFe.cpp TServCancelamNFe::InserirNotaProvisoria", nullptr,
         "an NF-e's cancellation or number voiding at SEFAZ, from the fiscal console: the note's status and quantities served; its titles are cancelled by the posted note's cancellation (\"posted note's titles cancelled\")"},
        {"qd_fiscal/uServicosNFe.cpp TServCancelamNFeSai::CancelarLocal", nullptr,
         "an NF-e's cancellation or number voiding at SEFAZ, from the fiscal console: the note's status and quantities served; its titles are cancelled by the posted note's cancellation (\"posted note's titles cancelled\")"},
        {"qd_migracao/uDatabaseMigration.cpp TDatabaseMigrator::AjustarSaldosContas", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uDatabaseMigration.cpp TDatabaseMigrator::AtualizarPermissoes", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uDatabaseMigration.cpp TDatabaseMigrator::LimparBancoDestino", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoAnalise.cpp TDatabaseMigrator::CorrigirBancosTitulos", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoBasicos.cpp TDatabaseMigrator::ImportarFormasPgto", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoConfiguracao.cpp TDatabaseMigrator::ImportarECFRZ", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoNotas.cpp TDatabaseMigrator::ImportarNotasCheques", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoNotas.cpp TDatabaseMigrator::ImportarNotasPgtos", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoNotas.cpp TDatabaseMigrator::LigarNotas", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoPessoas.cpp Ligacao", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoUsuarios.cpp TDatabaseMigrator::ImportarContas", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoUsuarios.cpp TDatabaseMigrator::ImportarEstacoes", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoUsuarios.cpp TDatabaseMigrator::ImportarPrazos", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_migracao/uMigracaoUsuarios.cpp TDatabaseMigrator::ImportarUsuarios", nullptr,
         "the migration of an older installation into a new database, run before any user works in it"},
        {"qd_negocio/dmContas.cpp TContas::IncluirConta", nullptr,
         "the maker of a root group of accounts gets its use: the group is new and the current company's"},
        {"qd_negocio/dmContas.cpp TContas::NegarAcesso", "access to an account denied",
         nullptr},
        {"qd_negocio/dmContas.cpp TContas::PermitirAcesso", "access to an account granted",
         nullptr},
        {"qd_negocio/dmContas.cpp TContas::RemoverNegacaoAcesso", "denial of access to an account lifted",
         nullptr},
        {"qd_negocio/dmFixos.cpp TPgtosFixos::TPgtosFixos", "fixed payable entry deleted",
         nullptr},
        {"qd_negocio/dmFixos.cpp TRecbtosFixos::TRecbtosFixos", "fixed receivable entry saved",
         nullptr},
        {"qd_nfe/dmNotas.cpp AtualizarAutorizacao", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/dmNotas.cpp RegistrarBackupAutorizacao", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/dmNotas.cpp TNotas::CancelarPorChaveAcesso", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/dmNotas.cpp TNotas::DenegarNota", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/dmNotas.cpp TNotas::GravarEnvio", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/uEnvioNFe.cpp AnotarRejeicao", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/uEnvioNFe.cpp DesfazerEmissao", nullptr,
         "undoes, in the note's company, what a sale SEFAZ denied or rejected wrote; run by the send the sale's save started (\"sale's note saved\")"},
        {"qd_nfe/uEnvioNFe.cpp DesfazerVinculos", nullptr,
         "undoes, in the note's company, what a sale SEFAZ denied or rejected wrote; run by the send the sale's save started (\"sale's note saved\")"},
        {"qd_nfe/uEnvioNFe.cpp GuardarRejeitada", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/uEnvioNFe.cpp Preparar", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_nfe/uEnvioNFe.cpp ReabrirPedido", nullptr,
         "undoes, in the note's company, what a sale SEFAZ denied or rejected wrote; run by the send the sale's save started (\"sale's note saved\")"},
        {"qd_nfe/uEnvioNFe.cpp RemoverNota", nullptr,
         "undoes, in the note's company, what a sale SEFAZ denied or rejected wrote; run by the send the sale's save started (\"sale's note saved\")"},
        {"qd_nfe/uEnvioNFe.cpp VoltarParaEnvio", nullptr,
         "SEFAZ's answer on a note sent: its status, key, protocol and XML; no amount"},
        {"qd_notas_entrada/uCancelamentoNotaLancada.cpp Excluir", nullptr,
         "a step of a recorded note's cancellation or deletion, whose titles' step keeps to its company (\"titles of a cancelled note\", \"titles of a deleted note\")"},
        {"qd_notas_entrada/uCancelamentoNotaLancada.cpp TCancelamentoNotaLancada::CancelarPedido", nullptr,
         "a step of a recorded note's cancellation or deletion, whose titles' step keeps to its company (\"titles of a cancelled note\", \"titles of a deleted note\")"},
        {"qd_notas_entrada/uCancelamentoNotaLancada.cpp TCancelamentoNotaLancada::FinalizarCancelamento", nullptr,
         "a step of a recorded note's cancellation or deletion, whose titles' step keeps to its company (\"titles of a cancelled note\", \"titles of a deleted note\")"},
        {"qd_notas_entrada/uGravacaoNotaEntrada.cpp SqlInsertItemLan", "note entry saved",
         nullptr},
        {"qd_notas_entrada/uGravacaoNotaEntrada.cpp TGravacaoNotaEntrada::SqlInsertNota", "note entry saved",
         nullptr},
        {"qd_notas_entrada/uGravacaoNotaEntrada.cpp TGravacaoNotaLancada::GravarXMLProtocolo", "note entry saved",
         nullptr},
        {"qd_notas_entrada/uGravacaoNotaSaidaLancada.cpp TGravacaoNotaSaidaLancada::GetSQLInsertNota", "outbound note launched afterwards",
         nullptr},
        {"qd_notas_entrada/uTrocaItemNotaEntrada.cpp TTrocaItemNotaEntrada::Gravar", nullptr,
         "the product of an inbound note's line swapped: no amount"},
        {"qd_pedidos/dmPedidos.cpp TBasePedidos::FinalizarSeparacao", nullptr,
         "an order's status through picking, checking and a transfer's billing: no title, account or cash"},
        {"qd_pedidos/dmPedidos.cpp TBasePedidos::IniciarConferencia", nullptr,
         "an order's status through picking, checking and a transfer's billing: no title, account or cash"},
        {"qd_pedidos/dmPedidos.cpp TBasePedidos::IniciarSeparacao", nullptr,
         "an order's status through picking, checking and a transfer's billing: no title, account or cash"},
        {"qd_pedidos/dmPedidos.cpp TBasePedidos::TBasePedidos", nullptr,
         "the orders' registry: an order's own amounts; its titles and cash are the sale's and the order payment's"},
        {"qd_pedidos/uWmsServicos.cpp TWmsConferenciaMercadoriasServicos::AtualizarPedido", nullptr,
         "the warehouse's checks of an order's lines: dates and statuses, no amount"},
        {"qd_pedidos/uWmsServicos.cpp TWmsConferenciaMercadoriasServicos::EnviarConferenciaEntrada", nullptr,
         "the warehouse's checks of an order's lines: dates and statuses, no amount"},
        {"qd_pedidos/uWmsServicos.cpp TWmsConferenciaMercadoriasServicos::EnviarPedido", nullptr,
         "the warehouse's checks of an order's lines: dates and statuses, no amount"},
        {"qd_pedidos/uWmsServicos.cpp TWmsConferenciaMercadoriasServicos::VerificarConferenciaEntrada", nullptr,
         "the warehouse's checks of an order's lines: dates and statuses, no amount"},
        {"qd_pedidos_telas/fmDlgPesquisaPedidoVenda.cpp TfrmDlgPesquisaPedidoVenda::MontarSQL", nullptr,
         "a search's query: it only reads"},
        {"qd_pre_lancamento/dmConhecimentosTransporte.cpp TConhecimentosTransporte::EstornarFreteDoCusto", nullptr,
         "a freight bill spread over the cost of a note's lines: a cost, no money moved"},
        {"qd_pre_lancamento/dmConhecimentosTransporte.cpp TConhecimentosTransporte::RatearFreteNoCusto", nullptr,
         "a freight bill spread over the cost of a note's lines: a cost, no money moved"},
        {"qd_pre_lancamento/uItensMarcacaoPreco.cpp TItensMarcacaoPreco::Gravar", nullptr,
         "a note's flag of prices marked: no amount"},
        {"qd_principal/uBaixaAutomatica.cpp TBaixaAutomatica::AbrirTitulos", nullptr,
         "reads the overdue titles; the automatic settlement writes through the titles' and accounts' objects, the current company's titles into its own account only (its own tests)"},
        {"qd_producao/dmProdutosComposicao.cpp ExcluirForaDaLista", nullptr,
         "a product's units of composition, the table named at run time: no money"},
        {"qd_producao/dmProdutosComposicao.cpp GravarUnidades", nullptr,
         "a product's units of composition, the table named at run time: no money"},
        {"qd_producao/dmRecursos.cpp TRecursos::Excluir", nullptr,
         "production resources and their cost per unit: a rate, no money moved"},
        {"qd_producao/dmRecursos.cpp TRecursos::Gravar", nullptr,
         "production resources and their cost per unit: a rate, no money moved"},
        {"qd_producao_telas/fmCadRecursos.cpp TfrmDlgPesquisaRecursos::MontarSQL", nullptr,
         "a search's query: it only reads"},
        {"qd_relatorios/uComissoesPorPedidos.cpp PreencherDevolucoes", nullptr,
         "a report's scratch table: no money moves"},
        {"qd_negocio/uSQLNegocio.cpp DefinirAtualizacao", nullptr,
         "builds the registries' statements; each money registry is named itself"},
    };
    QSet<QString> casos;
    ComEscritores(QStringLiteral("1"), [&](const std::vector<TEscritor>& Lista) {
        for (const auto& c : Lista) casos.insert(QLatin1String(c.Operacao));
    });
    const QStringList tabelas = Linhas(QLatin1String(TabelasDinheiroSql)).split(u';', Qt::SkipEmptyParts);
    for (const char* t : {"contasreceber", "contas_permissoes", "notas_pgtos"})
        EXPECT_TRUE(tabelas.contains(QLatin1String(t))) << t;
    const QSet<QString> fonte = EscritoresDasRegras(QSet<QString>(tabelas.begin(), tabelas.end()));
    QSet<QString> nomeados;
    for (const auto& a : alcance) {
        SCOPED_TRACE(a.Escritor);
        nomeados.insert(QLatin1String(a.Escritor));
        EXPECT_TRUE(fonte.contains(QLatin1String(a.Escritor))) << "no longer writes a money table: drop it";
        if (a.Caso) EXPECT_TRUE(casos.contains(QLatin1String(a.Caso))) << a.Caso;
        EXPECT_TRUE(a.Caso || a.Porque);
    }
    QStringList fora = (fonte - nomeados).values();
    fora.sort();
    EXPECT_EQ(fora.join(u'\n'), QString()) << "money writers in no case of the tables";
}
