#include "dmContasReceber.h"

#include "dmContas.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>

#include <SysUtils.h>
#include <Variants.h>

TContasReceber* ContasReceber = nullptr;

TContasReceber::TContasReceber(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASRECEBER"),
                  {QStringLiteral("CLIENTE_ID"), QStringLiteral("VENDA_ID"), QStringLiteral("EMIT_CHQ_ID"),
                   QStringLiteral("AGENTE_COBRANCA_ID"), QStringLiteral("NOSSO_NUMERO"), QStringLiteral("FIXO_ID")});
}

bool TContasReceber::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("ID"), Key); }

bool TContasReceber::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TContasReceber::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("CONTASRECEBER"), QStringLiteral("ID"), Key);
}

namespace dmContasReceber_impl {

QString DocumentoTitulo(IConsulta& Q) {
    const QString documento = Q.FieldByName(QStringLiteral("documento")).AsString().trimmed();
    const QString parcela = Q.FieldByName(QStringLiteral("desdobramento")).AsString().trimmed();
    return parcela.isEmpty() ? documento : documento + u'/' + parcela;
}

}  // namespace dmContasReceber_impl

void TContasReceber::CancelarTitulosDoPedido(int PedidoId, TDBContext Ctx) {
    using namespace dmContasReceber_impl;
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select cr.id, cr.documento, cr.desdobramento, cr.status, cr.cliente_id, c.anome, cr.data_emissao, "
        "cr.data_vencto, cr.valor_nominal \n"
        "from contasreceber cr left join cliente c on (c.acodcliente = cr.cliente_id) \n"
        "where cr.pedido_id = :pedido_id \n"
        "order by cr.id"));
    q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->Open();
    QStringList baixados;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("status")).AsString() == u'B') baixados << DocumentoTitulo(*q);
    // The old program cancelled settled titles too, so money received vanished
    // from the receivables without a reversal.
    if (!baixados.isEmpty())
        throw uAppCore::EValidationError(
            Format(QStringLiteral("O(s) título(s) %s deste pedido já foi(ram) pago(s): estorne o pagamento antes de "
                                  "cancelar."),
                   {baixados.join(QStringLiteral(", "))}));

    const bool controlarCredito = Config && Config->GetControlarCredito();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("status")).AsString() != u'A') continue;
        const QString documento = q->FieldByName(QStringLiteral("documento")).AsString();
        const Currency valor = q->FieldByName(QStringLiteral("valor_nominal")).AsCurrency();
        const QVariant cliente = q->FieldByName(QStringLiteral("cliente_id")).Value();
        const QString linha =
            Format(QStringLiteral("Titulo Cancelado CR.N° Doc: %s Credor/Devedor: %.5d - %s  Emissão: %s  Vencto: %s   "
                                  "Valor: R$ %8.2f"),
                   {documento, q->FieldByName(QStringLiteral("cliente_id")).AsInteger(),
                    q->FieldByName(QStringLiteral("anome")).AsString(),
                    FormatDateTime(QStringLiteral("dd/mm/yyyy"), q->FieldByName(QStringLiteral("data_emissao")).AsDateTime()),
                    FormatDateTime(QStringLiteral("dd/mm/yyyy"), q->FieldByName(QStringLiteral("data_vencto")).AsDateTime()),
                    valor.ToDouble()});
        if (Ctx.Transaction)
            GravarLogSistemaNaTransacao(linha, 6, *Ctx.Transaction);
        else
            GravarLogSistema(linha, 6, true);
        if (!controlarCredito || VarIsNull(cliente)) continue;
        TContas conta(nullptr, Ctx);
        if (conta.FindByCliente(cliente))
            conta.Debitar(QStringLiteral("CANC DOC ") + documento, usuario, valor, Now(), QVariant(), QVariant());
    }
    IConsultaPtr u = ::NovaConsultaNoContexto(Ctx);
    u->GetSQL().SetText(
        QStringLiteral("update contasreceber set status = 'C' where pedido_id = :pedido_id and status = 'A'"));
    u->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    u->Execute();
}

void TContasReceber::SetClienteId(int Value) { FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(Value); }
void TContasReceber::SetEmitChqId(const QVariant& Value) { FieldByName(QStringLiteral("EMIT_CHQ_ID")).SetValue(Value); }
void TContasReceber::SetVendaId(const QVariant& Value) { FieldByName(QStringLiteral("VENDA_ID")).SetValue(Value); }
void TContasReceber::SetAgenteCobrancaID(int Value) {
    FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).SetAsInteger(Value);
}
void TContasReceber::SetNossoNumero(int Value) { FieldByName(QStringLiteral("NOSSO_NUMERO")).SetAsInteger(Value); }
int TContasReceber::GetNossoNumero() { return FieldByName(QStringLiteral("NOSSO_NUMERO")).AsInteger(); }
