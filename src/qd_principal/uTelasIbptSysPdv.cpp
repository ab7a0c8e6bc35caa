// The IBPT table import and the SysPDV export.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgImportadorIBPTax.h>
#include <fmDlgParamExportacaoSysPDV.h>

void RegistrarTelasIbptSysPdv(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgImportadorIBPTax"),
                          [](TAction&) { TfrmDlgImportadorIBPTax::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamExportacaoSysPDV"),
                          [](TAction&) { TfrmDlgParamExportacaoSysPDV::Exibir(); });
}
