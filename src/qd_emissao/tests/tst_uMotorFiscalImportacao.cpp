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
