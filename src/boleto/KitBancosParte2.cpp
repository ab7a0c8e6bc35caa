#include "KitBancosParte2.h"

#include "KitBanco.h"

#include <memory>

#define QD_BANCO_PARTE2(Classe, CodigoBanco, NomeBanco)                                                                \
    Classe::Classe(TKitBanco* AOwner) : TKitBancoClass(AOwner) {                                                       \
        Numero = CodigoBanco;                                                                                          \
        Nome = QStringLiteral(NomeBanco);                                                                              \
    }

QD_BANCO_PARTE2(TKitBancoSantander, 33, "BANCO SANTANDER")
QD_BANCO_PARTE2(TKitBanrisul, 41, "Banrisul")
QD_BANCO_PARTE2(TKitBancoSicoob, 756, "SICOOB")
QD_BANCO_PARTE2(TKitBancoHSBC, 399, "HSBC")
QD_BANCO_PARTE2(TKitBancoNordeste, 4, "Banco do Nordeste")
QD_BANCO_PARTE2(TKitBancoBRB, 70, "BRB")
QD_BANCO_PARTE2(TKitBancoBic, 237, "Bradesco")
QD_BANCO_PARTE2(TKitBancoSafra, 422, "Banco Safra")
QD_BANCO_PARTE2(TKitBancoAilos, 85, "AILOS")

#undef QD_BANCO_PARTE2

void RegistrarKitBancosParte2() {
    TKitBanco::RegistrarLayout(cobSantander, &TKitBanco::CriarLayout<TKitBancoSantander>);
    TKitBanco::RegistrarLayout(cobBanrisul, &TKitBanco::CriarLayout<TKitBanrisul>);
    TKitBanco::RegistrarLayout(cobBancoob, &TKitBanco::CriarLayout<TKitBancoSicoob>);
    TKitBanco::RegistrarLayout(cobHSBC, &TKitBanco::CriarLayout<TKitBancoHSBC>);
    TKitBanco::RegistrarLayout(cobBancoDoNordeste, &TKitBanco::CriarLayout<TKitBancoNordeste>);
    TKitBanco::RegistrarLayout(cobBRB, &TKitBanco::CriarLayout<TKitBancoBRB>);
    TKitBanco::RegistrarLayout(cobBicBanco, &TKitBanco::CriarLayout<TKitBancoBic>);
    TKitBanco::RegistrarLayout(cobBancoSafra, &TKitBanco::CriarLayout<TKitBancoSafra>);
    TKitBanco::RegistrarLayout(cobBancoCECRED, &TKitBanco::CriarLayout<TKitBancoAilos>);
}
