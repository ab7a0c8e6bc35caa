// Unit repEvolucaoReceitaLiqVendas: the company's net sales revenue against
// the sellers' goals, month by month over up to ten years, in thousands of
// reais: a line per year with its total and the running total, and two
// charts, the monthly revenue and the running revenue against the running
// goal.
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

struct TChartDescription;
class TQRChart;

class TqrEvolucaoReceitaLiqVendas : public TqrGenHeader {
public:
    TqrEvolucaoReceitaLiqVendas();

    // Dates of the period (whole days are taken) and the seller (Null: all).
    void DefinirParametros(const IPeriodo& Periodo, const QVariant& Vendedor);
    // Opens the years and fills both charts from them.
    void AbrirDados() override;

    const TChartDescription& GraficoReceita() const;
    const TChartDescription& GraficoEvolucao() const;

    // The period dialog's executor: Parametros[0] is the seller code (Null: all).
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

private:
    void CriarComponentes();
    void MontarSQL();
    void PreencherGraficos();
    QVariant FDataIni, FDataFin, FVendedor;
    // Per year printed, the revenue of every year up to it (the "Acumulado" column).
    QMap<int, Currency> FAcumulado;
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};
    TQRChart* chtReceita{};
    TQRChart* chtEvolucao{};
};
