// Unit fmDlgParamRelVendasNoPeriodoPorFP: "Vendas no Período por Formas de
// Pagamento", the sales by payment form chosen as in the dialog of the same
// controls, with Delete clearing the station wherever the focus is; and its
// descendant "Status dos PDV's por forma de pagamento no periodo", which
// runs the cash movements of the points of sale (no kind to choose; the
// order, still shown, does not apply).
#pragma once

#include "fmDlgParamRelVendasPorFormaPgto.h"

class TfrmDlgParamRelVendasNoPeriodoPorFP : public TfrmDlgParamRelVendasPorFormaPgto {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasNoPeriodoPorFP(QWidget* Owner = nullptr);
    static void Abrir();
    void btnOkClick() override;

protected:
    virtual void Executar();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};

class TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao : public TfrmDlgParamRelVendasNoPeriodoPorFP {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao(QWidget* Owner = nullptr);
    static void Abrir();

protected:
    void Executar() override;
};
