#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadAdmCartoes.h>
#include <fmCadCartoesBandeiras.h>
#include <fmCadCartoesTaxas.h>
#include <fmCadFormasPgto.h>
#include <fmCadPOS.h>
#include <fmDlgConciliacaoBancaria.h>

void RegistrarTelasBancosCartoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadAdmCartoes"),
                          [](TAction&) { TForm::Create<TfrmCadAdmCartoes>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCartoesBandeiras"),
                          [](TAction&) { TForm::Create<TfrmCadCartoesBandeiras>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCartoesAntecipacao"),
                          [](TAction&) { TForm::Create<TfrmCadCartoesAntecipacao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCartoesParcelas"),
                          [](TAction&) { TForm::Create<TfrmCadCartoesParcelas>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadFormasPgto"),
                          [](TAction&) { TForm::Create<TfrmCadFormasPgto>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadPOS"), [](TAction&) { TForm::Create<TfrmCadPOS>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgConciliacaoBancaria"),
                          [](TAction&) { TfrmDlgConciliacaoBancaria::Abrir(); });
}
