// Unit uRelEntregasReservas: the statements of the products sold to each
// customer in a period, of the stock reserved for the pending sales and
// service orders, of the deliveries created in a period (by day or by
// deliverer) and of the deliveries of the orders with their filters.
//
// Every value the dialogs take reaches the statement as a parameter, never
// as text; products, reservations, notes and orders are the current
// company's.
#pragma once

#include "uRelVendas.h"

#include <QStringList>

namespace uRelEntregasReservas {

// Every line of the valid sale documents (regular, late regular) of the
// period, customer by customer (by name, then code) and product by
// description; Cliente Null or 0 lists every customer. The line's discount
// is its own plus its share of the document's.
uRelVendas::TConsulta VendasProdutosPorCliente(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente);

// The order statuses whose items hold stock: "P", "S", "O", "F", "R", "U",
// "B", and "A" first when orders reserve stock as they are saved.
QStringList StatusReservados(bool ReservarNoSalvar);

// Ordered against reserved quantity per item of the pending, not invoiced
// sales and service orders (services and cancelled items left out, one line
// per order and product with the quantities summed); SomenteDiferencas
// keeps the items whose reserved quantity differs, those without a
// reservation included. Tipo Null: every order type, else the order of that
// type and number.
uRelVendas::TConsulta ReservasPorPedido(const QVariant& Tipo, const QVariant& Numero, bool SomenteDiferencas,
                                        bool ReservarNoSalvar);

// The dialog's array of the delivery listings: [0] grouping (0 by day, 1 by
// deliverer), [1] deliverer code or Null, [2] status code or Null.
struct TFiltrosListagemEntregas {
    bool PorEntregador = false;
    QVariant Entregador, Status;
};
TFiltrosListagemEntregas LerFiltrosListagem(const QVariant& Parametros);

// The deliveries created in the period that have a deliverer and a fiscal
// document of the company; by day (the creation date cut to the day) or by
// deliverer's name, then by number.
uRelVendas::TConsulta ListagemEntregas(TDateTime DataIni, TDateTime DataFin, const TFiltrosListagemEntregas& Filtros);
// The description of a delivery status code; another code as stored.
QString TextoStatusEntrega(const QString& Codigo);

// The dialog's array of the deliveries by orders (Null restricts nothing):
// [0] deliverer, [1] customer, [2] seller, [3] broker, [4] order type,
// [5] order statuses, [6] delivery statuses, [7] invoicing (1 not
// invoiced, 2 invoiced), [8] delivery number, [9] station, [10] date kind
// (0 creation, 1 departure, 2 conclusion), [11] delivery type, [12] show
// the order, [13] order number.
struct TFiltrosEntregasPedidos {
    QVariant Entregador, Cliente, Vendedor, Corretor, TipoPedido;
    QStringList StatusPedido, StatusEntrega;
    int Faturamento = 0;
    QVariant NumEntrega, Estacao;
    int TipoData = 0;
    QVariant TipoEntrega;
    bool ExibirPedido = true;
    QVariant NumPedido;
};
TFiltrosEntregasPedidos LerFiltrosEntregasPedidos(const QVariant& Parametros);

// One line per delivery of the company's orders whose chosen date falls in
// the period, by delivery type, deliverer and number, with its order.
uRelVendas::TConsulta EntregasPorPedidos(TDateTime DataIni, TDateTime DataFin, const TFiltrosEntregasPedidos& Filtros);
// "Balcão (Entrega imediata)", "Retirada Posterior", "Transportadora",
// "Entrega Própria" for "B", "R", "T", "E".
QString TextoTipoEntrega(const QString& Codigo);

}  // namespace uRelEntregasReservas
