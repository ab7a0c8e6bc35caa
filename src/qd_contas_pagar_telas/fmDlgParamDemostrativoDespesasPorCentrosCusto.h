// Unit fmDlgParamDemostrativoDespesasPorCentrosCusto: the kind (monthly,
// quarterly, yearly), the year and the month or quarter of the cost-centre
// expense statement; Ok runs it and the dialog stays open.
#pragma once

#include "fmDlgParamRelDespesasAnualXMetas.h"

class QComboBox;
class QLabel;

class TfrmDlgParamDemostrativoDespesasPorCentrosCusto : public TfrmCustomDlgParamAnoDespesas {
    Q_OBJECT
public:
    explicit TfrmDlgParamDemostrativoDespesasPorCentrosCusto(QWidget* Owner = nullptr);
    static void Abrir();

    QComboBox* cboTipo{};
    QComboBox* cboMes{};
    QComboBox* cboTrimestre{};
    QLabel* lblMes{};
    QLabel* lblTrimestre{};

protected:
    void btnOkClick() override;
    void cboTipoChange();
};
