#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmLanNF1SaiVENDA.h>
#include <fmLanNFVCSai.h>
#include <fmLanNFeSaiDevCompra.h>

namespace uTelasLancamentoSaida_impl {
template <class T>
void Registrar(TMainFormController& Hub, const char* Classe) {
    Hub.RegistrarAbertura(QLatin1String(Classe), [](TAction&) { TForm::Create<T>()->Show(); });
}
}  // namespace uTelasLancamentoSaida_impl

void RegistrarTelasLancamentoSaida(TMainFormController& Hub) {
    using namespace uTelasLancamentoSaida_impl;
    Registrar<TfrmLanNF1SaiVenda>(Hub, "TfrmLanNF1SaiVenda");
    Registrar<TfrmLanNFVCSai>(Hub, "TfrmLanNFVCSai");
    Registrar<TfrmLanNFeSaiDevCompra>(Hub, "TfrmLanNFeSaiDevCompra");
}
