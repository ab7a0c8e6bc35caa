// Price-table maintenance and its rounding dialog.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmManTabelasPreco.h>

void RegistrarTelasTabelasPreco(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmManTabelasPreco"),
                          [](TAction&) { TForm::Create<TfrmManTabelasPreco>()->Show(); });
}
