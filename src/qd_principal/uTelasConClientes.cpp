#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConAvanClientes.h>

void RegistrarTelasConClientes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanClientes"),
                          [](TAction&) { TForm::Create<TfrmConAvanClientes>()->Show(); });
}
