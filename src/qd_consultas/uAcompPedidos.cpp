#include "uAcompPedidos.h"

#include <dmPedidos.h>
#include <uCompras.h>

#include <dmConnection.h>
#include <dmConsulta.h>

namespace uAcompPedidos {

using uCompras::Tx;

std::optional<TPedidoAcomp> LerPedido(const QString& Tipo, int Numero) {
    IConsultaPtr q = uCompras::Consulta(
        TDBContext(),
        QStringLiteral("select p.status, p.cd_usu_sep, p.cd_usu_cnf, p.nomecliente nome_clie from pedidos p "
                       "where p.numero = :numero and p.tipo = :tipo and p.acodempresa = :empresa"),
        {{"numero", Numero}, {"tipo", Tipo}, {"empresa", uCompras::CodigoEmpresa()}});
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    TPedidoAcomp p;
    p.Status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();
    p.UsuarioSeparacao = q->FieldByName(QStringLiteral("cd_usu_sep")).AsInteger();
    p.UsuarioConferencia = q->FieldByName(QStringLiteral("cd_usu_cnf")).AsInteger();
    p.NomeCliente = q->FieldByName(QStringLiteral("nome_clie")).AsString();
    return p;
}

QString RecusaStatus(TEtapa Etapa, const TPedidoAcomp& Pedido) {
    static const struct {
        const char* Status;
        const char* Recusa;
    } exigidos[] = {{"S", "O pedido informado não está Aguardando Separação"},
                    {"O", "O pedido informado não está Em Separação"},
                    {"F", "O pedido informado não está Aguardando Conferência"},
                    {"R", "O pedido informado não está Em Conferência"}};
    const auto& e = exigidos[Etapa];
    return Pedido.Status == QLatin1String(e.Status) ? QString() : Tx(e.Recusa);
}

QString RecusaUsuario(TEtapa Etapa, const TPedidoAcomp& Pedido, int Usuario) {
    if (Etapa == etFinalizarSeparacao && Usuario != Pedido.UsuarioSeparacao)
        return Tx("O usuário informado não é o mesmo que iniciou a Separação");
    if (Etapa == etFinalizarConferencia && Usuario != Pedido.UsuarioConferencia)
        return Tx("O usuário informado não é o mesmo que iniciou a Conferência");
    return {};
}

void Executar(TEtapa Etapa, const QString& Tipo, int Numero, int Usuario, bool ComProblema, const QString& Observacao) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        const TDBContext ctx = sessao->Contexto();
        switch (Etapa) {
            case etIniciarSeparacao: TBasePedidos::IniciarSeparacao(Tipo, Numero, Usuario, ctx); break;
            case etFinalizarSeparacao:
                TBasePedidos::FinalizarSeparacao(Tipo, Numero, Usuario, ComProblema, Observacao, ctx);
                break;
            case etIniciarConferencia: TBasePedidos::IniciarConferencia(Tipo, Numero, Usuario, ctx); break;
            case etFinalizarConferencia:
                TBasePedidos::FinalizarConferencia(Tipo, Numero, Usuario, ComProblema, Observacao, ctx);
                break;
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace uAcompPedidos
