// Unit fmDlgParamRelComissoesServicosPecasSintetico: the commission report on
// the lines of service orders, per receptionist, inspecting technician or
// mechanic of the line.
#pragma once

#include "fmDlgParamRelComissoesVendCorrServicosPecasSeparado.h"

class TfrmDlgParamRelComissoesServicosPecasSintetico : public TfrmDlgParamRelComissoesVendCorrServicosPecasSeparado {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissoesServicosPecasSintetico(QWidget* Owner = nullptr);
    static void Exibir();
};
