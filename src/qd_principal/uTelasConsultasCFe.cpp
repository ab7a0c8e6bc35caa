#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConAvanCheques.h>
#include <fmConAvanCuponsFiscaisEletronicos.h>

void RegistrarTelasConsultasCFe(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanCuponsFiscaisEletronicos"),
                          [](TAction&) { TForm::Create<TfrmConAvanCuponsFiscaisEletronicos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanCheques"),
                          [](TAction&) { TForm::Create<TfrmConAvanCheques>()->Show(); });
}
