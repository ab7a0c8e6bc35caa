#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgMarcacaoPrecoNF.h>

void RegistrarTelasMarcacaoPrecos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMarcacaoPrecoNF"), [](TAction&) { TfrmDlgMarcacaoPrecoNF::Exibir(); });
}
