// Unit fmDlgGetMesAno: asks for a month, a year and a start date (the
// generation of the month's fixed titles; the caller captions it).
#pragma once

#include "fmDlgOkCancelHelp.h"

#include <SysUtils.h>

class QDateEdit;
class QSpinBox;

class TfrmDlgGetMesAno : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    // Starts on the current month and year, from today. Up and Down step the
    // month and the year; a month outside 1 to 12 or a year below 1 cannot
    // be typed.
    explicit TfrmDlgGetMesAno(QWidget* Owner = nullptr);

    int Mes() const;
    int Ano() const;
    TDateTime DataInicial() const;

    QDateEdit* edtDataInicial{};
    QSpinBox* edtAno{};
    QSpinBox* edtMes{};
};
