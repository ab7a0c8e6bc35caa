#include <KitBoleto.h>
#include <KitBoletoRegistro.h>

#include <gtest/gtest.h>

TEST(KitBoletoRegistroTest, RegistersEveryShippedLayout) {
    RegistrarLayoutsBoleto();
    struct { TKitTipoCobranca Tipo; int Numero; } const casos[] = {
        {cobBancoDoBrasil, 1}, {cobBradesco, 237}, {cobBancoMercantil, 389},
    };
    TKitBoleto boleto;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        boleto.Banco().SetTipoCobranca(c.Tipo);
        EXPECT_EQ(boleto.Banco().Numero(), c.Numero);
    }
    // Each type's selector still maps back to the same code.
    for (const auto& c : casos)
        EXPECT_EQ(TKitBoleto::TipoCobrancaPorCodigoBanco(c.Numero), c.Tipo);
}
