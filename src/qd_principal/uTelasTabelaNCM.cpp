// The NCM table, its import and update, and the CEST file.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgImportadorNCM.h>
#include <fmManTabelaNCM.h>
#include <uAtualizarTabelaNCM.h>

void RegistrarTelasTabelaNCM(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmManTabelaNCM"),
                          [](TAction&) { TForm::Create<TfrmManTabelaNCM>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgImportadorNCM"), [](TAction&) { TfrmDlgImportadorNCM::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("actAtualizarTabelaNCM"), [](TAction&) { AtualizarTabelaNCM(); });
}
