// Promotional price tables.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadTabelaPrecos.h>

void RegistrarTelasPromocoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadTabelaPrecos"),
                          [](TAction&) { TForm::Create<TfrmCadTabelaPrecos>()->Show(); });
}
