// Unit repResumoPedidoPorCorretorAnual: "Resumo de Pedidos por Corretor -
// Anual": landscape, one line per broker with the order value of each month
// of the year, the year's total and its position, the column totals, and
// the chart of the ten largest brokers and the others together. The
// statement and the texts are the rules library's
// (uResumoPedidosCorretorAnual).
#pragma once

#include <repGenHeader.h>
#include <uResumoPedidosCorretorAnual.h>

#include <array>

struct TChartDescription;
class TQRChart;

class TqrResumoPedidoPorCorretorAnual : public TqrGenHeader {
public:
    TqrResumoPedidoPorCorretorAnual();

    void DefinirParametros(const QVariant& Parametros);
    // Opens the brokers, then sums the columns and fills the chart.
    void AbrirDados() override;
    const TChartDescription& Grafico() const;
    QString TextoFiltros() const { return FTextoFiltros; }

    // The dialog's executor: [type, statuses, invoicing, year, broker].
    static void Executar(const QVariant& Parametros);

private:
    void CriarComponentes();
    void MontarGrafico();
    uResumoPedidosCorretorAnual::TFiltros FFiltros;
    QString FTextoFiltros;
    std::array<Currency, 12> FTotaisMes{};
    Currency FTotalGeral;
    QList<uResumoPedidosCorretorAnual::TLinhaCorretor> FLinhas;
    TQRChart* chtTop10{};
};
