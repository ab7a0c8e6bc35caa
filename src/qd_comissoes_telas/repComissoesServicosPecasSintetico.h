// Unit repComissoesServicosPecasSintetico: commissions on the lines of
// service orders, goods and services apart, per receptionist, inspecting
// technician or mechanic of the line, with the chart of the first 20.
#pragma once

#include "repComissoesVendCorrServicosPecasSeparado.h"

class TqrComissoesServicosPecasSintetico : public TqrComissoesVendCorrServicosPecasSeparado {
public:
    TqrComissoesServicosPecasSintetico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
