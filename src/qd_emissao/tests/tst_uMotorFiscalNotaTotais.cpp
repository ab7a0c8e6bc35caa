// Line subtotals, discounts, the note's totals and accounting value, and the
// spreading of a note value over its lines.
#include "NotaTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_uMotorFiscalNotaTotais_impl {

class TTotaisTest : public TNotaTeste {
protected:
    // Lines of one unit at these prices, posted.
    void Linhas(std::initializer_list<double> Precos) {
        for (double p : Precos) NovaLinha({{"cst", "000"}, {"nqtde", 1}, {"npreco", Dinheiro(p)}});
    }
};

struct TCasoSubtotal {
    const char* Nome;
    const char* Finalidade;
    const char* MetodoArred;
    double Qtde, Preco, Subtotal;
};

TEST_F(TTotaisTest, SubtotalByPurposeAndRoundingSetting) {
    const TCasoSubtotal casos[] = {
        {"ABNT rounds 7 up", "1", "A", 1, 2.675, 2.68},
        {"truncation", "1", "T", 1, 2.675, 2.67},
        {"ABNT keeps 0 even", "1", "A", 3, 0.335, 1.00},
        {"truncation of 1,005", "1", "T", 3, 0.335, 1.00},
        {"a complementary note counts one unit", "2", "A", 0, 100, 100},
        {"a complementary note keeps four places", "2", "T", 3, 0.3333, 0.9999},
    };
    for (const TCasoSubtotal& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"FIN_NFE", c.Finalidade}});
        Parametrizar([&c](TParametrosFiscais& P) { P.MetodoArred = QString::fromLatin1(c.MetodoArred); });
        Escrever({{"nqtde", c.Qtde}, {"npreco", Dinheiro(c.Preco)}});
        EXPECT_EQ(Vr("ncalcsubtotal"), Currency(c.Subtotal));
        EXPECT_EQ(Vr("VrLiquido"), Currency(c.Subtotal));
        Itens.Cancel();
    }
}

TEST_F(TTotaisTest, LineDiscountByPercentageAndByValue) {
    const struct {
        const char* Metodo;
        double Desconto;
    } regras[] = {{"A", 0.26}, {"T", 0.25}};  // 10 % of 2,585: ABNT of 2,58 → 0,258 → 0,26; else 0,2585 → 0,25
    for (const auto& r : regras) {
        SCOPED_TRACE(r.Metodo);
        Parametrizar([&r](TParametrosFiscais& P) { P.MetodoArred = QString::fromLatin1(r.Metodo); });
        Escrever({{"nqtde", 1}, {"npreco", Dinheiro(2.585)}, {"npercdesc", 10}});
        EXPECT_EQ(Vr("vr_desc"), Currency(r.Desconto));
        EXPECT_EQ(Vr("nvalordesc"), Currency(r.Desconto));
        Itens.Cancel();
    }
    Escrever({{"nqtde", 2}, {"npreco", Dinheiro(50)}, {"vr_desc", Dinheiro(12.5)}});
    EXPECT_DOUBLE_EQ(Nr("npercdesc"), 12.5);
    EXPECT_EQ(Vr("vr_liq"), Currency(87.5));
    Escrever({{"nqtde", 4}});  // the percentage follows the new subtotal
    EXPECT_EQ(Vr("vr_desc"), Currency(25));
    EXPECT_EQ(Vr("VrLiquido"), Currency(175));
}

TEST_F(TTotaisTest, FreightTypedAsAPercentageOnlyWithAutomaticCalculation) {
    Escrever({{"nqtde", 1}, {"npreco", Dinheiro(200)}, {"npercfrete", 5}});
    EXPECT_EQ(Vr("vr_frete"), Currency(10));
    Motor->SetCalcAuto(false);
    Escrever({{"npercfrete", 10}});
    EXPECT_EQ(Vr("vr_frete"), Currency(10));
    Escrever({{"vr_seguro", Dinheiro(50)}});  // insurance rewrites its percentage always
    EXPECT_DOUBLE_EQ(Nr("npercseguro"), 25);
}

