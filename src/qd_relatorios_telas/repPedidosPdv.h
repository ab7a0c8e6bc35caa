// Unit repPedidosPdv: the order summaries ("RESUMO DE PEDIDOS POR STATUS",
// "Relatório de Pedidos por Produto"), the sales of a period by station
// (analytic and synthetic, with their charts) and the cash movements of the
// points of sale by payment form, each over one statement of uRelPedidosPdv.
#pragma once

#include "repListagemVendas.h"

#include <IBQuery.h>
#include <uAppCoreValores.h>
#include <uRelPedidosPdv.h>

class TQRChart;

class TqrResumoPedidos_Status : public TqrListagemVendas {
public:
    TqrResumoPedidos_Status();
    // Status and Ordem as the dialog's choices (uRelPedidosPdv::PedidosPorStatus).
    static void Executar(TDateTime DataIni, TDateTime DataFin, int Status, int Ordem);

    int Status = 4, Ordem = 0;

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrResumoPedidos3 : public TqrListagemVendas {
public:
    TqrResumoPedidos3();

    uRelPedidosPdv::TFiltrosPedidosProduto FiltrosProduto;
    int Ordem = 0;
    QString TextoOrdem;  // "Ordenado Por: ..." as the dialog worked it out
    // Whether the query gives any line (the dialog says so instead of an empty preview).
    bool TemDados();
    int Produtos() const { return FProdutos; }

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    int FProdutos = 0;  // groups printed in this rendering
};

class TqrMovPDVs : public TqrListagemVendas {
public:
    TqrMovPDVs();
    // Parametros: a one-element list with the station id or Null.
    static void Executar(const IPeriodoPtr& Periodo, const QVariantList& Parametros);

    QVariant Estacao;

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    QString FFiltro;
};

// The sales by station: the group of the station, whose header continued on
// a new page reads " (cont.)", and the station pie below the totals.
class TqrCustomVendasPorEstacao : public TqrListagemVendas {
public:
    uRelPedidosPdv::TFiltrosVendasEstacao FiltrosEstacao;

protected:
    TqrCustomVendasPorEstacao(bool Paisagem);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Station header texts, the pie over the summary at Topo.
    QString NomeEstacao();
    void CriarGraficos(qreal Topo, bool Vendedores);
    // Lines of the day, of the station and of the report printed so far.
    int FPorDia = 0, FPorEstacao = 0, FTotal = 0;

private:
    QString FUltimaEstacao;
    TQRChart* FGraficoEstacoes{};
    TQRChart* FGraficoVendedores{};
    TIBQuery FResumo;
};

class TqrVendasPeriodoPorEstacaoAnalitico : public TqrCustomVendasPorEstacao {
public:
    TqrVendasPeriodoPorEstacaoAnalitico();
    int Ordem = 0;
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelPedidosPdv::TFiltrosVendasEstacao& Filtros,
                         int Ordem);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrVendasPeriodoPorEstacaoSintetico : public TqrCustomVendasPorEstacao {
public:
    TqrVendasPeriodoPorEstacaoSintetico();
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelPedidosPdv::TFiltrosVendasEstacao& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
