#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNFeEntImportacao.h>

// The inbound NF-e of goods bought abroad.
void RegistrarTelasEmissaoImportacao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiNFeEntImportacao"),
                          [](TAction&) { TForm::Create<TfrmEmiNFeEntImportacao>()->Show(); });
}
