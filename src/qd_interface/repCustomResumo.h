// Unit repCustomResumo: the base of the summaries of a period. The
// descendant gives two statements over :dt_ini and :dt_fin: the grand total
// and the rows (codigo, descricao, quant, valor), largest first. Each row
// prints with its number and its share of the total; the first ten rows, a
// bar "Outros" for the rest and the running total form a Pareto chart.
#pragma once

#include "repGenHeader.h"

#include <uAppCoreValores.h>

#include <Currency.h>

class TQRChart;

class TqrCustomResumo : public TqrGenHeader {
public:
    TqrCustomResumo();

    virtual QString ObterSQLTotal() const = 0;
    virtual QString ObterSQLDados() const = 0;
    // Copies the period into the report's dates, shows it and frees nothing.
    virtual void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) = 0;

    QVariant DataIni() const { return FDataIni; }
    QVariant DataFin() const { return FDataFin; }
    void SetDataIni(const QVariant& Valor) { FDataIni = Valor; }
    void SetDataFin(const QVariant& Valor) { FDataFin = Valor; }
    ::Currency Total() const { return FTotal; }
    // The row's share of the grand total, ",0.0"; a total of zero shares nothing.
    QString Percentual(::Currency Valor) const;
    const TChartDescription& Grafico() const;
    // The second note under the chart.
    void SetNotaGrafico(const QString& Texto);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbDetail{};
    TQRDBText* qdbtDescricao{};
    TQRBand* qrbSummary{};
    TQRLabel* qrlNota2{};

private:
    void CriarComponentes();
    void Graficar();

    TIBQuery qryTotal;
    QVariant FDataIni, FDataFin;
    ::Currency FTotal;
    TQRChart* qrcGrafico{};
};

// Adds the filters line under the header: "Filtros: " and the seller and
// broker of the run, empty when the run names neither.
class TqrCustomResumoVendas : public TqrCustomResumo {
public:
    TqrCustomResumoVendas();

    void SetVendedor(const QString& Codigo, const QString& Nome);
    void SetCorretor(const QString& Codigo, const QString& Nome);
    QStringList DescreverFiltros() const;

protected:
    TQRLabel* qrlFiltros{};

private:
    QString FVendedor, FCorretor;
};
