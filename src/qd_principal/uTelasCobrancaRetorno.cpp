#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgLeituraArqRetorno.h>

void RegistrarTelasCobrancaRetorno(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLeituraArqRetorno"),
                          [](TAction&) { TfrmDlgLeituraArqRetorno::Executar(); });
}
