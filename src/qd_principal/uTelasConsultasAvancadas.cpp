#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConAvanPedidosVenda.h>
#include <fmConAvanServicos.h>

void RegistrarTelasConsultasAvancadas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanPedidosVenda"),
                          [](TAction&) { TForm::Create<TfrmConAvanPedidosVenda>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanServicos"),
                          [](TAction&) { TForm::Create<TfrmConAvanServicos>()->Show(); });
}
