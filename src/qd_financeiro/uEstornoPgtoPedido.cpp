#include "uEstornoPgtoPedido.h"

#include "uCreditos.h"

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmFormasPgto.h>
#include <dmPedidos.h>
#include <dmPedidos_Pgtos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uContabil.h>
#include <uQD_Proc.h>

namespace uEstornoPgtoPedido_impl {

// Per combo item: the order's type, its bit in a type set, and the word the
// ledger's reversal text names it by.
struct TTipo {
    const char* Nome;
    const char* Tipo;
    quint8 Mascara;
    const char* Sigla;
};
constexpr TTipo Tipos[] = {
    {"DAV", "V", TBasePedidos::tpDAV, "DAV"},
    {"PV", "P", TBasePedidos::tpPreVenda, "PV"},
    {"OS (Pedido)", "S", TBasePedidos::tpOSPedido, "OS"},
    {"OS (Service)", "R", TBasePedidos::tpOSServico, "OS"},
};

const TTipo& TipoDe(int Indice) {
    Assert(Indice >= 0 && Indice < int(std::size(Tipos)), QStringLiteral("TEstornoPgtoPedido: tipo inválido"));
    return Tipos[Indice];
}

const QString Entidade = QStringLiteral("DAV/PV/OS");
const QString CodigoValeCredito = QStringLiteral("97");

int UsuarioAtual() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

QString Dinheiro(Currency Valor, const char* Mascara) { return FormatCurr(QLatin1String(Mascara), Valor); }

}  // namespace uEstornoPgtoPedido_impl

QStringList TEstornoPgtoPedido::TiposPedido() {
    using namespace uEstornoPgtoPedido_impl;
    QStringList nomes;
    for (const TTipo& t : Tipos) nomes << QLatin1String(t.Nome);
    return nomes;
}

TEstornoPgtoPedido::TEstornoPgtoPedido(TDBContext Ctx, int TipoIndice) : FCtx(Ctx), FTipoIndice(TipoIndice) {
    using namespace uEstornoPgtoPedido_impl;
    TipoDe(TipoIndice);
}

int TEstornoPgtoPedido::LocalizarPedido(int Numero, QString& NomeCliente) {
    using namespace uEstornoPgtoPedido_impl;
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral(
        "select id, nomecliente from pedidos where numero = :numero and tipo = :tipo and acodempresa = "
        ":acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(QLatin1String(TipoDe(FTipoIndice).Tipo));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(Entidade, IntToStr(Numero));
    NomeCliente = q->FieldByName(QStringLiteral("nomecliente")).AsString();
    return q->FieldByName(QStringLiteral("id")).AsInteger();
}

// Every step that moves money asks: the dialog is not its only caller.
void TEstornoPgtoPedido::ExigirDireitoEstorno() {
    ExigirDireitoNomeado(QStringLiteral("ESTORN_PGTO_PED"), &TPermissoes::PodeAcessar);
}

void TEstornoPgtoPedido::ParaCadaPagamento(
    int PedidoID, const QString& MensagemFormaDesconhecida,
    const std::function<void(TBasePedidos&, const QString&, bool, Currency, const QVariant&)>& Acao) {
    using namespace uEstornoPgtoPedido_impl;
    TBasePedidos pedido(nullptr, FCtx);
    if (!pedido.FindByKey(PedidoID)) throw uAppCore::ERecNotFoundError(Entidade + QString::fromUtf8(" não cadastrado(a)"));
    TPedidos_Pgtos pgtos(nullptr, FCtx);
    TFormasPgto formas(nullptr, FCtx);
    pgtos.FindByPedido(PedidoID, QVariant());
    for (pgtos.First(); !pgtos.Eof(); pgtos.Next()) {
        const QString codigo = pgtos.GetPgtoID().trimmed();
        Assert(formas.FindByKey(codigo), Format(MensagemFormaDesconhecida, {codigo}));
        Acao(pedido, codigo, formas.EAVista(), pgtos.GetValor(), pgtos.GetCreditoLancID());
    }
}

QStringList TEstornoPgtoPedido::ListarPagamentos(int PedidoID, Currency& SomaAVista) {
    using namespace uEstornoPgtoPedido_impl;
    QStringList linhas{QString::fromUtf8("Cod. Descrição               Valor       "),
                       QStringLiteral("---- ----------------------- ------------")};
    SomaAVista = Currency(0);
    TFormasPgto formas(nullptr, FCtx);
    ParaCadaPagamento(PedidoID, QStringLiteral("Forma de Pgto %s não localizada"),
                      [&](TBasePedidos&, const QString& Forma, bool AVista, Currency Valor, const QVariant&) {
                          formas.FindByKey(Forma);
                          linhas << Format(QStringLiteral("%-4.4s %-23.23s %12.12s"),
                                           {formas.GetCodigo(), formas.GetDescricao(),
                                            Dinheiro(Valor, "###,###,##0.00")});
                          if (AVista) SomaAVista += Valor;
                      });
    return linhas;
}

IConsultaPtr TEstornoPgtoPedido::ContasDebitaveis() {
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral(
        "SELECT ID, NOME, NUMERO, SALDO FROM CONTAS WHERE (CLIENTE_ID IS NULL) AND (FORNECEDOR_ID IS NULL) AND (TIPO "
        "= 'D') AND (ACODEMPRESA = :ACODEMPRESA) ORDER BY NOME"));
    q->ParamByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q;
}

