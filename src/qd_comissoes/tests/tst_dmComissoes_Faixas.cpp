#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmComissoes_Faixas.h>

#include <gtest/gtest.h>

namespace tst_dmComissoes_Faixas_impl {

class TComissoes_FaixasTest : public TBancoNegocio {
protected:
    void Faixa(const char* Tipo, double Ini, double Fin, double Perc, const char* Forma, const QVariant& Prazo = 0) {
        Executar(QStringLiteral("insert into comissoes_faixas (tipo_participante, desc_ini, desc_fin, prazo_ini, "
                                "prazo_fin, perc_comissao, forma_pgto) values (:t, :i, :f, :p, :p, :c, :fp)"),
                 {{QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("i"), Ini},
                  {QStringLiteral("f"), Fin},
                  {QStringLiteral("p"), Prazo},
                  {QStringLiteral("c"), Perc},
                  {QStringLiteral("fp"), QString::fromLatin1(Forma)}});
    }
};

// Each band with its edges: both ends belong to the band; between two bands
// nothing; overlapping bands give the one that starts lower; the payment
// form must match; a band without term still counts.
TEST_F(TComissoes_FaixasTest, PercentualPorFaixaTakesTheFirstBandHoldingTheDiscount) {
    Faixa("V", 0, 5, 3, "01");
    Faixa("V", 5.01, 10, 2, "01", QVariant());
    Faixa("V", 8, 20, 9, "01");
    Faixa("V", 0, 100, 1.5, "03");
    Faixa("C", 0, 10, 1, "01");
    struct {
        const char* Forma;
        double Desconto;
        double Vendedor, Corretor;
    } const casos[] = {
        {"01", 0, 3, 1},      {"01", 5, 3, 1},   {"01", 5.005, 0, 1}, {"01", 5.01, 2, 1}, {"01", 9, 2, 1},
        {"01", 10, 2, 1},     {"01", 10.01, 9, 0}, {"01", 20, 9, 0},  {"01", 20.5, 0, 0}, {"03", 50, 1.5, 0},
        {"02", 1, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.Forma)).arg(c.Desconto).toStdString());
        EXPECT_DOUBLE_EQ(TComissoes_Faixas::PercentualVendedor(QLatin1String(c.Forma), c.Desconto), c.Vendedor);
        EXPECT_DOUBLE_EQ(TComissoes_Faixas::PercentualCorretor(QLatin1String(c.Forma), c.Desconto), c.Corretor);
    }
    // A sale of 1 000,00 at 5 % of discount in cash earns its seller 30,00.
    EXPECT_DOUBLE_EQ(1000 * TComissoes_Faixas::PercentualVendedor(QStringLiteral("01"), 5) / 100, 30);
}

TEST_F(TComissoes_FaixasTest, NoBandsGiveZero) {
    TComissoes_Faixas faixas;
    EXPECT_FALSE(faixas.Carregar(QStringLiteral("V")));
    EXPECT_DOUBLE_EQ(TComissoes_Faixas::PercentualVendedor(QStringLiteral("01"), 0), 0);
}

}  // namespace tst_dmComissoes_Faixas_impl
