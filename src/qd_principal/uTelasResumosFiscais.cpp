#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <repResumosDocFiscais.h>

void RegistrarTelasResumosFiscais(TMainFormController& Hub) {
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOP"), &TqrResumoDocFiscPorCFOP::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOPUF"), &TqrResumoDocFiscPorCFOPUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorUF"), &TqrResumoDocFiscPorUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscaisPorTipo"), &TqrResumoDocFiscaisPorTipo::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPisCofinsPorCST"), &TqrResumoPisCofinsPorCST::Executar);
}
