// Unit repListagemPedidos: "LISTAGEM DE PEDIDOS EMITIDOS NO PERIODO" and
// "... FATURADOS NO PERIODO", analytic (one line per order, by day and
// type) and synthetic (one line per day and type), with the filters of the
// order-listing dialog's array in a line under the period.
#pragma once

#include "repListagemVendas.h"

#include <uAppCoreValores.h>
#include <uRelPedidos.h>

class TqrCustomListagemPedidos : public TqrListagemVendas {
public:
    TqrCustomListagemPedidos(bool Faturados, bool Sintetico);

    uRelPedidos::TFiltrosPedidos FiltrosPedidos;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;
    QString TextoFiltros() const;

    // Copies the period and the filters, then previews.
    void Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Filtros);

private:
    bool FFaturados, FSintetico;
};

class TqrListagemPedidosEmitidosPeriodo : public TqrCustomListagemPedidos {
public:
    TqrListagemPedidosEmitidosPeriodo();
    static void Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros);
};

class TqrListagemPedidosFaturadosPeriodo : public TqrCustomListagemPedidos {
public:
    TqrListagemPedidosFaturadosPeriodo();
    static void Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros);
};

class TqrListagemPedidosEmitidosPeriodoSintetico : public TqrCustomListagemPedidos {
public:
    TqrListagemPedidosEmitidosPeriodoSintetico();
    static void Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros);
};

class TqrListagemPedidosFaturadosPeriodoSintetico : public TqrCustomListagemPedidos {
public:
    TqrListagemPedidosFaturadosPeriodoSintetico();
    static void Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros);
};
