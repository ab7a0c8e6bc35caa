// The migration from an older installation's database.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamMigracaoDB.h>

void RegistrarTelasMigracao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamMigracaoDB"), [](TAction&) { TfrmDlgParamMigracaoDB::Abrir(); });
}
