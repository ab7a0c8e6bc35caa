#include <uValidadorNFe.h>

#include <QString>

#include <gtest/gtest.h>

namespace tst_uValidadorNFe_impl {

using uValidadorNFe::TValidador;

TEST(TValidadorNFe, CnpjTakesDigitsOrTheFormattedTextWithBothCheckDigits) {
    const struct {
        const char* Cnpj;
        bool Valido;
    } casos[] = {
        {"11222333000181", true},
        {"11.222.333/0001-81", true},
        {"11444777000161", true},
        {"00000000000191", true},
        {"1122233300018", false},        // 13 digits
        {"11222333000182", false},       // second check digit
        {"11222333000171", false},       // first check digit
        {"11.222.333/0001-82", false},
        {"11.222.333.0001-81", false},   // separator out of place
        {"1122233300018A", false},
        {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cnpj);
        EXPECT_EQ(TValidador::ValidarCNPJ(QLatin1String(c.Cnpj)), c.Valido);
    }
}

}  // namespace tst_uValidadorNFe_impl
