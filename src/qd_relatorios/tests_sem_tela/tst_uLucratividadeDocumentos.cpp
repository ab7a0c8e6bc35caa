// The order lines' variable expenses worked out from the product's
// percentages, and the margins and unit prices that must never divide by
// zero.
#include <uLucratividadeDocumentos.h>

#include <gtest/gtest.h>

namespace tst_uLucratividadeDocumentos_impl {

using namespace uLucratividadeDocumentos;

// Each share is rounded to cents by itself (half to even); the ICMS factor
// reduces the rate unless it is 0 or 1; the Simples Nacional leaves PIS,
// COFINS, IRPJ and CSLL out.
TEST(DespesasVariaveis, SharesOfTheNetValueByRegimeAndReductionFactor) {
    const struct {
        const char* Caso;
        double Liquido;
        TPercentuaisDespesas P;
        bool Simples;
        double Esperado;
    } casos[] = {
        {"ICMS 18 %", 100, {.Icms = 18}, false, 18},
        {"fator 0,5", 100, {.Icms = 18, .FatorReducaoIcms = 0.5}, false, 9},
        {"fator 1", 100, {.Icms = 18, .FatorReducaoIcms = 1}, false, 18},
        {"regime normal", 100, {.Icms = 18, .Pis = 1.65, .Cofins = 7.6, .Irpj = 1.2, .Csll = 1.08, .DespesasFixas = 5,
                                .Perdas = 1, .Comissoes = 3}, false, 38.53},
        {"simples", 100, {.Icms = 18, .Pis = 1.65, .Cofins = 7.6, .Irpj = 1.2, .Csll = 1.08, .DespesasFixas = 5,
                          .Perdas = 1, .Comissoes = 3}, true, 27},
        // 0,125 and 0,375 go to the even cent: 0,12 + 0,38.
        {"meio centavo", 12.5, {.DespesasFixas = 1, .Perdas = 3}, false, 0.5},
        // 0,50 × 5 % is 0,025, a half too, though its double product lands above it.
        {"meio centavo decimal", 0.5, {.DespesasFixas = 5}, false, 0.02},
        {"sem valor", 0, {.Icms = 18, .Comissoes = 3}, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(DespesasVariaveis(::Currency(c.Liquido), c.P, c.Simples), ::Currency(c.Esperado));
    }
}

TEST(Margem, NothingToDivideGivesDashes) {
    const struct {
        double Lucro, Liquido;
        bool Milhar;
        const char* Esperado;
    } casos[] = {{10.75, 100, false, "10,8%"},  {-30.2, 10, false, "-302,0%"}, {0, 0, false, "---"},
                 {5, 0.0001, false, "---"},     {1500, 1000, true, "150,00%"}, {5, 0, true, "---"}};
    for (const auto& c : casos)
        EXPECT_EQ(Margem(::Currency(c.Lucro), ::Currency(c.Liquido), c.Milhar), QString::fromUtf8(c.Esperado));
    EXPECT_EQ(PrecoUnitario(QVariant()), QStringLiteral("-"));
    EXPECT_EQ(PrecoUnitario(1234.5), QStringLiteral("1.234,50"));
}

// A line adds to its document, day and period and to goods or services by
// type; emptying one level leaves the others.
TEST(TSomas, GoodsAndServicesAddUpToThePeriod) {
    TSomas s;
    s.Adicionar(::Currency(100), ::Currency(60), ::Currency(29.25), ::Currency(10.75), QStringLiteral("1"));
    s.Adicionar(::Currency(50), {}, ::Currency(3.5), ::Currency(46.5), QStringLiteral("2"));
    s.Adicionar(::Currency(20), {}, {}, ::Currency(20), QStringLiteral("3"));
    s.Adicionar(::Currency(10), ::Currency(40), ::Currency(0.2), ::Currency(-30.2), QString());
    s.ZerarNivel(nvDocumento);
    EXPECT_EQ(s.Valor(nvDocumento, mdLiquido), ::Currency());
    for (TMedida m : {mdLiquido, mdCusto, mdDespesas, mdLucro})
        EXPECT_EQ(s.Valor(nvMercadorias, m) + s.Valor(nvServicos, m), s.Valor(nvPeriodo, m));
    EXPECT_EQ(s.Valor(nvServicos, mdLiquido), ::Currency(70));
    EXPECT_EQ(s.Valor(nvDia, mdLucro), ::Currency(47.05));
    EXPECT_EQ(SinalLucro(::Currency(0.00005)), TSinalLucro::Zero);
    EXPECT_EQ(SinalLucro(::Currency(-0.01)), TSinalLucro::Negativo);
}

}  // namespace tst_uLucratividadeDocumentos_impl
