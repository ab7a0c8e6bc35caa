#include "KitBoleto.h"

TKitBoleto::TKitBoleto() = default;

TKitBoleto::~TKitBoleto() = default;

TKitTitulo& TKitBoleto::CriarTituloNaLista() {
    const int indice = FListadeBoletos.Add(std::make_unique<TKitTitulo>(this));
    return FListadeBoletos.Items(indice);
}
