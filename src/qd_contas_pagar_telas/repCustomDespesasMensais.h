// Unit repCustomDespesasMensais: what the yearly expense reports share: the
// landscape grid of twelve months with the rows "Despesas" (or "Meta"),
// "Trimestre" (quarter sums under March, June, September and December) and
// "Total" (the year under December), the filters line, the chart in the
// summary, and the pieces of their statements.
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

class TQRChart;
struct TChartDescription;
struct TChartSeries;

class TqrCustomDespesasMensais : public TqrGenHeader {
public:
    // The first column is headed Titulo and prints the field Campo; the
    // "Trimestre" rows turn silver when Sombrear.
    TqrCustomDespesasMensais(const QString& Titulo, const QString& Campo, bool Sombrear,
                             const TChartDescription& Grafico);

    const TChartDescription& Grafico() const;

    // The kinds of row of the statements and where their amounts come from.
    enum TLinha { lnMeses, lnTrimestres, lnTotal };
    enum TOrigem { orDespesas, orMetas };
    // One SELECT of the union: Cabeca (the columns before the months, from
    // "select"), the twelve amounts m_01 to m_12 of the kind, then Resto
    // (from, where, group by).
    static QString SelectMensal(const QString& Cabeca, TLinha Linha, TOrigem Origem, const QString& Resto);
    // The three rows of one origin, ordens Ordem to Ordem + 2, each ended by Resto.
    static QString TresLinhas(int Ordem, int Tipo, const QString& Descricao, const QString& Extra, TOrigem Origem,
                              const QString& Resto);
    // Element Indice of a Variant array; Null when missing.
    static QVariant Parametro(const QVariant& Parametros, int Indice);
    // "Jan", "Fev", … from the locale's short month names.
    static QString AbreviacaoMes(int Mes);
    // The month's long name in proper case ("Março").
    static QString NomeMes(int Mes);
    // Raises "Erro: O ano não foi informado" for a Null year.
    static int AnoInformado(const QVariant& Parametros);
    // The modal preview, then the pending messages.
    static void Mostrar(TQuickRep& Relatorio);

protected:
    // Twelve points of the current row's months, summed from January when Acumulado.
    void AdicionarMeses(TChartSeries& Serie, bool Acumulado, bool Rotulos);
    TChartDescription& GraficoEditavel();

    TQRLabel* qrlFiltros{};
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};

private:
    void CriarComponentes(const QString& Titulo, const QString& Campo, bool Sombrear, const TChartDescription& Grafico);
    QString TipoLinha() const;
    TQRChart* qrcGrafico{};
};
