// Unit repDevolucoesNoPeriodo: "DEVOLUÇÕES DE VENDA NO PERÍODO": the returns
// of the period by day, each with its items, the day's total and the general
// total (each return's value counted once).
#pragma once

#include <Currency.h>
#include <repCustomListagemPeriodo.h>
#include <uRelatoriosDevolucoes.h>

class TqrDevolucoesNoPeriodo : public TqrCustomListagemPeriodo {
public:
    TqrDevolucoesNoPeriodo();

    void Definir(const uRelatoriosDevolucoes::TFiltrosDevolucoes& Filtros);
    static void Executar(const uRelatoriosDevolucoes::TFiltrosDevolucoes& Filtros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    uRelatoriosDevolucoes::TFiltrosDevolucoes FFiltros;
    TQRLabel* qrlFiltros{};
    ::Currency FTotalDia;
    ::Currency FTotalGeral;
};
