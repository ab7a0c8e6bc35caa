// Unit fmDlgParamRelComissoesServicosMercadoriasSintetico: the commission report on
// the lines of service orders, per receptionist, inspecting technician or
// mechanic of the line.
#pragma once

#include "fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado.h"

class TfrmDlgParamRelComissoesServicosMercadoriasSintetico : public TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissoesServicosMercadoriasSintetico(QWidget* Owner = nullptr);
    static void Exibir();
};
