// Unit fmDlgParamRelVendasPorFormaPgto: "Vendas por Forma de Pagamento":
// the period, optionally one station (Delete clears it), analytic or
// synthetic, and for the analytic report the order of the lines. Ok runs
// the report and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QGroupBox;
class QRadioButton;
class TfmePeriodo;

class TfrmDlgParamRelVendasPorFormaPgto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPorFormaPgto(QWidget* Owner = nullptr);

    static void Abrir();
    // Runs the report chosen; the dialogs of the same controls run their own.
    virtual void btnOkClick();
    // The order chosen: 0 document, 1 order, 2 payment form, 3 value.
    int Ordem() const;

    TfmePeriodo* fmePeriodo1{};
    QComboBox* dlcbEstacao{};
    QRadioButton* radAnalitico{};
    QRadioButton* radSintetico{};
    QGroupBox* rgpOrdem{};
    QRadioButton* radOrdem[4]{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
};
