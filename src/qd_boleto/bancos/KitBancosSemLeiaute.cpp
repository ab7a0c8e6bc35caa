#include "KitBancosSemLeiaute.h"

#include "KitBanco.h"

#include <memory>

#define QD_BANCO_SEM_LEIAUTE(Classe, CodigoBanco, NomeBanco)                                                           \
    Classe::Classe(TKitBanco* AOwner) : TKitBancoClass(AOwner) {                                                       \
        Numero = CodigoBanco;                                                                                          \
        Nome = QStringLiteral(NomeBanco);                                                                              \
    }

QD_BANCO_SEM_LEIAUTE(TKitBanrisul, 41, "Banrisul")

#undef QD_BANCO_SEM_LEIAUTE

void RegistrarKitBancosSemLeiaute() {
    TKitBanco::RegistrarLayout(cobBanrisul, &TKitBanco::CriarLayout<TKitBanrisul>);
}
