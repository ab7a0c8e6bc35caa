// Unit fmDlgParamRelMovCaixaPDVsNoPeriodo: "Movimentação dos caixas no
// período por estação": a station, a period and whether the detail lines
// print. Ok runs the report and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class TfmePeriodo;

class TfrmDlgParamRelMovCaixaPDVsNoPeriodo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelMovCaixaPDVsNoPeriodo(QWidget* Owner = nullptr);
    static void Abrir();
    void btnOkClick();

    QComboBox* dlcbEstacao{};
    QCheckBox* chkExibirDetalhes{};
    TfmePeriodo* fmePeriodo1{};
};
