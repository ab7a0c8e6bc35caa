// Unit fmDlgReajustePrecos: the parameters of a price readjustment; the
// caller readjusts its prices with ReajustarPreco.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <Currency.h>

class QCheckBox;
class QLabel;
class QSpinBox;
class TNumEdit;

// Preco raised (or lowered, for a negative percentage) by Percentual percent;
// with Arredondar cut to Decimais places, halves away from zero (9,99 + 10 %
// at 2 places is 10,99), otherwise kept to Currency's four places.
Currency ReajustarPreco(Currency Preco, double Percentual, bool Arredondar, int Decimais);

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
