// The delinquency reports' rules that need no database: the age bands with
// their provisions, the rate of a month with nothing receivable, the
// tax-number punctuation and the mark of a sale made while in arrears.
#include <Currency.h>
#include <uInadimplencia.h>

#include <gtest/gtest.h>

// Each band's first and last day, with the text and provision printed.
TEST(TInadimplenciaTest, DaysLateFallInTheirBand) {
    const struct {
        int Dias;
        const char* Faixa;
        const char* Texto;
        double Provisao;
    } casos[] = {{0, "AA", "0-5", 0.0},       {5, "AA", "0-5", 0.0},       {6, "A", "6-15", 0.5},
                 {15, "A", "6-15", 0.5},      {16, "B", "16-30", 1.0},     {30, "B", "16-30", 1.0},
                 {31, "C", "31-60", 3.0},     {60, "C", "31-60", 3.0},     {61, "D", "61-90", 10.0},
                 {91, "E", "91-120", 30.0},   {121, "F", "121-150", 50.0}, {150, "F", "121-150", 50.0},
                 {151, "G", "151-180", 70.0}, {180, "G", "151-180", 70.0}, {181, "H", ">180", 100.0},
                 {5000, "H", ">180", 100.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        const TFaixaRisco& f = TInadimplencia::FaixaDoAtraso(c.Dias);
        EXPECT_STREQ(f.Codigo, c.Faixa);
        EXPECT_STREQ(f.Dias, c.Texto);
        EXPECT_DOUBLE_EQ(f.Provisao, c.Provisao);
    }
    ASSERT_EQ(TInadimplencia::Faixas().size(), 9u);
    EXPECT_EQ(TInadimplencia::Provisao(Currency(1234.50), 3.0), Currency(37.04));
    EXPECT_EQ(TInadimplencia::Provisao(Currency(1234.50), 0.5), Currency(6.17));
}

TEST(TInadimplenciaTest, RateMonthAndTaxNumberTexts) {
    EXPECT_EQ(TInadimplencia::Taxa(Currency(800.0), Currency(100.0)), QStringLiteral("12,50%"));
    EXPECT_EQ(TInadimplencia::Taxa(Currency(800.0), Currency()), QStringLiteral("0,00%"));
    // Nothing fell due: no rate, rather than a division by zero.
    EXPECT_EQ(TInadimplencia::Taxa(Currency(), Currency()), QStringLiteral("-"));
    EXPECT_EQ(TInadimplencia::RotuloMes(1, 2026), QStringLiteral("JAN.2026"));
    EXPECT_EQ(TInadimplencia::RotuloMes(12, 2025), QStringLiteral("DEZ.2025"));
    EXPECT_EQ(TInadimplencia::CpfCnpj(QStringLiteral("44555666000177")), QStringLiteral("44.555.666/0001-77"));
    EXPECT_EQ(TInadimplencia::CpfCnpj(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(TInadimplencia::CpfCnpj(QStringLiteral("123")), QStringLiteral("123"));
}

// Red when the last purchase is more recent than the oldest overdue title.
TEST(TInadimplenciaTest, SaleWhileInArrears) {
    const struct {
        QVariant DiasUltimaCompra;
        int DiasAtraso;
        bool Vermelho;
    } casos[] = {{3, 200, true}, {200, 200, false}, {250, 200, false}, {QVariant(), 200, false}};
    for (const auto& c : casos)
        EXPECT_EQ(TInadimplencia::VendeuEmAtraso(c.DiasUltimaCompra, c.DiasAtraso), c.Vermelho)
            << c.DiasUltimaCompra.toString().toStdString();
}
