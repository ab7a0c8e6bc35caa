#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmLanNFeEntCompra.h>

void RegistrarTelasLancamentoEntrada(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanNFeEntCompra"),
                          [](TAction&) { TForm::Create<TfrmLanNFeEntCompra>()->Show(); });
}
