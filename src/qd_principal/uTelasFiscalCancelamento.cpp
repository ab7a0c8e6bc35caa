#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCanNotasFiscais.h>
#include <fmDlgCancNFe.h>
#include <fmDlgInutilizacao.h>
#include <uFerramentasConNotas.h>

void RegistrarTelasFiscalCancelamento(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCanNotasFiscais"),
                          [](TAction&) { TForm::Create<TfrmCanNotasFiscais>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgInutilizacao"), [](TAction&) { TfrmDlgInutilizacao::Executar(); });
    TFerramentasConNotas::CancelarNFe = &TfrmDlgCancNFe::Executar;
}
