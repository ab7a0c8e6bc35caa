// Unit repResumosFinanceiros: the statements on the statement frame read
// from the ledger's accounts and postings: the result-centre listing, the
// daily financial summary, the cash book, the expense and revenue summaries
// and the revenue x expense and break-even charts.
#pragma once

#include "repDemonstrativoFinanceiro.h"

#include <uRelPlanoContas.h>
#include <uResumosFinanceiros.h>

struct TChartDescription;
class TQRChart;

// The chart of accounts, indented; the balance and its heading only with
// VisualizarSaldo.
class TqrPlanoContas : public TqrDemonstrativoFinanceiro<TLinhaPlanoContas> {
public:
    explicit TqrPlanoContas(bool VisualizarSaldo);
};

// A header per change of day (the rows come by account), each with its
// headings; the day's totals under "Totais:", red below zero.
class TqrResumoFinanceiroDiario : public TqrDemonstrativoFinanceiro<TLinhaResumoDiario> {
public:
    TqrResumoFinanceiroDiario();

private:
    size_t FInicioGrupo = 0;
};

// Landscape: "Saldo Anterior:", every posting with the counterpart, the
// entry or exit and the running balance (red below zero); the totals.
class TqrLivroCaixa : public TqrDemonstrativoFinanceiro<TLinhaLivroCaixa> {
public:
    TqrLivroCaixa();

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    TQRExpr* qreSaldo{};
};

// Every posting below the expense or revenue root with its signed value
// (red below zero) and the total.
class TqrResumoContasRaiz : public TqrDemonstrativoFinanceiro<TLancamentoConta> {
public:
    TqrResumoContasRaiz();

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    TQRExpr* qreValor{};
};

// Landscape: the bars "Receitas" (green) and "Despesas" (red) per month,
// the legend at the bottom; each month's two figures in the rows below.
class TqrGraficoReceitasDespesas : public TqrDemonstrativoFinanceiro<TMesReceitaDespesa> {
public:
    TqrGraficoReceitasDespesas();
    void DefinirMeses(std::vector<TMesReceitaDespesa> Meses);
    const TChartDescription& Grafico() const;

private:
    TQRChart* qrcGrafico{};
};

// The three lines "Despesa Fixa" (red), "Faturamento" (green) and "Ponto de
// Equilibrio" (blue) with square marks over the thirty days.
class TqrGraficoPontoEquilibrio : public TqrDemonstrativoFinanceiro<TDiaPontoEquilibrio> {
public:
    TqrGraficoPontoEquilibrio();
    void DefinirDias(std::vector<TDiaPontoEquilibrio> Dias);
    const TChartDescription& Grafico() const;

private:
    TQRChart* qrcGrafico{};
};
