#include "uLancamentosFinanceiros.h"

#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uContabil.h>

namespace RamosLancamento {
const TRamoLancamento Despesas{QStringLiteral("3"), QStringLiteral("Despesa"),
                               QStringLiteral("Código da Despesa inválido"), true, true,
                               QStringLiteral("LAN_DESPESAS")};
const TRamoLancamento Receitas{QStringLiteral("4"), QStringLiteral("Receita"),
                               QStringLiteral("Código da Receita inválido"), false, true,
                               QStringLiteral("LAN_RECEITAS")};
const TRamoLancamento Geral{QString(), QString(), QStringLiteral("Código inválido"), false, false,
                            QStringLiteral("LAN_FINANCEIROS")};
}  // namespace RamosLancamento

namespace uLancamentosFinanceiros_impl {

[[noreturn]] void Recusar(TCampoLancamento Campo, const QString& Mensagem) { throw ELancamentoInvalido(Campo, Mensagem); }

TDateTime DataDigitada(const QString& Texto) {
    TDateTime data;
    if (!TryStrToDate(Texto.trimmed(), data)) Recusar(TCampoLancamento::Data, QStringLiteral("Data inválida"));
    return data;
}

int ContaExistente(const QString& Codigo, TCampoLancamento Campo) {
    const int id = TContasContabeis::ObterRowID(Codigo);
    if (id == -1) Recusar(Campo, QStringLiteral("Conta inválida: %1").arg(Codigo));
    return id;
}

}  // namespace uLancamentosFinanceiros_impl

using namespace uLancamentosFinanceiros_impl;

void ValidarContaDoRamo(const TRamoLancamento& Ramo, const QString& Codigo) {
    const QString codigo = Codigo.trimmed();
    if (Ramo.CICC.isEmpty() || codigo.isEmpty()) return;
    const QString raiz = TContasContabeis::ObterCodigoPorCICC(Ramo.CICC);
    if (raiz.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("A Conta para %1 não foi indicada").arg(Ramo.Nome));
    if (codigo != raiz.trimmed() && !TContasContabeis::EhContaDescendente(raiz, codigo))
        throw uAppCore::EValidationError(QStringLiteral("Esta conta não é de %1").arg(Ramo.Nome));
    if (!TContasContabeis::EhAnalitica(codigo))
        throw uAppCore::EValidationError(QStringLiteral("A %1 não é analítica").arg(Ramo.Nome));
}

bool EhContaDisponivelAnalitica(const QString& Codigo) {
    return TContasContabeis::EhContaDisponivel(Codigo) && TContasContabeis::EhAnalitica(Codigo);
}

TLancamentoFinanceiro TListaLancamentosFinanceiros::Montar(const TDigitacaoLancamento& Digitado) const {
    TLancamentoFinanceiro l;
    l.Data = DataDigitada(Digitado.Data);
    const QString primeira = Digitado.Primeira.trimmed();
    const QString segunda = Digitado.Segunda.trimmed();
    if (primeira.isEmpty()) Recusar(TCampoLancamento::ContaPrimeira, FRamo.MensagemCodigo);
    if (segunda.isEmpty()) Recusar(TCampoLancamento::ContaSegunda, QStringLiteral("Código do Recurso inválido"));
    if (Digitado.Valor <= Currency()) Recusar(TCampoLancamento::Valor, QStringLiteral("Valor inválido"));
    // The screen checks each account as it is left; typed straight into the
    // list they are checked again here, so nothing outside the tree posts.
    if (primeira == segunda)
        Recusar(TCampoLancamento::ContaSegunda,
                QStringLiteral("A Conta Crédito e a Conta Débito não podem ser iguais."));
    try {
        ValidarContaDoRamo(FRamo, primeira);
    } catch (const uAppCore::EValidationError& e) {
        Recusar(TCampoLancamento::ContaPrimeira, e.Message());
    }
    if (FRamo.SegundaDisponivel && !EhContaDisponivelAnalitica(segunda))
        Recusar(TCampoLancamento::ContaSegunda, QStringLiteral("A conta não é do grupo de Disponíveis"));
    const int idPrimeira = ContaExistente(primeira, TCampoLancamento::ContaPrimeira);
    const int idSegunda = ContaExistente(segunda, TCampoLancamento::ContaSegunda);
    l.ContaDebitoID = FRamo.PrimeiraEhDebito ? idPrimeira : idSegunda;
    l.ContaCreditoID = FRamo.PrimeiraEhDebito ? idSegunda : idPrimeira;
    l.ContaDebito = TContasContabeis::ObterCodigo(l.ContaDebitoID);
    l.ContaCredito = TContasContabeis::ObterCodigo(l.ContaCreditoID);
    l.Valor = Digitado.Valor;
    l.Historico = Digitado.Historico.trimmed();
    return l;
}

