#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCanNotasFiscais.h>
#include <fmDlgInutilizacao.h>

void RegistrarTelasFiscalCancelamento(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCanNotasFiscais"),
                          [](TAction&) { TForm::Create<TfrmCanNotasFiscais>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgInutilizacao"), [](TAction&) { TfrmDlgInutilizacao::Executar(); });
}
