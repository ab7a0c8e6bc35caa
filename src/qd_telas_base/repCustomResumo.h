// Unit repCustomResumo: the base of the summaries of a period. The
// descendant gives two statements over :dt_ini and :dt_fin: the grand total
// and the rows (codigo, descricao, quant, valor), largest first. Each row
// prints with its number and its share of the total; the first ten rows, a
// bar "Outros" for the rest and the running total form a Pareto chart. A
// period without rows prints its header, zero totals and "Nenhum registro"
// where the chart would be.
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
    // The row's share of the grand total, ",0.0"; the zero-total mark ("#ERRO"
    // unless set) when the total is zero, whatever the row holds, and no
    // division is made.
    QString Percentual(::Currency Valor) const;
    const TChartDescription& Grafico() const;
    // The rows of the last preparation: how many, and their sums.
    int Linhas() const { return FLinhas; }
    double SomaQuant() const { return FSomaQuant; }
    ::Currency SomaValor() const { return FSomaValor; }
    // The second note under the chart.
    void SetNotaGrafico(const QString& Texto);
    // What a share prints when the total is zero; the families differ.
    void SetMarcaTotalZero(const QString& Texto) { FMarcaTotalZero = Texto; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Binds what the descendant's statements use besides :dt_ini and :dt_fin;
    // runs for the total and for the rows.
    virtual void AtribuirParametros(TParams& Params);

    // Moves the chart and its notes down by Altura, making room for more
    // summary lines; returns where the room starts.
    qreal AbrirLinhaResumo(qreal Altura);

    TQRBand* qrbColumnHeader{};
    TQRLabel* qrlCodigo{};
    TQRLabel* qrlDescricao{};
    TQRBand* qrbDetail{};
    TQRDBText* qdbtDescricao{};
    TQRBand* qrbSummary{};
    TQRLabel* qrlNota{};
    TQRLabel* qrlNota2{};

private:
    void CriarComponentes();
    void Graficar();

    TIBQuery qryTotal;
    QString FMarcaTotalZero = QStringLiteral("#ERRO");
    QVariant FDataIni, FDataFin;
    ::Currency FTotal;
    int FLinhas = 0;
    double FSomaQuant = 0;
    ::Currency FSomaValor;
    TQRChart* qrcGrafico{};
    TQRLabel* qrlNenhumRegistro{};
};

// Adds the filters line under the header: "Filtros: " and the seller and
// broker of the run joined by ",", empty when the run names neither, and the
// note that the data are partial when it names one.
class TqrCustomResumoVendas : public TqrCustomResumo {
public:
    TqrCustomResumoVendas();

    // Codes as typed, or Null for no filter.
    QVariant Vendedor() const { return FVendedor; }
    QVariant Corretor() const { return FCorretor; }
    void SetVendedor(const QVariant& Codigo) { FVendedor = Codigo; }
    void SetCorretor(const QVariant& Codigo) { FCorretor = Codigo; }
    // One item per active filter; descendants with more filters add theirs
    // after the inherited ones. A code the seller registry lacks adds nothing.
    virtual QStringList DescreverFiltros() const;
    // The items joined by "," without quotes.
    QString TextoFiltros() const { return DescreverFiltros().join(u','); }

protected:
    TQRLabel* qrlFiltros{};
    TQRLabel* qrlDadosParciais{};

private:
    QVariant FVendedor, FCorretor;
};
