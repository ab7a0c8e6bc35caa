// The advanced product query: "Consulta de Produtos" of the main window. The
// older product query stays for the outdated-price alert.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConAvanProdutos.h>

void RegistrarTelasConsultaAvancadaProdutos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanProdutos"),
                          [](TAction&) { TForm::Create<TfrmConAvanProdutos>()->Show(); });
}
