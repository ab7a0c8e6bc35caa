// The product image editor and sending products to the WMS server.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgProductImageEditor.h>
#include <fmManProdutos.h>
#include <uEnvioProdutosWmsTela.h>

void RegistrarTelasImagensWmsProdutos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgProductImageEditor"),
                          [](TAction&) { TfrmDlgProductImageEditor::Abrir(); });
    // The bulk editing's last pop-up item sends what it lists.
    TfrmManProdutos::OnEnviarParaServidorWms = &EnviarProdutosParaServidorWms;
}
