#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNFeSaiVendaSemPedido.h>

void RegistrarTelasEmissaoSaidaSemPedido(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiNFeSaiVendaSemPedido"),
                          [](TAction&) { TForm::Create<TfrmEmiNFeSaiVendaSemPedido>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmEmiNF1SaiVENDASemPedido"),
                          [](TAction&) { TForm::Create<TfrmEmiNF1SaiVENDASemPedido>()->Show(); });
}
