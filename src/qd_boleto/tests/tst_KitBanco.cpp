#include "BancoTeste.h"

#include <KitBoletoException.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

#include <stdexcept>

class TKitBancoTest : public testing::Test {
protected:
    TRegistroBancoTeste Registro;
    TKitBoleto Boleto;
    TKitBanco& Banco = Boleto.Banco();
};

TEST_F(TKitBancoTest, NewSelectorHasPlainLayout) {
    EXPECT_EQ(Banco.TipoCobranca(), cobNenhum);
    EXPECT_EQ(Banco.Numero(), 0);
    EXPECT_EQ(Banco.Nome(), u"Não definido");
    EXPECT_EQ(Banco.TamanhoMaximoNossoNum(), 10);
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([] { TKitBanco semDono(nullptr); },
                                           QStringLiteral("Aowner deve ser do tipo TKitBoleto")));
}

TEST_F(TKitBancoTest, LocalPagamentoFollowsBankUnlessUserSetIt) {
    Banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(Banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do BRADESCO");
    Banco.SetTipoCobranca(cobNenhum);
    EXPECT_EQ(Banco.LocalPagamento(), u"Pagar preferencialmente nas agencias do Não definido");
    Banco.SetLocalPagamento(QStringLiteral("Em qualquer banco até o vencimento   "));
    Banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(Banco.LocalPagamento(), u"Em qualquer banco até o vencimento");
}

TEST_F(TKitBancoTest, ChangingTypeReplacesLayoutFields) {
    Banco.SetTamanhoMaximoNossoNum(5);
    Banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(Banco.Numero(), 237);
    EXPECT_EQ(Banco.TamanhoMaximoNossoNum(), 11);
    EXPECT_EQ(Banco.BancoClass().KitBanco(), &Banco);
}

TEST_F(TKitBancoTest, OnQuandoAlterarBancoFiresOnlyOnChange) {
    int chamadas = 0;
    Boleto.OnQuandoAlterarBanco = [&](TKitBanco* Sender) {
        EXPECT_EQ(Sender, &Banco);
        ++chamadas;
    };
    Banco.SetTipoCobranca(cobBradesco);
    Banco.SetTipoCobranca(cobBradesco);
    EXPECT_EQ(chamadas, 1);
}

TEST_F(TKitBancoTest, TypeOutsideTheTableIsRefusedAndKeepsCurrentLayout) {
    Banco.SetTipoCobranca(cobBradesco);
    // Every bank of the enumeration has a layout now; a number read from a
    // settings column may be any other.
    for (const int tipo : {cobBancoCECRED + 1, 1000, -1}) {
        SCOPED_TRACE(tipo);
        EXPECT_TRUE(QdTeste::Lanca<Exception>(
            [&] { Banco.SetTipoCobranca(static_cast<TKitTipoCobranca>(tipo)); },
            QStringLiteral("TKitBanco: no bank layout registered for collection type %1").arg(tipo)));
        EXPECT_EQ(Banco.TipoCobranca(), cobBradesco);
        EXPECT_EQ(Banco.Numero(), 237);
    }
    EXPECT_THROW(TKitBanco::RegistrarLayout(static_cast<TKitTipoCobranca>(cobBancoCECRED + 1), nullptr),
                 std::out_of_range);
}
