#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgConContrib.h>
#include <fmDlgConStatusNFe.h>
#include <fmDlgReimprimirNF1.h>
#include <uFerramentasConNotas.h>

void RegistrarTelasConsultasSefaz(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgConStatusNFe"), [](TAction&) { TfrmDlgConStatusNFe::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgConContrib"),
                          [](TAction&) { TForm::Create<TfrmDlgConContrib>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgReimprimirNF1"), [](TAction&) { TfrmDlgReimprimirNF1::Executar(); });
    TFerramentasConNotas::ConsultarStatus = &TfrmDlgConStatusNFe::Exibir;
}
