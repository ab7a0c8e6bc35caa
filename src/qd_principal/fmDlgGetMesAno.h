// Unit fmDlgGetMesAno: asks for a month, a year and a start date (the
// generation of the month's fixed titles).
#pragma once

#include <SysUtils.h>
#include <fmDlgOkCancelHelp.h>

class QDateEdit;
class QSpinBox;

class TfrmDlgGetMesAno : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    // Starts on the month after today's, from its first day.
    explicit TfrmDlgGetMesAno(QWidget* Owner = nullptr);

    int Mes() const;
    int Ano() const;
    TDateTime DataInicial() const;

    QDateEdit* edtDataInicial{};
    QSpinBox* edtAno{};
    QSpinBox* edtMes{};
};
