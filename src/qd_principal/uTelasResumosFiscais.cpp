#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelDocFiscPorCSTCFOP.h>
#include <repResumosDocFiscais.h>

void RegistrarTelasResumosFiscais(TMainFormController& Hub) {
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOP"), &TqrResumoDocFiscPorCFOP::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorCFOPUF"), &TqrResumoDocFiscPorCFOPUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscPorUF"), &TqrResumoDocFiscPorUF::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoDocFiscaisPorTipo"), &TqrResumoDocFiscaisPorTipo::Imprimir);
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDocFiscPorCSTCFOP"), [](const QVariant& Tipo) {
        return TForm::Create<TfrmDlgParamRelDocFiscPorCSTCFOP>(nullptr, Tipo);
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrDocFiscPorCSTCFOP"), &TqrDocFiscPorCSTCFOP::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPisCofinsPorCST"), &TqrResumoPisCofinsPorCST::Executar);
}
