#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmEmpresas.h>
#include <fmDlgEmissaoRecibos.h>
#include <fmDlgGetNumPedido.h>
#include <fmDlgInfoPedidoOS.h>

namespace uTelasPedidos_impl {

// The order-number prompt of the hub's order actions: it stays open after
// each confirmation, as the old prompt did.
void PedirNumeroPedido(int Tipos, const QString& Caption, TMainFormController::TConfirmarPedido AoConfirmar) {
    TFormPtr<TfrmDlgGetNumPedido> f(TForm::Create<TfrmDlgGetNumPedido>(nullptr, quint8(Tipos)));
    f->SetCaption(Caption);
    f->SetOnConfirmar([AoConfirmar](TfrmDlgGetNumPedido& d) { AoConfirmar(d.GetNumero(), d.GetTipoPedido()); });
    f->ShowModal();
}

// "Impressão de Recibos" starts a blank receipt with the company's own CNPJ.
void AbrirRecibo() {
    TfrmDlgEmissaoRecibos::Emitir(EmpresaAtual ? EmpresaAtual->GetCGC() : QString(), QVariant(), QString(), Date(), 0,
                                  QString(), true);
}

}  // namespace uTelasPedidos_impl

using namespace uTelasPedidos_impl;

void RegistrarTelasPedidos(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(Hub, {
                                {"TfrmDlgEmissaoRecibos", &AbrirRecibo},
                            });
    Hub.DlgGetNumPedido = &PedirNumeroPedido;
    Hub.DlgInfoPedidoOS = &TfrmDlgInfoPedidoOS::ExibirPorNumero;
}
