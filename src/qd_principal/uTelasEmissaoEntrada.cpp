#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmEmiNF1EntDevVenda.h>
#include <fmEmiNF1EntOutras.h>
#include <fmEmiNF1TransfEnt.h>
#include <fmEmiNFeEntDevVenda.h>
#include <fmEmiNFeEntOutras.h>

namespace uTelasEmissaoEntrada_impl {
template <class T>
void Registrar(TMainFormController& Hub, const char* Classe) {
    Hub.RegistrarAbertura(QLatin1String(Classe), [](TAction&) { TForm::Create<T>()->Show(); });
}
}  // namespace uTelasEmissaoEntrada_impl

void RegistrarTelasEmissaoEntrada(TMainFormController& Hub) {
    using namespace uTelasEmissaoEntrada_impl;
    Registrar<TfrmEmiNFeEntOutras>(Hub, "TfrmEmiNFeEntOutras");
    Registrar<TfrmEmiNFeEntDevVenda>(Hub, "TfrmEmiNFeEntDevVenda");
    Registrar<TfrmEmiNF1EntOutras>(Hub, "TfrmEmiNF1EntOutras");
    Registrar<TfrmEmiNF1EntDevVenda>(Hub, "TfrmEmiNF1EntDevVenda");
    Registrar<TfrmEmiNF1TransfEnt>(Hub, "TfrmEmiNF1TransfEnt");
}
