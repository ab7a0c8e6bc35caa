// Unit fmDlgGetPeriodo: the plain period dialog of the price tools.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <DateUtils.h>

class TfmePeriodo;

class TfrmDlgGetPeriodo : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgGetPeriodo(QWidget* Owner = nullptr);

    // Modal; true on Ok with the frame's two dates. Ok with an empty date
    // says so and keeps the dialog open, so a caller never gets a blank date.
    static bool Obter(TDateTime& DataIni, TDateTime& DataFin);

    TfmePeriodo* fmePeriodo{};

protected:
    void btnOkClick();
};
