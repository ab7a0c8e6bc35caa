// Unit repFaturasPagar: the printed supplier invoice, "FATURA A PAGAR", on
// the receivables' invoice layout: the supplier in the drawee's place, the
// notes and the payables it groups; the receivables' credit, down payment,
// balance and seller stay blank. Only invoices of kind "P" are printed.
#pragma once

#include <repFaturas.h>

class TqrFaturasPagar : public TqrFaturas {
public:
    TqrFaturasPagar();

protected:
    void PreencherDetalhe() override;
    void PreencherListas() override;
};
