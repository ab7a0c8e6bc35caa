// What the product registry's object decides without the database: typed
// keys of the similar products and the colour of a price.
#include <dmCadProdutos.h>

#include <gtest/gtest.h>

TEST(TdmCadProdutos, TypedKeysOfTheSimilarProducts) {
    const struct {
        const char* Texto;
        int Digitos;
        const char* Codigo;
    } codigos[] = {{"42", 6, "000042"}, {"123", 6, "000123"}, {"123", 0, "123"}, {" 7 ", 4, "0007"}, {"AB1", 6, "AB1"}};
    for (const auto& c : codigos)
        EXPECT_EQ(TdmCadProdutos::FormatarCodigoSemelhante(QLatin1String(c.Texto), c.Digitos), QLatin1String(c.Codigo))
            << c.Texto;
    const struct {
        const char* Texto;
        const char* Atual;
        const char* Tipo;
    } tipos[] = {{"bidirecional", "U", "B"}, {"BiDirecional", "U", "B"}, {"Unidirecional", "B", "U"},
                 {"talvez", "U", "U"},      {"", "B", "B"}};
    for (const auto& t : tipos)
        EXPECT_EQ(TdmCadProdutos::TipoSemelhanca(QLatin1String(t.Texto), QLatin1String(t.Atual)), QLatin1String(t.Tipo))
            << t.Texto;
}

TEST(CorDoPreco, PriceColourAgainstTheStoredPrice) {
    const struct {
        double Atual, Gravado, Margem;
        TCorPreco Cor;
    } casos[] = {
        {9.00, 10.00, 5, TCorPreco::Dourado},    // lower, positive margin
        {9.00, 10.00, 0, TCorPreco::Dourado},    // a margin of 0 still counts as positive
        {9.00, 10.00, -1, TCorPreco::Vermelho},  // lower with a negative margin
        {11.00, 10.00, -1, TCorPreco::Vermelho},
        {11.00, 10.00, 5, TCorPreco::Azul},
        {10.0005, 10.00, 5, TCorPreco::Normal},  // within the tolerance
        {10.00, 10.00, 5, TCorPreco::Normal},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CorDoPreco(Currency(c.Atual), Currency(c.Gravado), c.Margem), c.Cor) << c.Atual << " " << c.Margem;
}
