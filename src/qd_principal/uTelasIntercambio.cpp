// The exchanges with outside systems: the export to the Fortes AC Fiscal package.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgExportadorACFiscal.h>

void RegistrarTelasIntercambio(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExportadorACFiscal"),
                          [](TAction&) { TfrmDlgExportadorACFiscal::Exibir(); });
}
