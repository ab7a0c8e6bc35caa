// Unit fmDlgParamArredondamento: how many decimals the price-table
// maintenance rounds its prices to (0 to 2).
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QSpinBox;

class TfrmDlgParamArredondamento : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamArredondamento(QWidget* Owner = nullptr);

    // Modal; true on Ok with the decimals chosen.
    static bool Executar(int& QtdeCasasDecimais);

    // The up-down box keeps the value within 0..2, so no other can leave it.
    QSpinBox* edtQtdeCasasDecimais{};
};