TEST_F(TTotaisTest, TotalsSeparateGoodsFromServices) {
    Escrever({{"cst", "000"}, {"npercicms", 18}, {"cst_ipi", "50"}, {"npercipi", 10}, {"nqtde", 2},
              {"npreco", Dinheiro(50)}, {"vr_frete", Dinheiro(10)}, {"vr_desc", Dinheiro(5)}});
    Itens.Post();
    NovaLinha({{"tipoproduto", "3"}, {"niss", 5}, {"nqtde", 1}, {"npreco", Dinheiro(40)}});
    Motor->AtualizarTotais();
    EXPECT_EQ(VrNota("NTOTAL"), Currency(100));
    EXPECT_EQ(VrNota("BASE_ISS"), Currency(40));
    EXPECT_EQ(VrNota("VR_ISS"), Currency(2));
    EXPECT_EQ(VrNota("BASE_ICMS_NORMAL"), Currency(105));  // 95 + 10
    EXPECT_EQ(VrNota("VR_ICMS_NORMAL"), Currency(18.90));
    EXPECT_EQ(VrNota("VALOR_IPI"), Currency(10.50));  // on 95 + 10 of freight (RIPI art. 190)
    EXPECT_EQ(VrNota("NVALORDESC"), Currency(5));
    EXPECT_EQ(VrNota("VALOR_FRETE"), Currency(10));
    // 100 + 10 frete + 10,50 IPI + 40 ISS − 5
    EXPECT_EQ(VrNota("VALOR_CONTABIL"), Currency(155.50));

    Cabecalho({{"FIN_NFE", "2"}, {"VALOR_CONTABIL", Dinheiro(1)}});
    Motor->AtualizarTotais();
    EXPECT_EQ(VrNota("VALOR_CONTABIL"), Currency(1));  // typed on a complementary note
}

struct TCasoRateio {
    const char* Nome;
    std::initializer_list<double> Precos;
    const char* Coluna;
    TTipoRateio Tipo;
    double Valor;
    const char* Esperado;
};

// The shares follow the lines' values, each its whole cents, the cents left
// to the largest remainders (equal ones: the later line).
TEST_F(TTotaisTest, ApportionmentOverTheLines) {
    const TCasoRateio casos[] = {
        {"freight 30/30/40", {30, 30, 40}, "vr_frete", TTipoRateio::Frete, 10, "3,00;3,00;4,00"},
        {"freight over thirds", {33.33, 33.33, 33.33}, "vr_frete", TTipoRateio::Frete, 10, "3,33;3,33;3,34"},
        {"insurance", {30, 30, 40}, "vr_seguro", TTipoRateio::Seguro, 1, "0,30;0,30;0,40"},
        {"expenses", {10, 20, 70}, "vr_despesas", TTipoRateio::Despesas, 3.33, "0,33;0,67;2,33"},
        {"discount", {30, 30, 40}, "vr_desc", TTipoRateio::Desconto, 10, "3,00;3,00;4,00"},
        {"additional cost", {30, 30, 40}, "vr_custo_adic", TTipoRateio::CustoAdicional, 10, "3,00;3,00;4,00"},
        {"additional freight cost", {25, 75}, "vr_custo_adic_frete", TTipoRateio::CustoAdicionalFrete, 1,
         "0,25;0,75"},
    };
    for (const TCasoRateio& c : casos) {
        SCOPED_TRACE(c.Nome);
        Linhas(c.Precos);
        Motor->AtualizarTotais();
        Motor->Ratear(c.Tipo, Currency(c.Valor));
        EXPECT_EQ(Coluna(c.Coluna), QString::fromLatin1(c.Esperado));
        Dados.Cancel();
        Dados.Append();
        Cabecalho({{"FIN_NFE", "1"}, {"AUF", "SP"}, {"MODELO", "55"}, {"TIPO", "S"}, {"ATIPO", "01"},
                   {"CFOP", "5102"}});
    }
}

