#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadFornecedores.h>
#include <fmConAvanPedidosCompra.h>
#include <fmDlgLancHistPed.h>

void RegistrarTelasConsultasCompras(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanPedidosCompra"),
                          [](TAction&) { TfrmConAvanPedidosCompra::Abrir(); });
    TfrmConAvanPedidosCompra::Servicos().AbrirFornecedor = [](int Codigo) { TfrmCadFornecedores::Exibir(Codigo); };
    TfrmConAvanPedidosCompra::Servicos().LancarHistorico = [](const QString& Tipo, int Numero) {
        TfrmDlgLancHistPed::Abrir(Tipo, Numero);
    };
}
