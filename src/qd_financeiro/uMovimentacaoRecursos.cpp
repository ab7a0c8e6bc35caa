#include "uMovimentacaoRecursos.h"

#include <dmContasContabeis.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uContabil.h>

namespace uMovimentacaoRecursos_impl {

int ContaExistente(const QString& Codigo, const QString& Papel) {
    const int RowID = TContasContabeis::ObterRowID(Codigo);
    if (RowID == -1)
        throw uAppCore::EValidationError(QStringLiteral("Conta de %1 não cadastrada: %2").arg(Papel, Codigo.trimmed()));
    return RowID;
}

}  // namespace uMovimentacaoRecursos_impl

using namespace uMovimentacaoRecursos_impl;

// The old screen wrote whatever it was given: an unknown code became entries
// on account -1 and a zero value an empty movement.
int LancarMovimentacaoRecursos(TDBContext Ctx, const TMovimentacaoRecursos& Movimentacao) {
    ExigirDireitoNomeado(QStringLiteral("MOV_RECURSOS"), &TPermissoes::PodeAcessar);
    const QString Origem = Movimentacao.CodOrigem.trimmed();
    const QString Destino = Movimentacao.CodDestino.trimmed();
    if (Origem.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Defina a origem do recurso"));
    if (Destino.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Defina o destino do recurso"));
    if (Origem == Destino)
        throw uAppCore::EValidationError(QStringLiteral("A origem e o destino dos recursos estão iguais"));
    const int OrigemID = ContaExistente(Origem, QStringLiteral("origem"));
    const int DestinoID = ContaExistente(Destino, QStringLiteral("destino"));
    if (Movimentacao.Valor <= Currency())
        throw uAppCore::EValidationError(QStringLiteral("Informe um valor maior que zero"));
    TTransacaoContabil Transacao(Ctx, Movimentacao.Historico, QVariant(), QVariant(), Movimentacao.Data,
                                 Movimentacao.Status);
    Transacao.AdicionarLancamento(DestinoID, OrigemID, Movimentacao.Valor, QString(), false);
    return Transacao.GravarTransacao();
}

int LancarMovimentacaoRecursos(const TMovimentacaoRecursos& Movimentacao) {
    IConnectionSessionPtr Sessao = Connection->NovaSessao();
    Sessao->StartTransaction();
    try {
        const int Id = LancarMovimentacaoRecursos(Sessao->Contexto(), Movimentacao);
        Sessao->Commit();
        return Id;
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}
