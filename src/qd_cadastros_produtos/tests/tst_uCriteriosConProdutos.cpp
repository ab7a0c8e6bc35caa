// The product query's ordering by column title and the colour of a row.
#include <uCriteriosConProdutos.h>

#include <gtest/gtest.h>

TEST(OrdemTituloConProdutos, SecondClickOnTheSameColumnSortsDescending) {
    const struct {
        // Atual is the order in force before the click. A descending order on another column does
        // not carry over: SUBCLASSE after "cl.adescricao desc" starts ascending.
        const char *Campo, *Atual, *Esperada;
    } casos[] = {
        {"CLASSE", "", "cl.adescricao"},
        {"CLASSE", "cl.adescricao", "cl.adescricao desc"},
        {"SUBCLASSE", "cl.adescricao desc", "SC.ADESCRICAO"},
        {"SUBCLASSE", "SC.ADESCRICAO", "sc.adescricao desc"},
        {"CST_ICMS", "", "p.asituacaotrib"},
        {"NPRECOVENDA", "p.adescricao", "NPRECOVENDA"},
        {"NPRECOVENDA", "NPRECOVENDA", "NPRECOVENDA desc"},
    };
    // The comparison is case-sensitive, so the expected letter case counts: SC.ADESCRICAO turns
    // lower case when descending, NPRECOVENDA does not.
    for (const auto& c : casos)
        EXPECT_EQ(OrdemTituloConProdutos(QLatin1String(c.Campo), QLatin1String(c.Atual)), QLatin1String(c.Esperada))
            << c.Campo << " after " << c.Atual;
}

TEST(CorLinhaProduto, NegativeStockWinsThenMinimumThenMaximum) {
    const struct {
        // Stock 3 with minimum 5 and maximum 0 is outside both limits, and the minimum decides.
        // Stock equal to a limit is Normal, as 2 with maximum 2.
        double Estoque, Minimo, Maximo;
        TCorLinhaProduto Cor;
    } casos[] = {
        {-1, 5, 0, TCorLinhaProduto::EstoqueNegativo},
        {3, 5, 0, TCorLinhaProduto::AbaixoMinimo},
        {3, 0, 2, TCorLinhaProduto::AcimaMaximo},
        {2, 0, 2, TCorLinhaProduto::Normal},
        {0, 0, 0, TCorLinhaProduto::Normal},
    };
    for (const auto& c : casos) EXPECT_EQ(CorLinhaProduto(c.Estoque, c.Minimo, c.Maximo), c.Cor) << c.Estoque;
}
