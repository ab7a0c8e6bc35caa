#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadCotacao.h>
#include <fmDlgParamRelListagemPedidosCompra.h>
#include <repResumoComprasPorSubClasse.h>

void RegistrarTelasCotacao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCotacao"), [](TAction&) { TForm::Create<TfrmCadCotacao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelListagemPedidosCompra"),
                          [](TAction&) { TfrmDlgParamRelListagemPedidosCompra::Exibir(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoComprasPorSubClasse"), &TqrResumoComprasPorSubClasse::Imprimir);
}
