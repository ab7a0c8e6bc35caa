#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadCotacao.h>

void RegistrarTelasCotacao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCotacao"), [](TAction&) { TForm::Create<TfrmCadCotacao>()->Show(); });
}
