// An order billed under its optimistic lock: the MODIFY counter read with
// the order must still be the row's when the billing writes it, so that a
// second station billing it (or anyone changing it meanwhile) is refused
// rather than billing it twice. The sale's billing (GravacaoVenda) and the
// transfer's (TBasePedidos::FaturarTransferencia) both take it.
#pragma once

#include <dmConnection.h>

#include <QString>

namespace FaturamentoPedido {

// Order PedidoId of the current company billed in Sessao's transaction:
// Atribuicoes (the code's own "column = value" list, never outside input)
// set and the counter moved on, only while it still is Modify. A station
// billing it at the same time makes this one wait for its save instead of
// showing the engine's conflict; then, or when it was changed or is gone,
// EOperacaoInvalida "Não foi possível faturar. Provavelmente o pedido foi
// modificado. Recarregue-o e tente novamente."
void FaturarSeNaoModificado(IConnectionSession& Sessao, int PedidoId, int Modify, const QString& Atribuicoes);

}  // namespace FaturamentoPedido
