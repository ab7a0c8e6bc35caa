// Unit fmDlgParamRelMovimentoEcf: "Movimento por ECF": the period, the form
// (analytic or synthetic) and optionally one fiscal printer; Ctrl+Del on the
// printer list clears it. Ok runs the movement listing and the dialog stays
// open for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QAction;
class QComboBox;
class QLabel;

class TfrmDlgParamRelMovimentoEcf : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelMovimentoEcf(QWidget* Owner = nullptr);
    static void Abrir();

    QComboBox* cboTipo{};
    QComboBox* dlcbEcf{};  // the printers, each with its id as data
    QAction* actLimparEcf{};
    QLabel* lblLimparEcf{};

    void ObterParametros(QVariant& Parametros) override;
    using TfrmDlgParamRelPeriodo::fmePeriodo1;

protected:
    void FormCreate() override;
};
