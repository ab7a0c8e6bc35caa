#include "repComissoesServicosPecasSintetico.h"

TqrComissoesServicosPecasSintetico::TqrComissoesServicosPecasSintetico()
    : TqrComissoesVendCorrServicosPecasSeparado(cspOrdensServico) {}

void TqrComissoesServicosPecasSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissoesVendCorrServicosPecasSeparado::Executar(cspOrdensServico, std::move(Periodo), Parametros);
}
