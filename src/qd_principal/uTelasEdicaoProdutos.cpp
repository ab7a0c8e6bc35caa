// Bulk product editing.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmManProdutos.h>

void RegistrarTelasEdicaoProdutos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmManProdutos"),
                          [](TAction&) { TForm::Create<TfrmManProdutos>()->Show(); });
}
