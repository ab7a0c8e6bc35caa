// The price readjustment the product query applies to the listed products
// and the dot-matrix labels it prints.
#include <uConsultaProdutos.h>

#include <gtest/gtest.h>

TEST(ReajustarPreco, RaisesOrLowersAndRoundsHalfUpToTheChosenPlaces) {
    const struct {
        double Preco, Percentual;
        bool Arredondar;
        // Still passed when Arredondar is false, where it must have no effect: 9.99 raised by 10
        // percent stays 10.989 although two places are given.
        int Decimais;
        double Esperado;
    } casos[] = {
        {9.99, 10, true, 2, 10.99},     // 10,989 up to the next cent
        {9.99, 10, false, 2, 10.989},   // unrounded, Currency keeps it whole
        {9.99, 10, true, 0, 11},        //
        {10.00, -15, true, 1, 8.5},     // a negative percentage lowers
        {0.05, 10, true, 1, 0.1},       // 0,055: a half goes up
        {19.90, 2.5, true, 2, 20.40},   // 20,3975
        {100, 0.0001, false, 2, 100.0001},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Preco);
        SCOPED_TRACE(c.Percentual);
        // Both sides are Currency, so the comparison needs no tolerance; the last row moves only
        // the fourth decimal.
        EXPECT_EQ(ReajustarPreco(Currency(c.Preco), c.Percentual, c.Arredondar, c.Decimais), Currency(c.Esperado));
    }
}

TEST(TextoEtiquetasMatricial, CompanyLayoutCutsItsLinesAndRepeatsThemPriceLayoutPrintsOnce) {
    const QList<TEtiquetaMatricial> produtos = {
        {QStringLiteral("0001"), QStringLiteral("MARTELO DE UNHA CABO DE MADEIRA 27MM"), QStringLiteral("A1-02"),
         QStringLiteral("REF-1"), QStringLiteral("UN"), QStringLiteral("9,99")}};
    const QByteArray empresa = TextoEtiquetasMatricial(produtos, true, 2, QStringLiteral("FERRAGENS SÃO JOÃO"),
                                                       QStringLiteral("(11) 5555-0000"));
    // The 36-character description is cut to 34, and each Ã is the single byte C3, not UTF-8's
    // two.
    const QByteArray bloco = "FERRAGENS S\xC3O JO\xC3O\r\nLOCAL : A1-02\r\nREF.  : REF-1\r\n"
                             "MARTELO DE UNHA CABO DE MADEIRA 27\r\nFONE  : (11) 5555-0000\r\n\r\n";
    // Only the block repeats for the two copies; the control bytes open and close the job once.
    EXPECT_EQ(empresa, QByteArray("\x1B\x40\x1B\x32") + bloco + bloco + "\x1B\x32");
    // The quantity of 5 must not multiply this layout, and its description stays whole.
    const QByteArray preco = TextoEtiquetasMatricial(produtos, false, 5, QString(), QString());
    // The literal is split because a hex escape swallows following hex digits: joined, 0E would
    // take the 9 of the price and 30 the C of CODIGO.
    EXPECT_EQ(preco, QByteArray("\x1B\x40\x1B\x30"
                                "CODIGO: 0001\r\nMARTELO DE UNHA CABO DE MADEIRA 27MM\r\n\r\n"
                                "PRECO/UN:\x1B\x50\x0E"
                                "9,99\x1B\x50\x12\r\n\r\n\r\n\r\n\r\n\x1B\x32"));
}
