#include <KitBoleto.h>
#include <KitBoletoRegistro.h>

#include <gtest/gtest.h>

TEST(KitBoletoRegistroTest, RegistersEveryShippedLayout) {
    RegistrarLayoutsBoleto();
    struct { TKitTipoCobranca Tipo; int Numero; const char* Nome; } const casos[] = {
        {cobBancoDoBrasil, 1, nullptr}, {cobBradesco, 237, nullptr}, {cobBancoMercantil, 389, nullptr},
        {cobItau, 341, nullptr}, {cobBanestes, 21, nullptr}, {cobCaixaEconomica, 104, nullptr},
        {cobSicred, 748, nullptr}, {cobBancoob, 756, "SICOOB"}, {cobHSBC, 399, "HSBC"},
        {cobBancoDoNordeste, 4, "Banco do Nordeste"},
        // The banks known by code and name only answer with both.
        {cobSantander, 33, "BANCO SANTANDER"}, {cobBanrisul, 41, "Banrisul"},
        {cobBRB, 70, "BRB"},
        {cobBicBanco, 237, "Bradesco"}, {cobBancoSafra, 422, "Banco Safra"}, {cobBancoCECRED, 85, "AILOS"},
    };
    TKitBoleto boleto;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        boleto.Banco().SetTipoCobranca(c.Tipo);
        EXPECT_EQ(boleto.Banco().Numero(), c.Numero);
        if (c.Nome) {
            EXPECT_EQ(boleto.Banco().Nome(), QString::fromUtf8(c.Nome));
        }
    }
    // Each type's selector still maps back to the same code (the Bic bank
    // shares Bradesco's code, which selects Bradesco).
    for (const auto& c : casos) {
        if (c.Tipo != cobBicBanco) {
            EXPECT_EQ(TKitBoleto::TipoCobrancaPorCodigoBanco(c.Numero), c.Tipo);
        }
    }
}
