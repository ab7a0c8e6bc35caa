// Unit repCustomResumoCompras: the base of the purchase summaries. The
// descendant gives two statements over :dt_ini and :dt_fin: the total and the
// rows (codigo, descricao, quant, valor), biggest first. Each row prints with
// its share of the total; the first ten rows and one "Outros" bar for the
// rest are charted under the list.
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

#include <Currency.h>

class TQRChart;

class TqrCustomResumoCompras : public TqrGenHeader {
public:
    TqrCustomResumoCompras(const QString& SqlTotal, const QString& SqlLinhas);

    void SetPeriodo(const QVariant& DataIni, const QVariant& DataFin);
    ::Currency Total() const { return FTotal; }
    // ",0.0" per cent of the total, "#ERRO#" when the total is zero.
    QString Percentual(::Currency Valor) const;
    // What the chart shows: up to ten rows, then "Outros" with the rest.
    const TChartDescription& Grafico() const;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    virtual void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) = 0;

    TztIBQuery qryTotal;

private:
    void Montar();
    void Graficar();
    QVariant FDataIni, FDataFin;
    ::Currency FTotal;
    TQRChart* qrcGrafico{};
};