int TEstornoPgtoPedido::ValidarPedido(int Numero) {
    using namespace uEstornoPgtoPedido_impl;
    TBasePedidos pedido(nullptr, FCtx);
    if (!pedido.LocalizarPorNumero(CodigoEmpresaAtual(), Numero, TipoDe(FTipoIndice).Mascara))
        throw uAppCore::ERecNotFoundError(Entidade + QString::fromUtf8(" não cadastrado(a)"));
    const int id = pedido.GetId();
    if (pedido.GetFaturado()) {
        IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
        q->GetSQL().SetText(
            QStringLiteral("select count(*) from notas where pedido_id = :pedido_id and modelo <> '00'"));
        q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(id);
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            throw EOperacaoInvalida(QString::fromUtf8(
                "Erro: não é possível estornar o pagamento de um(a) DAV/PV/OS faturado(a)"));
    }
    if (pedido.GetStatus() != u"B")
        throw EOperacaoInvalida(QString::fromUtf8(
            "Erro: não é possível estornar um(a) DAV/PV/OS que ainda não foi baixado(a) no caixa"));
    return id;
}

void TEstornoPgtoPedido::RetirarDaConta(TBasePedidos& Pedido, const QVariant& Conta, const QString& Forma,
                                        Currency Valor, const QString& Historico, const QString& Auditoria) {
    using namespace uEstornoPgtoPedido_impl;
    if (VarIsNull(Conta) || !Conta.isValid())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Escolha uma conta e tente novamente."));
    TContas contas(nullptr, FCtx);
    contas.Direito = QStringLiteral("ESTORN_PGTO_PED");
    if (!contas.FindByKey(Conta)) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Conta inválida"));
    const int numero = Pedido.GetNumero();
    contas.Debitar(Format(Historico, {numero}), UsuarioAtual(), Valor, Now(), Forma, QVariant());
    GravarLogSistemaNaTransacao(Format(Auditoria, {numero, VarToStr(Pedido.GetClienteId()), Pedido.GetNomeCliente(),
                                                   contas.GetNome(), Dinheiro(Valor, "##,###,##0.00")}),
                                5, *FCtx.Transaction);
}

void TEstornoPgtoPedido::EstornarPagamentosDinheiro(int PedidoID, const QVariant& Conta) {
    ExigirDireitoEstorno();
    using namespace uEstornoPgtoPedido_impl;
    ParaCadaPagamento(PedidoID, QStringLiteral("Forma de Pgto '%s' não encontrada"),
                      [&](TBasePedidos& Pedido, const QString& Forma, bool AVista, Currency Valor, const QVariant&) {
                          if (!AVista || Forma == CodigoValeCredito) return;
                          RetirarDaConta(Pedido, Conta, Forma, Valor, QStringLiteral("ESTORN. PGTO PED/OS.: %.6d"),
                                         QStringLiteral("Estorno de PGTO DAV/PV No.: %.6d - %s-%s / Conta Debitada: "
                                                        "%s / Valor %s"));
                      });
}

