// The fixture of the order tests: the documents' fixture (company "1", its
// settings as Config, a session the objects write in, products and their
// stock) plus orders, their lines, titles and payments written behind the
// objects' back, and what the objects wrote read back in their session.
#pragma once

#include "../../qd_documentos_fiscais/tests/BancoDocumentos.h"

#include <dmPedidos.h>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

class TBancoPedidos : public TBancoDocumentos {
protected:
    TBancoPedidos() {
        NovoUsuario(7, QStringLiteral("OPERADOR"));
        Logar(7);
    }

    // An order written directly (no digest); Outros adds or overrides columns.
    void NovoPedido(int Id, int Numero, const char* Tipo, const char* Status, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("pedidos"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("numero"), Numero},
                   {QStringLiteral("tipo"), QLatin1String(Tipo)},
                   {QStringLiteral("status"), QLatin1String(Status)},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("nomecliente"), QStringLiteral("CLIENTE %1").arg(Numero)},
                   {QStringLiteral("dataemissao"), QDateTime(QDate(2024, 1, 5), QTime(10, 30))},
                   {QStringLiteral("valorpedido"), 150.0},
                   {QStringLiteral("lfaturado"), QStringLiteral("F")},
                   {QStringLiteral("modify"), 0}},
                  Outros);
    }
    void NovoTitulo(int Id, int PedidoId, const char* Documento, const char* Status, double Valor,
                    const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("contasreceber"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("pedido_id"), PedidoId},
                   {QStringLiteral("documento"), QLatin1String(Documento)},
                   {QStringLiteral("desdobramento"), QStringLiteral("1")},
                   {QStringLiteral("status"), QLatin1String(Status)},
                   {QStringLiteral("valor_nominal"), Valor},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")}},
                  Outros);
    }
    // The last history line of an order as "<observacoes>|<status>|<usuario>".
    QString UltimoHistorico(int PedidoId) {
        return NaSessao(
            QStringLiteral("select first 1 observacoes || '|' || coalesce(status, '') || '|' || "
                           "coalesce(cast(usuario_id as varchar(10)), '') from pedidos_hist where pedido_id = :p "
                           "order by row_id desc"),
            {{QStringLiteral("p"), PedidoId}});
    }
    QString StatusNaSessao(int PedidoId) {
        return NaSessao(QStringLiteral("select status from pedidos where id = :p"), {{QStringLiteral("p"), PedidoId}});
    }
};
