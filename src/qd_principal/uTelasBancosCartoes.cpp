#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadCartoesBandeiras.h>
#include <fmCadPOS.h>
#include <fmDlgConciliacaoBancaria.h>

void RegistrarTelasBancosCartoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCartoesBandeiras"),
                          [](TAction&) { TForm::Create<TfrmCadCartoesBandeiras>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadPOS"), [](TAction&) { TForm::Create<TfrmCadPOS>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgConciliacaoBancaria"),
                          [](TAction&) { TfrmDlgConciliacaoBancaria::Abrir(); });
}
