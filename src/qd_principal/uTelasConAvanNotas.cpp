#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConAvanNotas.h>

void RegistrarTelasConAvanNotas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanNotasEnt"), [](TAction&) { TForm::Create<TfrmConAvanNotasEnt>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanNotasSai"), [](TAction&) { TForm::Create<TfrmConAvanNotasSai>()->Show(); });
}
