// Unit fmDlgLanDiasUteis: "Dias Úteis": the working days of each month of
// the current year, created with 0 the first time the year is opened.
// "Gravar" stores the months typed over in one transaction, refusing the
// save when one of them was changed by another station since it was read.
// Right of "DIAS_UTEIS".
#pragma once

#include <fmToolBarForm.h>

class QTableWidget;

class TfrmDlgLanDiasUteis : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgLanDiasUteis(QWidget* Owner = nullptr);
    void Carregar();
    void btnGravarClick();

    int Ano = 0;
    QTableWidget* grdMeses{};
};
