// The values of an entry note do not depend on the order its fields are
// typed in: the same note typed in several orders gives the same taxes to
// the centavo, worked out by hand from the rules of the law.
#include "ItensEntradaTeste.h"

#include <uQD_Classes.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tst_uItensNotaEntradaOrdem_impl {

class OrdemEntrada : public TItensEntradaTeste {
protected:
    OrdemEntrada() { Nota->Contexto().MetodoCalcVrICMS = 0; }
    // The rates of item A (situation 00, ICMS 18 %, FCP 2 %) and item B
    // (situation 10, MVA 40 %, ICMS 18 %, FCP 2 %, FCP-ST 2 %).
    void TaxasA() { Escrever({{"NPERCICMS", 18.0}, {"PERC_FCP", 2.0}}); }
    void TaxasB() { Escrever({{"MVA", 40.0}, {"NPERCICMS", 18.0}, {"PERC_FCP", 2.0}, {"PERC_FCP_ST", 2.0}}); }
    void CodigosA() { Escrever({{"CST", "000"}, {"CST_B_NF", "00"}, {"NFATOR_RED", 1.0}, {"TIPOPRODUTO", "0"}}); }
    void CodigosB() { Escrever({{"CST", "010"}, {"CST_B_NF", "10"}, {"NFATOR_RED", 1.0}, {"TIPOPRODUTO", "0"}}); }
    void Preco(double Valor) { Escrever({{"NQTDE", 1.0}, {"NPRECO", Dinheiro(Valor)}}); }
    void Frete() { Cabecalho({{"VALOR_FRETE", Dinheiro(30)}}); }
    void Seguro() { Cabecalho({{"VALOR_SEGURO", Dinheiro(15)}}); }
    void Despesas() { Cabecalho({{"OUTRAS_DESPESAS", Dinheiro(7.5)}}); }
    void Desconto() { Cabecalho({{"NVALORDESC", Dinheiro(15)}}); }
    // Item n (1 or 2) in edit.
    void Editar(int N) {
        Itens.First();
        if (N == 2) Itens.Next();
        Itens.Edit();
    }
};

// Item A: 1 000,00; item B: 500,00. The discount 15,00 goes by the gross
// values (10,00 and 5,00): net 990,00 and 495,00, so freight 30,00,
// insurance 15,00 and expenses 7,50 go two to one (20,00/10,00,
// 10,00/5,00, 5,00/2,50).
// A: base 990 + 20 + 10 + 5 = 1 025,00, ICMS 18 % = 184,50, FCP 2 % = 20,50.
// B: base 495 + 10 + 5 + 2,50 = 512,50, ICMS 92,25, FCP 10,25; ST base
// 512,50 × 1,40 = 717,50, ST 129,15 − 92,25 = 36,90; FCP-ST 2 % of 717,50 =
// 14,35 less the own 10,25 = 4,10.
TEST_F(OrdemEntrada, TheSameNoteInAnyOrderHasTheSameTaxes) {
    const std::vector<std::pair<const char*, std::function<void()>>> ordens{
        {"rates before the prices, header after the lines",
         [this] {
             CodigosA();
             TaxasA();
             Preco(1000);
             Itens.Post();
             CodigosB();
             TaxasB();
             Preco(500);
             Itens.Post();
             Frete();
             Seguro();
             Despesas();
             Desconto();
         }},
        {"prices before the rates, the discount first",
         [this] {
             CodigosA();
             Preco(1000);
             TaxasA();
             Itens.Post();
             CodigosB();
             Preco(500);
             TaxasB();
             Itens.Post();
             Desconto();
             Despesas();
             Seguro();
             Frete();
         }},
        {"the rates of B typed after the spread",
         [this] {
             CodigosA();
             TaxasA();
             Preco(1000);
             Itens.Post();
             CodigosB();
             Preco(500);
             Itens.Post();
             Frete();
             Desconto();
             Seguro();
             Despesas();
             Editar(2);
             TaxasB();
             Itens.Post();
         }},
        {"the rates of A typed again after the spread, the FCP first",
         [this] {
             CodigosA();
             Escrever({{"NPERCICMS", 12.0}, {"PERC_FCP", 1.0}});
             Preco(1000);
             Itens.Post();
             CodigosB();
             TaxasB();
             Preco(500);
             Itens.Post();
             Seguro();
             Despesas();
             Frete();
             Desconto();
             Editar(1);
             Escrever({{"PERC_FCP", 2.0}, {"NPERCICMS", 18.0}});
             Itens.Post();
         }},
        // A discount above the goods is refused, so it comes once they are in.
        {"freight, insurance and expenses before the lines",
         [this] {
             Frete();
             Seguro();
             Despesas();
             CodigosA();
             TaxasA();
             Preco(1000);
             Itens.Post();
             CodigosB();
             TaxasB();
             Preco(500);
             Itens.Post();
             Desconto();
         }},
        {"the discount between the lines",
         [this] {
             CodigosA();
             TaxasA();
             Preco(1000);
             Itens.Post();
             Desconto();
             Frete();
             CodigosB();
             TaxasB();
             Preco(500);
             Itens.Post();
             Seguro();
             Despesas();
         }},
        {"a price edited after the spread",
         [this] {
             CodigosA();
             TaxasA();
             Preco(800);
             Itens.Post();
             CodigosB();
             TaxasB();
             Preco(500);
             Itens.Post();
             Frete();
             Seguro();
             Despesas();
             Desconto();
             Editar(1);
             Preco(1000);
             Itens.Post();
         }},
    };
    for (const auto& [nome, digitar] : ordens) {
        SCOPED_TRACE(nome);
        digitar();
        EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("10,00;5,00"));
        EXPECT_EQ(Coluna("VR_FRETE"), QStringLiteral("20,00;10,00"));
        EXPECT_EQ(Coluna("VR_SEGURO"), QStringLiteral("10,00;5,00"));
        EXPECT_EQ(Coluna("VR_DESPESAS"), QStringLiteral("5,00;2,50"));
        EXPECT_EQ(Coluna("VR_BASE_ICMS"), QStringLiteral("1025,00;512,50"));
        EXPECT_EQ(Coluna("VR_ICMS"), QStringLiteral("184,50;92,25"));
        EXPECT_EQ(Coluna("VR_BASE_FCP"), QStringLiteral("1025,00;512,50"));
        EXPECT_EQ(Coluna("VR_FCP"), QStringLiteral("20,50;10,25"));
        EXPECT_EQ(Coluna("VR_BASE_ICMS_ST"), QStringLiteral("0,00;717,50"));
        EXPECT_EQ(Coluna("VR_ICMS_ST"), QStringLiteral("0,00;36,90"));
        EXPECT_EQ(Coluna("VR_BASE_FCP_ST"), QStringLiteral("0,00;717,50"));
        EXPECT_EQ(Coluna("VR_FCP_ST"), QStringLiteral("0,00;4,10"));
        EXPECT_EQ(Texto(VrNota("VR_FCP")), QStringLiteral("30,75"));
        EXPECT_EQ(Texto(VrNota("VR_FCP_ST")), QStringLiteral("4,10"));
        EXPECT_EQ(Texto(VrNota("VR_ICMS_SUBST")), QStringLiteral("36,90"));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Cabecalho({{"NVALORDESC", Dinheiro(0)},
                   {"VALOR_FRETE", Dinheiro(0)},
                   {"VALOR_SEGURO", Dinheiro(0)},
                   {"OUTRAS_DESPESAS", Dinheiro(0)}});
    }
}

}  // namespace tst_uItensNotaEntradaOrdem_impl
