// The product image editor and sending products to the WMS server.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgProductImageEditor.h>

void RegistrarTelasImagensWmsProdutos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgProductImageEditor"),
                          [](TAction&) { TfrmDlgProductImageEditor::Abrir(); });
}
