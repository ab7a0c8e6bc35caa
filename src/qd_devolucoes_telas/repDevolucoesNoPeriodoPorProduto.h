// Unit repDevolucoesNoPeriodoPorProduto: "RELATÓRIO DE DEVOLUÇÕES NO PERÍODO
// POR PRODUTO": the returned items of the period grouped by product, each
// product with its total and the report with the general total.
#pragma once

#include <Currency.h>
#include <repCustomListagemPeriodo.h>
#include <uRelatoriosDevolucoes.h>

class TqrDevolucoesNoPeriodoPorProduto : public TqrCustomListagemPeriodo {
public:
    TqrDevolucoesNoPeriodoPorProduto();

    void Definir(const uRelatoriosDevolucoes::TFiltrosPorProduto& Filtros);
    // Builds, previews on the report printer and frees.
    static void Executar(const uRelatoriosDevolucoes::TFiltrosPorProduto& Filtros);

    ::Currency TotalGeral() const { return FTotalGeral; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    uRelatoriosDevolucoes::TFiltrosPorProduto FFiltros;
    TQRLabel* qrlFiltros{};
    ::Currency FTotalProduto;
    ::Currency FTotalGeral;
};
