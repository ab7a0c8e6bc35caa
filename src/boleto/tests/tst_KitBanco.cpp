#include "BancoTeste.h"

#include <KitBoletoException.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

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

TEST_F(TKitBancoTest, UnregisteredTypeKeepsCurrentLayout) {
    Banco.SetTipoCobranca(cobBradesco);
    // Every bank of the enumeration has a layout now: a value past them has none.
    EXPECT_THROW(Banco.SetTipoCobranca(static_cast<TKitTipoCobranca>(cobBancoCECRED + 1)), Exception);
    EXPECT_EQ(Banco.TipoCobranca(), cobBradesco);
    EXPECT_EQ(Banco.Numero(), 237);
}
