// A bank layout for the tests: a real bank's code, name and lengths, and a
// fixed free field, so the base computations can be checked end to end.
#pragma once

#include <KitBanco.h>
#include <KitBoleto.h>

class TBancoTeste : public TKitBancoClass {
public:
    explicit TBancoTeste(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
        Numero = 237;
        Nome = QStringLiteral("BRADESCO");
        TamanhoCarteira = 3;
        TamanhoMaximoNossoNum = 11;
    }
    QString CampoLivre;
    QString MontarCampoLivre(TKitTitulo&) override { return CampoLivre; }

    static std::unique_ptr<TKitBancoClass> Criar(TKitBanco* AOwner) { return std::make_unique<TBancoTeste>(AOwner); }
};

// Registers the test layout for cobBradesco while it lives.
class TRegistroBancoTeste {
public:
    TRegistroBancoTeste() { TKitBanco::RegistrarLayout(cobBradesco, &TBancoTeste::Criar); }
    ~TRegistroBancoTeste() { TKitBanco::RegistrarLayout(cobBradesco, nullptr); }
};
