#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmLanDevolucaoVenda.h>

void RegistrarTelasDevolucoesVenda(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanDevolucaoVenda"),
                          [](TAction&) {
                              auto* f = TForm::Create<TfrmLanDevolucaoVenda>();
                              f->AoEmitirComprovante = &TfrmDlgEscolheDestinoComprovanteCreditoDev::ImprimirComprovante;
                              f->Show();
                          });
}
