#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmLanDevolucaoVenda.h>

void RegistrarTelasDevolucoesVenda(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanDevolucaoVenda"),
                          [](TAction&) { TForm::Create<TfrmLanDevolucaoVenda>()->Show(); });
}