int TListaLancamentosFinanceiros::Adicionar(TLancamentoFinanceiro Lancamento) {
    Lancamento.Codigo = FProximo++;
    FItens.append(Lancamento);
    return Lancamento.Codigo;
}

void TListaLancamentosFinanceiros::Alterar(int Codigo, TLancamentoFinanceiro Lancamento) {
    for (TLancamentoFinanceiro& l : FItens)
        if (l.Codigo == Codigo) {
            Lancamento.Codigo = Codigo;
            l = Lancamento;
            return;
        }
}

bool TListaLancamentosFinanceiros::Excluir(int Codigo) {
    for (qsizetype i = 0; i < FItens.size(); ++i)
        if (FItens[i].Codigo == Codigo) {
            FItens.removeAt(i);
            return true;
        }
    return false;
}

const TLancamentoFinanceiro* TListaLancamentosFinanceiros::Localizar(int Codigo) const {
    for (const TLancamentoFinanceiro& l : FItens)
        if (l.Codigo == Codigo) return &l;
    return nullptr;
}

QString TListaLancamentosFinanceiros::Primeira(const TLancamentoFinanceiro& L) const {
    return FRamo.PrimeiraEhDebito ? L.ContaDebito : L.ContaCredito;
}

QString TListaLancamentosFinanceiros::Segunda(const TLancamentoFinanceiro& L) const {
    return FRamo.PrimeiraEhDebito ? L.ContaCredito : L.ContaDebito;
}

Currency TListaLancamentosFinanceiros::Total() const {
    Currency total;
    for (const TLancamentoFinanceiro& l : FItens) total += l.Valor;
    return total;
}

void TListaLancamentosFinanceiros::Limpar() {
    FItens.clear();
    FProximo = 1;
}

