#include <KitCalcDigito.h>

#include <gtest/gtest.h>

TEST(TKitCalcDigito, CalcularFollowsWeightsAndFormula) {
    struct {
        const char* Documento; int Formula, MultIni, MultFim, MultAtu; int Digito, Soma;
    } const casos[] = {
        {"123456789", 0, 2, 9, 0, 7, 202},   // 202 mod 11 = 4
        {"123456789", 0, 9, 2, 0, 4, 293},   // descending weights 9..2 from the right
        {"123456789", 0, 2, 9, 5, 0, 265},   // starts at weight 5; remainder 1
        {"123456789", 0, 2, 9, 12, 7, 202},  // a start outside the range is ignored
        {"6", 0, 2, 9, 0, 0, 12},            // remainder 1: digit 0
        {"0", 1, 2, 9, 0, 0, 0},             // 11 - 0 above 9: digit 0
        {"001900000", 2, 1, 2, 2, 9, 11},    // modulo 10, weights 2, 1
        {"0000000017", 2, 1, 2, 2, 4, 6},    // 7×2 = 14 counts as 1 + 4
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        TKitCalcDigito calc;
        calc.FormulaDigito = c.Formula;
        calc.MultIni = c.MultIni;
        calc.MultFim = c.MultFim;
        calc.MultAtu = c.MultAtu;
        calc.Documento = QString::fromLatin1(c.Documento);
        calc.Calcular();
        EXPECT_EQ(calc.DigitoFinal, c.Digito);
        EXPECT_EQ(calc.SomaDigitos, c.Soma);
    }
}

TEST(TKitCalcDigito, LimparRestoresModulo11Defaults) {
    TKitCalcDigito calc;
    calc.FormulaDigito = 2;
    calc.MultIni = 1;
    calc.MultFim = 2;
    calc.MultAtu = 2;
    calc.Limpar();
    EXPECT_EQ(calc.MultIni, 2);
    EXPECT_EQ(calc.MultFim, 9);
    EXPECT_EQ(calc.MultAtu, 0);
    EXPECT_EQ(calc.FormulaDigito, 0);
}
