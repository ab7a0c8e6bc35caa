// Unit repEntregasReservas: "VENDAS DE PRODUTOS POR CLIENTE" (every product
// line sold in a period, customer by customer, with the customer's and the
// grand total), "RELAÇÃO DE RESERVAS POR PEDIDO DE VENDA" (ordered against
// reserved quantity per item of the pending orders), the delivery listings
// "LISTAGEM DAS ENTREGAS POR DATA" / "... POR ENTREGADOR" and "ENTREGAS POR
// PEDIDOS" (the deliveries by type and deliverer with their orders).
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>
#include <uRelEntregasReservas.h>

class TqrVendasProdutosPorCliente : public TqrListagemVendas {
public:
    TqrVendasProdutosPorCliente();
    // Parametros: [0] the customer code or Null.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    QVariant Cliente;

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrReservasPorPedidoDeVenda : public TqrListagemVendas {
public:
    TqrReservasPorPedidoDeVenda();
    // Every pending order, or the one of type Tipo ("P", "V", "S", "R") and
    // number Numero.
    static void ExecutarTodos(bool SomenteDiferencas);
    static void ExecutarPedido(const QString& Tipo, const QString& Numero, bool SomenteDiferencas);

    QVariant Tipo, Numero;
    bool SomenteDiferencas = false;

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// The two delivery listings: a group per day or per deliverer, each closed
// by its count of deliveries.
class TqrCustomListagemEntregas : public TqrListagemVendas {
public:
    explicit TqrCustomListagemEntregas(bool PorEntregador);

    uRelEntregasReservas::TFiltrosListagemEntregas FiltrosEntregas;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    template <class R>
    static void Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Parametros);

private:
    int FQtde = 0;
};

class TqrListagemEntregasPorData : public TqrCustomListagemEntregas {
public:
    TqrListagemEntregasPorData();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrListagemEntregasPorEntregador : public TqrCustomListagemEntregas {
public:
    TqrListagemEntregasPorEntregador();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrEntregasPorPedidos : public TqrListagemVendas {
public:
    TqrEntregasPorPedidos();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    uRelEntregasReservas::TFiltrosEntregasPedidos FiltrosEntregas;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    int FQtdeTipo = 0, FQtdeEntregador = 0, FQtdeTotal = 0;
    QString FTextoTipo, FTextoEntregador;
    TQRBand* FPedido{};
};
