// Unit fmDlgParamCalculoPrecos: the parameters of a price calculation over a
// price table: the base price, the percentage and increase, reduction or copy.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <System.h>

class QComboBox;
class QRadioButton;
class TNumEdit;

class TfrmDlgParamCalculoPrecos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamCalculoPrecos(QWidget* Owner = nullptr);

    // Modal; true on Ok. PrecoBase is the code by which the price-table
    // maintenance picks its base column; TipoReajuste 0 increase, 1
    // reduction, 2 copy (percentage 0).
    static bool ObterParametros(Byte& PrecoBase, double& Percentual, Byte& TipoReajuste);

    Byte PrecoBase() const;
    double Percentual() const;
    Byte TipoReajuste() const;

    QRadioButton* rbAumento{};
    QRadioButton* rbReducao{};
    QRadioButton* rbCopia{};
    QComboBox* cboPrecoBase{};
    TNumEdit* edtPercentual{};

protected:
    void rbTipoClick();
    void btnOkClick();
};
