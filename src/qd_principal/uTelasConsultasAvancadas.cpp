#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConAvanPedidosVenda.h>

void RegistrarTelasConsultasAvancadas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanPedidosVenda"),
                          [](TAction&) { TForm::Create<TfrmConAvanPedidosVenda>()->Show(); });
}
