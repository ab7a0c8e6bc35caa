#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConVendedores.h>
#include <fmLanNotasServicosTomados.h>

void RegistrarTelasServicosTomados(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanNotasServicosTomados"),
                          [](TAction&) { TForm::Create<TfrmLanNotasServicosTomados>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConVendedores"),
                          [](TAction&) { TForm::Create<TfrmConVendedores>()->Show(); });
}
