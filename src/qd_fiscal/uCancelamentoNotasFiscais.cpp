#include "uCancelamentoNotasFiscais.h"

#include "uServicosNFe.h"

#include <SysUtils.h>
#include <dmClientes.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <uCancelamentoNotaLancada.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>

namespace uCancelamentoNotasFiscais_impl {
constexpr Byte EventoContaNaoEncontrada = 2;

// A note is cancelled with the cancellation screen's right, whoever calls,
// and only in its own company: its titles and its participant's account are
// that company's.
void ExigirCancelamento(int NotaId, TDBContext Ctx) {
    ExigirDireitoNomeado(QStringLiteral("CANC_NF"), &TPermissoes::PodeAcessar);
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select trim(acodempresa), documento from notas where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Open();
    if (q->IsEmpty()) throw Exception(QString::fromUtf8("Nota %1 não localizada.").arg(NotaId));
    if (q->Fields()[0].AsString() != CodigoEmpresaAtual())
        throw Exception(QString::fromUtf8("A nota nº %1 pertence a outra empresa e não pode ser cancelada aqui.")
                            .arg(q->Fields()[1].AsString().trimmed()));
}
}  // namespace uCancelamentoNotasFiscais_impl

using namespace uCancelamentoNotasFiscais_impl;
using ServicosNFe::UsuarioAtual;

void TCancelamentoNotasFiscais::MarcarCancelada(int NotaId, TDBContext Ctx) {
    ExigirCancelamento(NotaId, Ctx);
    for (const char* sql : {"update notas_items set astatus = 'C' where nota_id = :id",
                            "update notas set astatus = 'C' where id = :id"}) {
        IConsultaPtr u = NovaConsultaNoContexto(Ctx);
        u->GetSQL().SetText(QString::fromLatin1(sql));
        u->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
        u->Execute();
    }
}

void TCancelamentoNotasFiscais::CancelarTitulos(int NotaId, int Direcao, TDBContext Ctx) {
    ExigirCancelamento(NotaId, Ctx);
    const bool saida = Direcao != 0;
    TitulosNotaCancelada::RecusarPagos(NotaId, saida, Ctx);
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(
        saida ? QStringLiteral("select cr.cliente_id, nf.documento, sum(cr.valor_nominal) sum_vr_nominal from "
                               "contasreceber cr inner join notas nf on (cr.venda_id = nf.id)where cr.status <> 'C' and "
                               "cr.venda_id = :id and cr.acodempresa = :acodempresa group by cr.cliente_id, nf.documento")
              : QStringLiteral("select cp.fornecedor_id, nf.documento, sum(cp.valor_nominal) sum_vr_nominal from "
                               "contaspagar cp inner join notas nf on (cp.nota_id = nf.id)where cp.status <> 'C' and "
                               "cp.nota_id = :id and cp.acodempresa = :acodempresa group by cp.fornecedor_id, nf.documento"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    // Without open titles nobody's account is looked for, and the audit says so.
    QVariant conta;
    if (!q->IsEmpty()) {
        const QVariant participante =
            q->FieldByName(saida ? QStringLiteral("cliente_id") : QStringLiteral("fornecedor_id")).Value();
        if (saida) {
            TClientes clientes(nullptr, Ctx);
            if (clientes.FindByKey(participante)) clientes.GetContaID(conta);
        } else {
            TFornecedores fornecedores(nullptr, Ctx);
            if (fornecedores.FindByKey(participante)) fornecedores.GetContaID(conta);
        }
    }
    TContas contas(nullptr, Ctx);
    contas.Direito = QStringLiteral("CANC_NF");
    if (!conta.isNull() && conta.isValid() && contas.FindByKey(conta))
        contas.Debitar(QString::fromUtf8("CRD. REF CANC NF/CF/RM Nº ") + q->FieldByName(QStringLiteral("documento")).AsString().trimmed(),
                       UsuarioAtual(), q->FieldByName(QStringLiteral("sum_vr_nominal")).AsCurrency(), Now(), QVariant(),
                       QVariant());
    else
        GravarLogSistemaNaTransacao(
            saida ? QString::fromUtf8("Crédito de conta ref. cancelam. de NF/CF/RM não pode ser efetuado porque a conta "
                                      "do cliente não foi localizada")
                  : QString::fromUtf8("Crédito de conta ref. cancelam. de NF/CF/RM não pode ser efetuado porque a conta "
                                      "do fornecedor não foi localizada"),
            EventoContaNaoEncontrada, *Ctx.Transaction);
    IConsultaPtr u = NovaConsultaNoContexto(Ctx);
    u->GetSQL().SetText(saida ? QStringLiteral("update contasreceber set status = 'C' where status <> 'C' and venda_id = :id "
                                               "and acodempresa = :acodempresa")
                              : QStringLiteral("update contaspagar set status = 'C' where status <> 'C' and nota_id = :id "
                                               "and acodempresa = :acodempresa"));
    u->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    u->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    u->Execute();
}
