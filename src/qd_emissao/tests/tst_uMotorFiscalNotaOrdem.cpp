// The values of an outbound note do not depend on the order its fields are
// typed in: the same note typed in several orders gives the same taxes to
// the centavo, worked out by hand from the rules of the law.
#include "NotaTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tst_uMotorFiscalNotaOrdem_impl {

class TOrdemTest : public TNotaTeste {
protected:
    // Line A: situation 00, ICMS 18 %, FCP 2 %. Line B: situation 10, MVA
    // 40 %, ICMS and ST 18 %, FCP and FCP-ST 2 %.
    void CodigoA() { Escrever({{"cst", "000"}}); }
    void CodigoB() { Escrever({{"cst", "010"}}); }
    void TaxasA() { Escrever({{"npercicms", 18}, {"perc_fcp", 2}}); }
    void TaxasB() {
        Escrever({{"mva", 40}, {"npercicms", 18}, {"perc_icms_st", 18}, {"perc_fcp", 2}, {"perc_fcp_st", 2}});
    }
    void Preco(double Valor) { Escrever({{"nqtde", 1}, {"npreco", Dinheiro(Valor)}}); }
    // The line posted and the note's totals brought up to date, as the form does.
    void Gravar() {
        Itens.Post();
        Motor->AtualizarTotais();
    }
    void Frete() { Cabecalho({{"VALOR_FRETE", Dinheiro(30)}}); }
    void Seguro() { Cabecalho({{"VALOR_SEGURO", Dinheiro(15)}}); }
    void Despesas() { Cabecalho({{"OUTRAS_DESPESAS", Dinheiro(7.5)}}); }
    void Desconto() { Cabecalho({{"NVALORDESC", Dinheiro(15)}}); }
    // Line n (1 or 2) in edit.
    void Editar(int N) {
        Itens.First();
        if (N == 2) Itens.Next();
        Itens.Edit();
    }
};

// Line A: 1 000,00; line B: 500,00. The discount 15,00 goes by the gross
// values (10,00 and 5,00): net 990,00 and 495,00, so freight 30,00,
// insurance 15,00 and expenses 7,50 go two to one (20,00/10,00,
// 10,00/5,00, 5,00/2,50).
// A: base 990 + 20 + 10 + 5 = 1 025,00, ICMS 18 % = 184,50, FCP 2 % = 20,50.
// B: base 495 + 10 + 5 + 2,50 = 512,50, ICMS 92,25, FCP 10,25; ST base
// 512,50 × 1,40 = 717,50 (LC 87/1996 art. 8º, II), ST 129,15 − 92,25 =
// 36,90; FCP-ST 2 % of 717,50 = 14,35 less the own 10,25 = 4,10.
TEST_F(TOrdemTest, TheSameNoteInAnyOrderHasTheSameTaxes) {
    const std::vector<std::pair<const char*, std::function<void()>>> ordens{
        {"rates before the prices, header after the lines",
         [this] {
             CodigoA();
             TaxasA();
             Preco(1000);
             Gravar();
             CodigoB();
             TaxasB();
             Preco(500);
             Gravar();
             Frete();
             Seguro();
             Despesas();
             Desconto();
         }},
        {"prices before the rates, the discount first",
         [this] {
             CodigoA();
             Preco(1000);
             TaxasA();
             Gravar();
             CodigoB();
             Preco(500);
             TaxasB();
             Gravar();
             Desconto();
             Despesas();
             Seguro();
             Frete();
         }},
        {"the rates of B typed after the spread",
         [this] {
             CodigoA();
             TaxasA();
             Preco(1000);
             Gravar();
             CodigoB();
             Preco(500);
             Gravar();
             Frete();
             Desconto();
             Seguro();
             Despesas();
             Editar(2);
             TaxasB();
             Gravar();
         }},
        {"freight, insurance and expenses before the lines",
         [this] {
             Frete();
             Seguro();
             Despesas();
             CodigoA();
             TaxasA();
             Preco(1000);
             Gravar();
             CodigoB();
             TaxasB();
             Preco(500);
             Gravar();
             Desconto();
         }},
        {"the discount between the lines",
         [this] {
             CodigoA();
             TaxasA();
             Preco(1000);
             Gravar();
             Desconto();
             Frete();
             CodigoB();
             TaxasB();
             Preco(500);
             Gravar();
             Seguro();
             Despesas();
         }},
        {"a price edited after the spread",
         [this] {
             CodigoA();
             TaxasA();
             Preco(800);
             Gravar();
             CodigoB();
             TaxasB();
             Preco(500);
             Gravar();
             Frete();
             Seguro();
             Despesas();
             Desconto();
             Editar(1);
             Preco(1000);
             Gravar();
         }},
    };
    for (const auto& [nome, digitar] : ordens) {
        SCOPED_TRACE(nome);
        digitar();
        EXPECT_EQ(Coluna("nvalordesc"), QStringLiteral("10,00;5,00"));
        EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("20,00;10,00"));
        EXPECT_EQ(Coluna("vr_seguro"), QStringLiteral("10,00;5,00"));
        EXPECT_EQ(Coluna("vr_despesas"), QStringLiteral("5,00;2,50"));
        EXPECT_EQ(Coluna("vr_base_icms"), QStringLiteral("1025,00;512,50"));
        EXPECT_EQ(Coluna("vr_icms"), QStringLiteral("184,50;92,25"));
        EXPECT_EQ(Coluna("vr_base_fcp"), QStringLiteral("1025,00;512,50"));
        EXPECT_EQ(Coluna("vr_fcp"), QStringLiteral("20,50;10,25"));
        EXPECT_EQ(Coluna("vr_base_icms_st"), QStringLiteral("0,00;717,50"));
        EXPECT_EQ(Coluna("vr_icms_st"), QStringLiteral("0,00;36,90"));
        EXPECT_EQ(Coluna("vr_base_fcp_st"), QStringLiteral("0,00;717,50"));
        EXPECT_EQ(Coluna("vr_fcp_st"), QStringLiteral("0,00;4,10"));
        Motor->AtualizarTotais();
        EXPECT_EQ(VrNota("VR_FCP"), Currency(30.75));
        EXPECT_EQ(VrNota("VR_FCP_ST"), Currency(4.10));
        EXPECT_EQ(VrNota("VR_ICMS_SUBST"), Currency(36.90));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Cabecalho({{"NVALORDESC", Dinheiro(0)},
                   {"VALOR_FRETE", Dinheiro(0)},
                   {"VALOR_SEGURO", Dinheiro(0)},
                   {"OUTRAS_DESPESAS", Dinheiro(0)}});
        Motor->AtualizarTotais();
    }
}

}  // namespace tst_uMotorFiscalNotaOrdem_impl