// The shares are weighed by the lines themselves, not by the header's goods
// total (stale here at zero); lines with no value to weigh leave the whole
// value to the last one.
TEST_F(TTotaisTest, TheLinesWeighTheSharesNotTheHeaderTotal) {
    Linhas({30, 70});
    Cabecalho({{"NTOTAL", Dinheiro(0)}});
    Motor->Ratear(TTipoRateio::Frete, Currency(10));
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("3,00;7,00"));
    Cabecalho({{"NTOTAL", Dinheiro(0)}});
    Motor->Ratear(TTipoRateio::Desconto, Currency(10));
    EXPECT_EQ(Coluna("vr_desc"), QStringLiteral("3,00;7,00"));
    Itens.First();
    EXPECT_DOUBLE_EQ(Nr("npercdesc"), 10);

    for (Itens.First(); !Itens.Eof();) Itens.Delete();
    NovaLinha({{"nqtde", 1}, {"npreco", Dinheiro(0)}});
    NovaLinha({{"nqtde", 1}, {"npreco", Dinheiro(0)}});
    Motor->Ratear(TTipoRateio::Frete, Currency(10));
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("0,00;10,00"));
}

TEST_F(TTotaisTest, NoteValuesTypedOnTheHeaderAreSpread) {
    Linhas({100, 50});
    Motor->AtualizarTotais();
    Cabecalho({{"VALOR_FRETE", Dinheiro(15)}});
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("10,00;5,00"));
    EXPECT_EQ(VrNota("VALOR_FRETE"), Currency(15));
    Motor->AplicarPercentualAcrescimo(0.02);  // 2 % of 150
    EXPECT_EQ(VrNota("OUTRAS_DESPESAS"), Currency(3));
    EXPECT_EQ(Coluna("vr_despesas"), QStringLiteral("2,00;1,00"));
    Cabecalho({{"VR_CUSTO_ADIC", Dinheiro(6)}});
    EXPECT_EQ(Coluna("vr_custo_adic"), QStringLiteral("4,00;2,00"));

    double mostrado = 0;
    Motor->OnPercentualDesconto = [&mostrado](double P) { mostrado = P; };
    Motor->AplicarPercentualDesconto(0.05);
    EXPECT_EQ(VrNota("NVALORDESC"), Currency(7.50));
    EXPECT_EQ(Coluna("vr_desc"), QStringLiteral("5,00;2,50"));
    EXPECT_DOUBLE_EQ(mostrado, 5);
    // After the discount the net values 95 and 47,50 weigh the insurance.
    Cabecalho({{"VALOR_SEGURO", Dinheiro(15)}});
    EXPECT_EQ(Coluna("vr_seguro"), QStringLiteral("10,00;5,00"));
}

// Before any line: a value typed on the header, a percentage and the
// totals find no line to go back to, and nothing to spread.
TEST_F(TTotaisTest, HeaderValuesBeforeAnyLine) {
    Cabecalho({{"VALOR_FRETE", Dinheiro(15)}, {"VALOR_IPI", Dinheiro(2)}});
    Motor->AplicarPercentualDesconto(0.05);
    Motor->AtualizarTotais();
    EXPECT_EQ(VrNota("VALOR_FRETE"), Currency());
    EXPECT_EQ(VrNota("NVALORDESC"), Currency());
    EXPECT_EQ(Itens.RecordCount(), 0);
}

TEST_F(TTotaisTest, RefusedNoteAndLineValues) {
    Linhas({100});
    Motor->AtualizarTotais();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Cabecalho({{"NVALORDESC", Dinheiro(100.01)}}); }, QStringLiteral("Desconto inválido")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Motor->Ratear(6, Currency(1)); },
                                                          QStringLiteral("Tipo de rateamento nao suportado")));
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("0,00"));
}

}  // namespace tst_uMotorFiscalNotaTotais_impl
