#include "repComissoesServicosMercadoriasSintetico.h"

TqrComissoesServicosMercadoriasSintetico::TqrComissoesServicosMercadoriasSintetico()
    : TqrComissoesVendCorrServicosMercadoriasSeparado(cspOrdensServico) {}

void TqrComissoesServicosMercadoriasSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissoesVendCorrServicosMercadoriasSeparado::Executar(cspOrdensServico, std::move(Periodo), Parametros);
}
