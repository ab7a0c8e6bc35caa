// Unit uAcompPedidos: what the separation and conference steps of a sales
// order need to know before they run: the order's status, who started each
// step and the customer, looked up in the company at work; and the step run
// in a session of its own.
#pragma once

#include <QString>

#include <optional>

namespace uAcompPedidos {

// The steps, in the order the screens offer them.
enum TEtapa { etIniciarSeparacao = 0, etFinalizarSeparacao = 1, etIniciarConferencia = 2, etFinalizarConferencia = 3 };

struct TPedidoAcomp {
    QString Status;
    int UsuarioSeparacao = 0;   // null counts as 0
    int UsuarioConferencia = 0;
    QString NomeCliente;
};

// The order of type Tipo numbered Numero; nullopt when the company has none.
std::optional<TPedidoAcomp> LerPedido(const QString& Tipo, int Numero);

// "" when the order may go through Etapa by Usuario, else why not:
// "O pedido informado não está Aguardando Separação" and the like, or
// "O usuário informado não é o mesmo que iniciou a Separação" (Conferência).
QString RecusaStatus(TEtapa Etapa, const TPedidoAcomp& Pedido);
QString RecusaUsuario(TEtapa Etapa, const TPedidoAcomp& Pedido, int Usuario);

// Runs the step in a session of its own, committed whole or not at all.
void Executar(TEtapa Etapa, const QString& Tipo, int Numero, int Usuario, bool ComProblema, const QString& Observacao);

}  // namespace uAcompPedidos