void TEstornoPgtoPedido::RetornarCreditoCliente(int PedidoID, const QVariant& Conta) {
    ExigirDireitoEstorno();
    using namespace uEstornoPgtoPedido_impl;
    TCreditos creditos(FCtx);
    ParaCadaPagamento(
        PedidoID, QStringLiteral("Forma de Pgto '%s' não encontrada"),
        [&](TBasePedidos& Pedido, const QString& Forma, bool, Currency Valor, const QVariant& CreditoLancID) {
            if (Forma != CodigoValeCredito) return;
            if (VarIsNull(Pedido.GetClienteId()))
                throw uAppCore::EValidationError(QString::fromUtf8(
                    "Erro: Pedido sem cliente definido!\r\nPara estorno de pagamentos em VALE CRÉDITO o cliente é "
                    "requerido."));
            Assert(!VarIsNull(CreditoLancID) && CreditoLancID.isValid(),
                   QStringLiteral("Pagamento em vale crédito sem lançamento de crédito"));
            creditos.EstornarLancamento(CreditoLancID.toInt(), UsuarioAtual(), true);
            RetirarDaConta(Pedido, Conta, Forma, Valor, QStringLiteral("ESTORN. PGTO VALE CRED. PED/OS.: %.6d"),
                           QStringLiteral("Estorno de PGTO VALE CRED. DAV/PV No.: %.6d - %s-%s / Conta Debitada: %s "
                                          "/ Valor %s"));
        });
}

void TEstornoPgtoPedido::CancelarRomaneioServicos(int PedidoID) {
    ExigirDireitoEstorno();
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(
        QStringLiteral("update notas set astatus = :astatus where pedido_id = :pedido_id and modelo = :modelo"));
    q->ParamByName(QStringLiteral("astatus")).SetAsString(QStringLiteral("C"));
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoID);
    q->ParamByName(QStringLiteral("modelo")).SetAsString(QStringLiteral("00"));
    q->Execute();
}

bool TEstornoPgtoPedido::EstornarLancamentosContabeis(int PedidoID) {
    ExigirDireitoEstorno();
    using namespace uEstornoPgtoPedido_impl;
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(QStringLiteral(
        "select ccl.conta_deb_id, ccl.conta_cred_id, ccl.valor from contas_contabeis_trans cct inner join "
        "contas_contabeis_lanc ccl on (cct.row_id = ccl.transacao_id) where cct.pedido_id = :pedidoId"));
    q->ParamByName(QStringLiteral("pedidoId")).SetAsInteger(PedidoID);
    q->Open();
    if (q->IsEmpty()) return false;
    TBasePedidos pedido(nullptr, FCtx);
    if (!pedido.FindByKey(PedidoID)) throw uAppCore::ERecNotFoundError(Entidade + QString::fromUtf8(" não cadastrado(a)"));
    TTransacaoContabil transacao(FCtx,
                                 QStringLiteral("Estorno ") + QLatin1String(TipoDe(FTipoIndice).Sigla) +
                                     IntToStr(pedido.GetNumero()),
                                 pedido.GetNotaId(), PedidoID, Now(), QStringLiteral("C"));
    for (q->First(); !q->Eof(); q->Next())
        transacao.AdicionarLancamento(q->FieldByName(QStringLiteral("conta_cred_id")).AsInteger(),
                                      q->FieldByName(QStringLiteral("conta_deb_id")).AsInteger(),
                                      q->FieldByName(QStringLiteral("valor")).AsCurrency(), QString(), false);
    transacao.GravarTransacao();
    return true;
}

bool TEstornoPgtoPedido::Estornar(int Numero, const QVariant& Conta,
                                  const std::function<void(const QString&)>& Andamento) {
    ExigirDireitoEstorno();
    Andamento(QString::fromUtf8("Aguarde. Validando informações..."));
    const int id = ValidarPedido(Numero);
    Andamento(QStringLiteral("Aguarde, estornando pagamentos equivalentes a dinheiro..."));
    EstornarPagamentosDinheiro(id, Conta);
    Andamento(QString::fromUtf8("Aguarde, retornando o crédito do cliente..."));
    RetornarCreditoCliente(id, Conta);
    Andamento(QString::fromUtf8("Aguarde, cancelando o romaneio de serviços vinculado..."));
    CancelarRomaneioServicos(id);
    Andamento(QStringLiteral("Aguarde, cancelando o DAV/PV/OS..."));
    TBasePedidos::CancelarPedido(id, true, QStringLiteral("ESTORN_PGTO_PED"), FCtx);
    Andamento(QStringLiteral("Aguarde, excluindo os titulos..."));
    TContasReceber::ExcluirTitulosDoPedido(id, FCtx);
    Andamento(QString::fromUtf8("Aguarde, realizando o estorno dos lançamentos financeiros..."));
    return EstornarLancamentosContabeis(id);
}
