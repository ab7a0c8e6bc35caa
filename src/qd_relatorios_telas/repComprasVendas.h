// Unit repComprasVendas: the listings over the statements of
// uRelComprasVendas, drawn on the table-driven listing base: "VENDAS POR
// FORNECEDOR" and "VENDAS POR FABRICANTE", "VENDAS POR CLIENTE (SINTÉTICO)"
// and "(ANALÍTICO)", "COMPARATIVO VENDAS x COMPRAS", "COMPRAS POR
// FORNECEDOR" and the customers who have not bought for N days.
#pragma once

#include "repListagemVendas.h"

#include <uRelComprasVendas.h>

// A listing whose group header marks a name already printed with " (cont.)",
// so a group that runs onto the next page says it continues.
class TqrListagemContinuada : public TqrListagemVendas {
public:
    using TqrListagemVendas::TqrListagemVendas;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Campo's text, with " (cont.)" when it equals the last one printed.
    QString NomeContinuado(const char* Campo);
    // Texto with " (cont.)" when it equals Ultimo, which it then becomes.
    static QString Continuado(const QString& Texto, QString& Ultimo);

private:
    QString FUltimoNome;
};

// Sales of the period per supplier (or manufacturer) and product.
class TqrVendasParticipante : public TqrListagemContinuada {
public:
    explicit TqrVendasParticipante(bool Fabricante);
    uRelComprasVendas::TFiltrosParticipante Participante;

protected:
    uRelVendas::TConsulta Consulta() const override;

private:
    bool FFabricante;
    QString TextoFiltros();
};

class TqrVendasPorFornecedor : public TqrVendasParticipante {
public:
    TqrVendasPorFornecedor() : TqrVendasParticipante(false) {}
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelComprasVendas::TFiltrosParticipante& Filtros);
};

class TqrVendasPorFabricante : public TqrVendasParticipante {
public:
    TqrVendasPorFabricante() : TqrVendasParticipante(true) {}
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelComprasVendas::TFiltrosParticipante& Filtros);
};

// One line per customer: count, smallest, largest, average and total.
class TqrVendasPorClienteSintetico : public TqrListagemVendas {
public:
    TqrVendasPorClienteSintetico();
    QVariant Cliente;
    static void Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// Every sale of each customer with its seller, order, payment form and terms.
class TqrVendasPorClienteAnalitico : public TqrListagemVendas {
public:
    TqrVendasPorClienteAnalitico();
    QVariant Cliente;
    static void Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// Month by month, sales and purchases and their ratio.
class TqrResumoComparativoVendasCompras : public TqrListagemVendas {
public:
    TqrResumoComparativoVendasCompras();
    QStringList EspeciesVenda, EspeciesCompra;
    static void Executar(TDateTime DataIni, TDateTime DataFin, const QStringList& EspeciesVenda,
                         const QStringList& EspeciesCompra);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    Currency FSomaTotalVendas, FSomaTotalCompras;
};

// Every purchased item of the period by supplier and product, its unit cost.
class TqrComprasPorFornecedor : public TqrListagemContinuada {
public:
    TqrComprasPorFornecedor();
    uRelComprasVendas::TFiltrosCompras Compras;
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelComprasVendas::TFiltrosCompras& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// The active customers whose last sale is N days old or older.
class TqrClienteNaoCompraNDias : public TqrListagemVendas {
public:
    TqrClienteNaoCompraNDias();
    TDateTime Hoje;
    uRelComprasVendas::TFiltrosClientesSemCompra Clientes;
    static void Executar(const uRelComprasVendas::TFiltrosClientesSemCompra& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
