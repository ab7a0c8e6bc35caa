#include "KitBancosSemLeiaute.h"

#include "KitBanco.h"

#include <memory>

#define QD_BANCO_SEM_LEIAUTE(Classe, CodigoBanco, NomeBanco)                                                           \
    Classe::Classe(TKitBanco* AOwner) : TKitBancoClass(AOwner) {                                                       \
        Numero = CodigoBanco;                                                                                          \
        Nome = QStringLiteral(NomeBanco);                                                                              \
    }

QD_BANCO_SEM_LEIAUTE(TKitBancoSantander, 33, "BANCO SANTANDER")
QD_BANCO_SEM_LEIAUTE(TKitBanrisul, 41, "Banrisul")
QD_BANCO_SEM_LEIAUTE(TKitBancoBRB, 70, "BRB")
QD_BANCO_SEM_LEIAUTE(TKitBancoSafra, 422, "Banco Safra")

#undef QD_BANCO_SEM_LEIAUTE

void RegistrarKitBancosSemLeiaute() {
    TKitBanco::RegistrarLayout(cobSantander, &TKitBanco::CriarLayout<TKitBancoSantander>);
    TKitBanco::RegistrarLayout(cobBanrisul, &TKitBanco::CriarLayout<TKitBanrisul>);
    TKitBanco::RegistrarLayout(cobBRB, &TKitBanco::CriarLayout<TKitBancoBRB>);
    TKitBanco::RegistrarLayout(cobBancoSafra, &TKitBanco::CriarLayout<TKitBancoSafra>);
}
