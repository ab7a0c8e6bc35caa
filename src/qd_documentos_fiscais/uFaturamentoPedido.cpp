/*
 * Bills an order with a single update that tests and advances the modify counter in the same
 * statement, so no other save can slip in between the test and the write.
 */
#include "uFaturamentoPedido.h"

#include <dmConsulta.h>
#include <dmSequencias.h>
#include <uAppCoreExcecoes.h>
#include <dmEmpresas.h>

namespace FaturamentoPedido {

void FaturarSeNaoModificado(IConnectionSession& Sessao, int PedidoId, int Modify, const QString& Atribuicoes) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update pedidos set %1, modify = modify + 1 where id = :id and modify = "
                                       ":old_modify and acodempresa = :acodempresa")
                            .arg(Atribuicoes));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("old_modify")).SetAsInteger(Modify);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    AlterarRegistroDisputado(Sessao.GetTransaction(),
                             QStringLiteral("Outra estação está faturando o pedido %1. Tente novamente.").arg(PedidoId),
                             [&] { q->Execute(); });
    // If the order was read at 7 and another station billed it, the row now holds 8 and no row
    // matches; a deleted order or another company's ends here too.
    if (q->RowsAffected() == 0)
        throw EOperacaoInvalida(QString::fromUtf8(
            "Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente novamente."));
}

}  // namespace FaturamentoPedido
