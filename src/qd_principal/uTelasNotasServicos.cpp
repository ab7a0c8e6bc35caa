#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmLanNotasServicosPrestados.h>

// The service invoices the company provided to its customers.
void RegistrarTelasNotasServicos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanNotasServicosPrestados"),
                          [](TAction&) { TForm::Create<TfrmLanNotasServicosPrestados>()->Show(); });
}
