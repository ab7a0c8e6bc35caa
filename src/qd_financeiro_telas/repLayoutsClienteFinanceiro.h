// Unit repLayoutsClienteFinanceiro: the statements laid out for customer 4
// on the statement frame: the income statement and the cash-flow planning
// (the money received by means at the top, fixed lines in blocks, each
// block's sum and the running result; no shaded lines), the cash book and
// the invoicing (totals by means at the top, the launches by day with
// sub-totals and a total; odd lines shaded).
#pragma once

#include "repDemonstrativoFinanceiro.h"

#include <uLayoutsClienteFinanceiro.h>

// Fluxo: the cash-flow planning's texts ("ENTRADAS TOTAIS", a balance
// shown only where its footer names one); else the income statement's.
class TqrDemonstrativoLayout : public TqrDemonstrativoFinanceiro<TLinhaLayout> {
public:
    TqrDemonstrativoLayout(const TDemonstrativoLayout& Dados, bool Fluxo);

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    std::vector<TRodapeLayout> FRodapes;
    size_t FRodape = 0;
};

class TqrLivroCaixaLayout : public TqrDemonstrativoFinanceiro<TLinhaLivroCaixaLayout> {
public:
    explicit TqrLivroCaixaLayout(const TLivroCaixaLayout& Dados);

private:
    std::vector<std::pair<Currency, Currency>> FDias;  // entries and exits of each day, in order
    size_t FDia = 0;
};

class TqrFaturamentoLayout : public TqrDemonstrativoFinanceiro<TLinhaFaturamento> {
public:
    explicit TqrFaturamentoLayout(const TFaturamentoLayout& Dados);

private:
    std::vector<Currency> FDias;
    size_t FDia = 0;
};
