#include "KitBancosSemLeiaute.h"

#include "KitBanco.h"

#include <memory>

#define QD_BANCO_SEM_LEIAUTE(Classe, CodigoBanco, NomeBanco)                                                           \
    Classe::Classe(TKitBanco* AOwner) : TKitBancoClass(AOwner) {                                                       \
        Numero = CodigoBanco;                                                                                          \
        Nome = QStringLiteral(NomeBanco);                                                                              \
    }

QD_BANCO_SEM_LEIAUTE(TKitBanrisul, 41, "Banrisul")
QD_BANCO_SEM_LEIAUTE(TKitBancoSicoob, 756, "SICOOB")
QD_BANCO_SEM_LEIAUTE(TKitBancoHSBC, 399, "HSBC")
QD_BANCO_SEM_LEIAUTE(TKitBancoNordeste, 4, "Banco do Nordeste")
QD_BANCO_SEM_LEIAUTE(TKitBancoBic, 237, "Bradesco")
QD_BANCO_SEM_LEIAUTE(TKitBancoAilos, 85, "AILOS")

#undef QD_BANCO_SEM_LEIAUTE

void RegistrarKitBancosSemLeiaute() {
    TKitBanco::RegistrarLayout(cobBanrisul, &TKitBanco::CriarLayout<TKitBanrisul>);
    TKitBanco::RegistrarLayout(cobBancoob, &TKitBanco::CriarLayout<TKitBancoSicoob>);
    TKitBanco::RegistrarLayout(cobHSBC, &TKitBanco::CriarLayout<TKitBancoHSBC>);
    TKitBanco::RegistrarLayout(cobBancoDoNordeste, &TKitBanco::CriarLayout<TKitBancoNordeste>);
    TKitBanco::RegistrarLayout(cobBicBanco, &TKitBanco::CriarLayout<TKitBancoBic>);
    TKitBanco::RegistrarLayout(cobBancoCECRED, &TKitBanco::CriarLayout<TKitBancoAilos>);
}
