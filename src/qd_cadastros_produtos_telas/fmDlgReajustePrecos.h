// Unit fmDlgReajustePrecos: the parameters of a price readjustment; the
// caller readjusts its prices with ReajustarPreco.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uConsultaProdutos.h>

class QCheckBox;
class QLabel;
class QSpinBox;
class TNumEdit;

class TfrmDlgReajustePrecos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgReajustePrecos(QWidget* Owner = nullptr);

    // Modal; true on Ok with the three values (Decimais also when Arredondar
    // is off).
    static bool Obter(double& Percentual, bool& Arredondar, int& Decimais);

    TNumEdit* edtPercentual{};
    QCheckBox* chkArredondar{};
    QSpinBox* edtDecimais{};

protected:
    void chkArredondarClick();

private:
    QLabel* lblDecimais{};
};
