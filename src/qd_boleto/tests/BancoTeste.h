// A bank layout for the tests: a real bank's code, name and lengths, and a
// fixed free field, so the base computations can be checked end to end.
#pragma once

#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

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
};

// Registers the test layout for cobBradesco while it lives.
class TRegistroBancoTeste {
public:
    TRegistroBancoTeste() { TKitBanco::RegistrarLayout(cobBradesco, &TKitBanco::CriarLayout<TBancoTeste>); }
    ~TRegistroBancoTeste() { TKitBanco::RegistrarLayout(cobBradesco, nullptr); }
};

// Registers a real bank's layout before the fixture's component picks its
// bank; with Temporario, takes it away again when the fixture ends.
template <void (*Registrar)(), TKitTipoCobranca Temporario = cobNenhum>
class TRegistroLayoutTeste {
public:
    TRegistroLayoutTeste() { Registrar(); }
    ~TRegistroLayoutTeste() {
        if constexpr (Temporario != cobNenhum) TKitBanco::RegistrarLayout(Temporario, nullptr);
    }
    TRegistroLayoutTeste(const TRegistroLayoutTeste&) = delete;
    TRegistroLayoutTeste& operator=(const TRegistroLayoutTeste&) = delete;
};

// The general error, and not the boleto core's own class.
template <class F>
inline testing::AssertionResult LancaErroGeral(F&& Acao, const QString& Mensagem) {
    try {
        Acao();
    } catch (const EKitBoleto& e) {
        return testing::AssertionFailure() << "EKitBoleto: " << e.Message().toStdString();
    } catch (const Exception& e) {
        if (e.ClassName() != u"Exception")
            return testing::AssertionFailure() << "class " << e.ClassName().toStdString();
        if (e.Message() != Mensagem)
            return testing::AssertionFailure() << "message was \"" << e.Message().toStdString() << '"';
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "nothing raised";
}
