#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmLanDevolucaoVenda.h>

void RegistrarTelasDevolucoesVenda(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanDevolucaoVenda"),
                          [](TAction&) {
                              auto* f = TForm::Create<TfrmLanDevolucaoVenda>();
                              // The voucher prints as the screen's "Configurações" page says.
                              f->AoEmitirComprovante = [f](int Id) {
                                  TfrmDlgEscolheDestinoComprovanteCreditoDev::ImprimirComprovante(
                                      Id, f->ImprimirSaldo(), f->MascararCpfCnpj());
                              };
                              f->Show();
                          });
}
