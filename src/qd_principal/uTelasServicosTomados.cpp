#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConAvanNotasServicos.h>
#include <fmConVendedores.h>
#include <fmLanNotasServicosTomados.h>

void RegistrarTelasServicosTomados(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanNotasServicosTomados"),
                          [](TAction&) { TForm::Create<TfrmLanNotasServicosTomados>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanNotasServPrestado"),
                          [](TAction&) { TForm::Create<TfrmConAvanNotasServPrestado>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanNotasServTomado"),
                          [](TAction&) { TForm::Create<TfrmConAvanNotasServTomado>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConVendedores"),
                          [](TAction&) { TForm::Create<TfrmConVendedores>()->Show(); });
}
