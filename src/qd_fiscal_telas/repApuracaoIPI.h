// Unit repApuracaoIPI: the IPI register of a period, laid out as the ICMS
// one (repApuracaoICMS) with the IPI's fiscal columns.
#pragma once

#include "repApuracaoICMS.h"

class TqrApuracaoIPI : public TqrCustomApuracao {
public:
    TqrApuracaoIPI();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
