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

namespace KitBancosParte2_impl {

template <class T>
std::unique_ptr<TKitBancoClass> Criar(TKitBanco* AOwner) {
    return std::make_unique<T>(AOwner);
}

}  // namespace KitBancosParte2_impl

void RegistrarKitBancosParte2() {
    using namespace KitBancosParte2_impl;
    TKitBanco::RegistrarLayout(cobSantander, &Criar<TKitBancoSantander>);
    TKitBanco::RegistrarLayout(cobBanrisul, &Criar<TKitBanrisul>);
    TKitBanco::RegistrarLayout(cobBancoob, &Criar<TKitBancoSicoob>);
    TKitBanco::RegistrarLayout(cobHSBC, &Criar<TKitBancoHSBC>);
    TKitBanco::RegistrarLayout(cobBancoDoNordeste, &Criar<TKitBancoNordeste>);
    TKitBanco::RegistrarLayout(cobBRB, &Criar<TKitBancoBRB>);
    TKitBanco::RegistrarLayout(cobBicBanco, &Criar<TKitBancoBic>);
    TKitBanco::RegistrarLayout(cobBancoSafra, &Criar<TKitBancoSafra>);
    TKitBanco::RegistrarLayout(cobBancoCECRED, &Criar<TKitBancoAilos>);
}
