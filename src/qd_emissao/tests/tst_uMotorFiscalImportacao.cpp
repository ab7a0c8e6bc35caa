#include "NotaTeste.h"

#include <uMotorFiscalImportacao.h>

#include <SysUtils.h>
#include <uQD_Classes.h>

#include <gtest/gtest.h>

namespace tst_uMotorFiscalImportacao_impl {

class TMotorImportacaoTest : public TNotaTeste {
protected:
    TMotorImportacaoTest()
        : TNotaTeste([](TDataSet& D, TDataSet& I, const TParametrosFiscais& P) {
              return std::make_unique<TMotorFiscalImportacao>(D, I, P);
          }) {}
    TMotorFiscalImportacao& Importacao() { return static_cast<TMotorFiscalImportacao&>(*Motor); }
};

}  // namespace tst_uMotorFiscalImportacao_impl

using namespace tst_uMotorFiscalImportacao_impl;

TEST(CortarCentavosImportacao, AddsHalfATenthOfACentBeforeCutting) {
    const struct {
        double Valor;
        Currency Esperado;
    } casos[] = {{1646.3414, Currency(1646.34)}, {10.1296, Currency(10.13)}, {10.1249, Currency(10.12)},
                 {10.1250, Currency(10.12)}, {0, Currency()}};
    for (const auto& c : casos) EXPECT_EQ(CortarCentavosImportacao(c.Valor), c.Esperado) << c.Valor;
}

TEST_F(TMotorImportacaoTest, TheCustomsTaxesGoIntoTheIcmsBaseByGrossUp) {
    const struct {
        double Liquido, II, IOF, Despesas, IPI, Aliquota;
        Currency Base;
    } casos[] = {
        {1000, 200, 0, 50, 100, 18, Currency(1646.34)},
        {1000, 0, 0, 0, 0, 0, Currency(1000)},
        {100, 10, 1, 2, 3, 4, Currency(120.83)},
    };
    for (const auto& c : casos) {
        Escrever({{"VrLiquido", Dinheiro(c.Liquido)},
                  {"vr_ii", Dinheiro(c.II)},
                  {"vr_iof", Dinheiro(c.IOF)},
                  {"vr_desp_adu", Dinheiro(c.Despesas)},
                  {"nvaloripi", Dinheiro(c.IPI)},
                  {"npercicms", c.Aliquota}});
        EXPECT_EQ(Importacao().CalcularBaseICMS(), c.Base) << c.Liquido << " " << c.Aliquota;
        EXPECT_EQ(Importacao().CalcularBaseICMSST(), c.Base);
    }
}

// The gross-up divides by (100 − rate): at 100 % there is no base to take.
TEST_F(TMotorImportacaoTest, AnIcmsRateOf100IsRefused) {
    Escrever({{"ITEM_ID", 3}, {"VrLiquido", Dinheiro(1000)}, {"npercicms", 100.0}});
    try {
        Importacao().CalcularBaseICMS();
        FAIL() << "accepted";
    } catch (const uQD_Classes::EValidationError& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Item 3: alíquota de ICMS de 100%"))) << e.Message().toStdString();
    }
}

TEST_F(TMotorImportacaoTest, AnItemsExpensesFollowItsIIButNotItsIOF) {
    NovaLinha({{"acodproduto", QStringLiteral("X")}, {"vr_desp_adu", Dinheiro(50)}, {"vr_iof", Dinheiro(10)}});
    Itens.Edit();
    Itens.FieldByName(QStringLiteral("vr_ii")).SetAsCurrency(Currency(200));
    EXPECT_EQ(Vr("vr_despesas"), Currency(260));
    Itens.FieldByName(QStringLiteral("vr_iof")).SetAsCurrency(Currency(20));
    EXPECT_EQ(Vr("vr_despesas"), Currency(260));
}

TEST_F(TMotorImportacaoTest, TheAccountingTotalCarriesTheImportTaxes) {
    NovaLinha({{"acodproduto", QStringLiteral("X")}, {"vr_ii", Dinheiro(200)}});
    Importacao().AtualizarTotais();
    ASSERT_EQ(VrNota("VR_II"), Currency(200));
    Cabecalho({{"VR_ICMS_NORMAL", Dinheiro(180)}, {"VR_PIS", Dinheiro(16.5)}, {"VR_COFINS", Dinheiro(76)}});
    const Currency base = Importacao().TMotorFiscalNota::CalcularValorContabil();
    EXPECT_EQ(Importacao().CalcularValorContabil(), base + Currency(472.5));
}

// RIPI (Decreto 7.212/2010) art. 190, I, "b": the customs value plus the
// import tax, once. The line's expenses hold the II again (with the customs
// expenses and IOF) and stay out; the base counted it twice.
TEST_F(TMotorImportacaoTest, TheIPIBaseCountsTheImportTaxOnce_RIPIArt190) {
    const struct {
        double Valor, Frete, Seguro, DespesasAduaneiras, II;
        Currency Base, IPI;
    } casos[] = {
        {1000, 0, 0, 50, 200, Currency(1200), Currency(120)},
        {1000, 30, 5, 50, 200, Currency(1235), Currency(123.50)},
        {500, 0, 0, 20, 30, Currency(530), Currency(53)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Escrever({{"cst_ipi", "50"},
                  {"npercipi", 10},
                  {"nqtde", 1},
                  {"npreco", Dinheiro(c.Valor)},
                  {"vr_frete", Dinheiro(c.Frete)},
                  {"vr_seguro", Dinheiro(c.Seguro)},
                  {"vr_desp_adu", Dinheiro(c.DespesasAduaneiras)},
                  {"vr_ii", Dinheiro(c.II)}});
        EXPECT_EQ(Vr("vr_despesas"), Currency(c.DespesasAduaneiras + c.II));
        EXPECT_EQ(Vr("vr_base_ipi"), c.Base);
        EXPECT_EQ(Vr("nvaloripi"), c.IPI);
        Itens.Cancel();
    }
}

// LC 87/1996 art. 13, V, "e": every tax and contribution of the clearance is
// in the import's ICMS base, PIS- and COFINS-importação too; a typed one
// moves the line's base.
TEST_F(TMotorImportacaoTest, TheIcmsBaseCarriesPISAndCOFINSImportacao) {
    const struct {
        double Liquido, II, IOF, Despesas, IPI, PIS, COFINS, Aliquota;
        Currency Base;
    } casos[] = {
        {1000, 200, 0, 50, 120, 21, 96.5, 18, Currency(1814.02)},  // 1 487,50 ÷ 0,82
        {100, 10, 1, 2, 3, 2.1, 9.65, 4, Currency(133.07)},        // 127,75 ÷ 0,96
        {1000, 0, 0, 0, 0, 16.5, 76, 0, Currency(1092.50)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Liquido);
        Escrever({{"cst", "000"},
                  {"VrLiquido", Dinheiro(c.Liquido)},
                  {"vr_ii", Dinheiro(c.II)},
                  {"vr_iof", Dinheiro(c.IOF)},
                  {"vr_desp_adu", Dinheiro(c.Despesas)},
                  {"nvaloripi", Dinheiro(c.IPI)},
                  {"npercicms", c.Aliquota},
                  {"vr_pis", Dinheiro(c.PIS)},
                  {"vr_cofins", Dinheiro(c.COFINS)}});
        EXPECT_EQ(Importacao().CalcularBaseICMS(), c.Base);
        EXPECT_EQ(Vr("vr_base_icms"), c.Base);
        Itens.Cancel();
    }
}