QList<int> TListaLancamentosFinanceiros::Gravar(TDBContext Ctx) const {
    ExigirDireitoNomeado(FRamo.Direito, &TPermissoes::PodeAcessar);
    if (FItens.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Não há lançamentos para serem efetuados"));
    QList<int> ids;
    for (const TLancamentoFinanceiro& l : FItens) {
        TTransacaoContabil t(Ctx, l.Historico, QVariant(), QVariant(), l.Data, QStringLiteral("M"));
        t.AdicionarLancamento(l.ContaDebitoID, l.ContaCreditoID, l.Valor, QString(), false);
        ids << t.GravarTransacao();
    }
    return ids;
}

void ValidarTransferencia(const TTransferenciaFinanceira& Transferencia) {
    DataDigitada(Transferencia.Data);
    const QString de = Transferencia.De.trimmed();
    const QString para = Transferencia.Para.trimmed();
    if (de.isEmpty()) Recusar(TCampoLancamento::ContaPrimeira, QStringLiteral("Código inválido"));
    if (para.isEmpty()) Recusar(TCampoLancamento::ContaSegunda, QStringLiteral("Código inválido"));
    if (de == para)
        Recusar(TCampoLancamento::ContaSegunda,
                QStringLiteral("As contas de Origem e Destino não podem ser iguais"));
    if (Transferencia.Valor <= Currency()) Recusar(TCampoLancamento::Valor, QStringLiteral("Valor inválido"));
    if (!EhContaDisponivelAnalitica(de))
        Recusar(TCampoLancamento::ContaPrimeira,
                QStringLiteral("A conta não é do grupo de Disponível ou não é uma conta analítica"));
    if (!EhContaDisponivelAnalitica(para))
        Recusar(TCampoLancamento::ContaSegunda, QStringLiteral("A conta não é do grupo de Disponíveis"));
}

int LancarTransferencia(TDBContext Ctx, const TTransferenciaFinanceira& Transferencia) {
    ExigirDireitoNomeado(QStringLiteral("LAN_TRANSF_FIN"), &TPermissoes::PodeAcessar);
    ValidarTransferencia(Transferencia);
    TTransacaoContabil t(Ctx, Transferencia.Historico.trimmed(), QVariant(), QVariant(),
                         DataDigitada(Transferencia.Data), QStringLiteral("M"));
    t.AdicionarLancamento(ContaExistente(Transferencia.Para.trimmed(), TCampoLancamento::ContaSegunda),
                          ContaExistente(Transferencia.De.trimmed(), TCampoLancamento::ContaPrimeira),
                          Transferencia.Valor, QString(), false);
    return t.GravarTransacao();
}

bool ConsultarTransacaoFinanceira(int Codigo, TTransacaoFinanceira& Transacao) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select cct.row_id codigo, ccd.codigo conta_origem, ccd.nome nome_origem, ccc.codigo conta_destino, "
        "ccc.nome nome_destino, ccl.valor, cct.dt_ocorrencia, cct.descricao observacao, cct.dt_transacao "
        "from contas_contabeis_trans cct inner join contas_contabeis_lanc ccl on (cct.row_id = ccl.transacao_id) "
        "left join contas_contabeis ccc on (ccl.conta_cred_id = ccc.row_id) "
        "left join contas_contabeis ccd on (ccl.conta_deb_id = ccd.row_id) "
        "where cct.row_id = :row_id and cct.empresa_id = :empresa order by ccl.row_id"));
    q->ParamByName(QStringLiteral("row_id")).SetAsInteger(Codigo);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().toInt());
    q->Open();
    if (q->IsEmpty()) return false;
    Transacao = TTransacaoFinanceira();
    Transacao.Codigo = Codigo;
    Transacao.DtOcorrencia = q->FieldByName(QStringLiteral("dt_ocorrencia")).AsDateTime();
    Transacao.DtTransacao = q->FieldByName(QStringLiteral("dt_transacao")).AsDateTime();
    Transacao.Historico = q->FieldByName(QStringLiteral("observacao")).AsString();
    for (q->First(); !q->Eof(); q->Next())
        Transacao.Entradas << TEntradaTransacaoFinanceira{
            q->FieldByName(QStringLiteral("conta_origem")).AsString(),
            q->FieldByName(QStringLiteral("nome_origem")).AsString(),
            q->FieldByName(QStringLiteral("conta_destino")).AsString(),
            q->FieldByName(QStringLiteral("nome_destino")).AsString(),
            q->FieldByName(QStringLiteral("valor")).AsCurrency()};
    return true;
}

// The deletion is by id alone; another company's transaction is left alone.
void ExcluirTransacaoFinanceira(TDBContext Ctx, int Codigo) {
    ExigirDireitoNomeado(QStringLiteral("EXC_LAN_FINAN"), &TPermissoes::PodeAcessar);
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select count(*) from contas_contabeis_trans where row_id = :row_id and empresa_id = :empresa"));
    q->ParamByName(QStringLiteral("row_id")).SetAsInteger(Codigo);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().toInt());
    q->Open();
    if (q->Fields()[0].AsInteger() == 0) return;
    TTransacaoContabil::CreateParaExclusao(Ctx, Codigo).Excluir();
}
