// Unit repComissoesServicosMercadoriasSintetico: commissions on the lines of
// service orders, goods and services apart, per receptionist, inspecting
// technician or mechanic of the line, with the chart of the first 20.
#pragma once

#include "repComissoesVendCorrServicosMercadoriasSeparado.h"

class TqrComissoesServicosMercadoriasSintetico : public TqrComissoesVendCorrServicosMercadoriasSeparado {
public:
    TqrComissoesServicosMercadoriasSintetico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
