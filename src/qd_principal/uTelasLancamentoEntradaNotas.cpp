#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmLanNF1EntCompra.h>
#include <fmLanNF1EntCompraOutrasMercadorias.h>
#include <fmLanNF1EntOutras.h>
#include <fmLanNF1EntTransf.h>
#include <fmLanNFAEntCompra.h>
#include <fmLanNFAEntOutras.h>
#include <fmLanNFeEntCompraOutrasMercadorias.h>
#include <fmLanNFeEntDevVenda.h>
#include <fmLanNFeEntOutras.h>
#include <fmLanNFeEntSimplesLancamento.h>
#include <fmLanNFeEntTransf.h>

namespace uTelasLancamentoEntradaNotas_impl {

template <class T>
void Registrar(TMainFormController& Hub, const char* Classe) {
    Hub.RegistrarAbertura(QLatin1String(Classe), [](TAction&) { TForm::Create<T>()->Show(); });
}

}  // namespace uTelasLancamentoEntradaNotas_impl

void RegistrarTelasLancamentoEntradaNotas(TMainFormController& Hub) {
    using namespace uTelasLancamentoEntradaNotas_impl;
    Registrar<TfrmLanNF1EntCompra>(Hub, "TfrmLanNF1EntCompra");
    Registrar<TfrmLanNFAEntCompra>(Hub, "TfrmLanNFAEntCompra");
    Registrar<TfrmLanNFeEntCompraOutrasMercadorias>(Hub, "TfrmLanNFeEntCompraOutrasMercadorias");
    Registrar<TfrmLanNF1EntCompraOutrasMercadorias>(Hub, "TfrmLanNF1EntCompraOutrasMercadorias");
    Registrar<TfrmLanNF1EntOutras>(Hub, "TfrmLanNF1EntOutras");
    Registrar<TfrmLanNFeEntOutras>(Hub, "TfrmLanNFeEntOutras");
    Registrar<TfrmLanNFAEntOutras>(Hub, "TfrmLanNFAEntOutras");
    Registrar<TfrmLanNFeEntTransf>(Hub, "TfrmLanNFeEntTransf");
    Registrar<TfrmLanNF1EntTransf>(Hub, "TfrmLanNF1EntTransf");
    Registrar<TfrmLanNFeEntDevVenda>(Hub, "TfrmLanNFeEntDevVenda");
    Registrar<TfrmLanNFeEntSimplesLancamento>(Hub, "TfrmLanNFeEntSimplesLancamento");
}
