// The entry note's item taxes as the law computes them, read by the same
// rules as the outbound note: IPI on freight and expenses, the ST base with
// IPI, the interstate adjusted margin, FCP-ST, the CSOSN of a Simples
// Nacional company, and a note value spread over the items.
#include "ItensEntradaTeste.h"

#include <uQD_Classes.h>

#include <gtest/gtest.h>

namespace tst_uItensNotaEntradaLegislacao_impl {

class LegislacaoEntrada : public TItensEntradaTeste {
protected:
    LegislacaoEntrada() { Nota->Contexto().MetodoCalcVrICMS = 0; }
    // An item of one unit with the supplier's situation 10 and these rates, left in edit.
    void ItemST(double Preco, double MVA, double PercICMS, TValores Outros = {}) {
        Escrever({{"CST", "010"}, {"CST_B_NF", "10"}, {"NFATOR_RED", 1.0}, {"MVA", MVA}, {"NPERCICMS", PercICMS}});
        Escrever(Outros);
        Escrever({{"NQTDE", 1.0}, {"NPRECO", Dinheiro(Preco)}});
    }
};

// RIPI (Decreto 7.212/2010) art. 190, § 1º: freight and the other charges are
// part of the value the IPI is levied on. The first row is the issue's.
TEST_F(LegislacaoEntrada, IPISobreValorFreteSeguroEDespesas_RIPIArt190) {
    const struct {
        double Preco, Frete, Seguro, Despesas, Aliquota, IPI;
    } casos[] = {
        {100, 20, 0, 0, 10, 12.00},
        {1000, 50, 10, 40, 5, 55.00},
        {33.33, 1.11, 0, 0.56, 15, 5.25},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Preco);
        Escrever({{"NFATOR_RED", 1.0}, {"NPERCIPI", c.Aliquota}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(c.Preco)},
                  {"VR_FRETE", Dinheiro(c.Frete)}, {"VR_SEGURO", Dinheiro(c.Seguro)},
                  {"VR_DESPESAS", Dinheiro(c.Despesas)}});
        EXPECT_EQ(Texto(Vr("NVALORIPI")), Texto(Currency(c.IPI)));
        Itens.Cancel();
    }
}

// Convênio ICMS 142/2018, cláusula décima terceira: IPI, freight and expenses
// go into the ST base before the margin (40 %, 18 % the company state's rate).
TEST_F(LegislacaoEntrada, ABaseDaSTTemOIPI_Convenio142de2018Clausula13) {
    const struct {
        const char* Nome;
        double Frete, Despesas, PercIPI;
        double IPI, Base, BaseST, ICMSST;
    } casos[] = {
        {"issue's IPI line: 100 + freight 20", 20, 0, 10, 12.00, 120, 184.80, 11.66},
        {"freight and expenses", 10, 5, 10, 11.50, 115, 177.10, 11.18},
        {"no IPI", 0, 0, 0, 0, 100, 140, 7.20},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        ItemST(100, 40, 18, {{"NPERCIPI", c.PercIPI}});
        Escrever({{"VR_FRETE", Dinheiro(c.Frete)}, {"VR_DESPESAS", Dinheiro(c.Despesas)}});
        EXPECT_EQ(Texto(Vr("NVALORIPI")), Texto(Currency(c.IPI)));
        EXPECT_EQ(Texto(Vr("VR_BASE_ICMS")), Texto(Currency(c.Base)));
        EXPECT_EQ(Texto(Vr("VR_BASE_ICMS_ST")), Texto(Currency(c.BaseST)));
        EXPECT_EQ(Texto(Vr("VR_ICMS_ST")), Texto(Currency(c.ICMSST)));
        Itens.Cancel();
    }
}

// A purchase from another state takes the adjusted margin, as its supplier
// computed it: MVA ajustada = [(1 + MVA original) × (1 − ALQ inter) ÷
// (1 − ALQ intra)] − 1, the internal rate being the company state's.
TEST_F(LegislacaoEntrada, CompraInterestadualUsaAMVAAjustada) {
    const struct {
        const char* Nome;
        const char* UF;
        double MVA, Inter, Intra;
        double BaseST, ICMSST;
    } casos[] = {
        {"issue: 40 % from 12 % to 20,5 % is 54,97 %", "RJ", 40, 12, 20.5, 154.97, 19.77},
        {"40 % from 12 % to 18 % is 50,24 %", "RJ", 40, 12, 18, 150.24, 15.04},
        {"Protocolo 103/2014: 71,78 % from 12 % to 17 %", "RJ", 71.78, 12, 17, 182.13, 18.96},
        {"Convênio 104/2008: 35 % from 12 % to 17 %", "RJ", 35, 12, 17, 143.13, 12.33},
        {"from the same state", "SP", 40, 18, 18, 140, 7.20},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Nota->Contexto().UFParticipante = QString::fromLatin1(c.UF);
        Nota->Contexto().ICMSVendaUFEmpresa = c.Intra;
        ItemST(100, c.MVA, c.Inter);
        EXPECT_EQ(Texto(Vr("VR_BASE_ICMS_ST")), Texto(Currency(c.BaseST)));
        EXPECT_EQ(Texto(Vr("VR_ICMS_ST")), Texto(Currency(c.ICMSST)));
        Itens.Cancel();
    }
}

// FCP-ST: the ST base at the FCP rate less the own FCP, which is only taken
// off where it is due to the same state.
TEST_F(LegislacaoEntrada, FCPSTInterestadualSemAbaterOFCPProprio) {
    const struct {
        const char* Nome;
        const char* UF;
        double Inter, PercIPI;
        double BaseFCPST, FCP, FCPST;
    } casos[] = {
        {"same state: 2,80 less 2,00", "SP", 18, 0, 140, 2.00, 0.80},
        {"another state: 150,24 at 2 %", "RJ", 12, 0, 150.24, 2.00, 3.00},
        {"another state with IPI: the ST base", "RJ", 12, 10, 165.26, 2.00, 3.31},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Nota->Contexto().UFParticipante = QString::fromLatin1(c.UF);
        ItemST(100, 40, c.Inter, {{"NPERCIPI", c.PercIPI}});
        Escrever({{"PERC_FCP", 2.0}});
        EXPECT_EQ(Texto(Vr("VR_BASE_FCP_ST")), Texto(Vr("VR_BASE_ICMS_ST")));
        EXPECT_EQ(Texto(Vr("VR_BASE_FCP_ST")), Texto(Currency(c.BaseFCPST)));
        EXPECT_EQ(Texto(Vr("VR_FCP")), Texto(Currency(c.FCP)));
        EXPECT_EQ(Texto(Vr("VR_FCP_ST")), Texto(Currency(c.FCPST)));
        Itens.Cancel();
    }
}

// A Simples Nacional company's item shows a CSOSN whatever CST it carries.
TEST_F(LegislacaoEntrada, ItemDoSimplesSempreTemCSOSN) {
    Nota->Contexto().CRT = QStringLiteral("1");
    const struct {
        const char* CST;
        const char* CSOSN;
    } casos[] = {{"000", "0102"}, {"010", "0202"}, {"020", "0102"}, {"050", "0900"}, {"051", "0900"}, {"070", "0202"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CST);
        Escrever({{"CST", c.CST}, {"NFATOR_RED", 1.0}, {"NQTDE", 1.0}, {"NPRECO", Dinheiro(10)}});
        EXPECT_EQ(Tx("CSOSN"), QLatin1String(c.CSOSN));
        Itens.Cancel();
    }
}

// The spreads: a small item keeps its whole share; after a note
// discount the freight follows the net values, not the last item.
TEST_F(LegislacaoEntrada, RateioProporcionalComOsCentavosNosMaioresRestos) {
    const struct {
        const char* Nome;
        std::initializer_list<double> Precos;
        double Desconto, Frete;
        const char* Fretes;
    } casos[] = {
        {"1,99 and 98,01 with freight 1 000", {1.99, 98.01}, 0, 1000, "19,90;980,10"},
        {"four of 250 after a discount of 100", {250, 250, 250, 250}, 100, 100, "25,00;25,00;25,00;25,00"},
        {"a cent to the larger remainder", {10, 20, 70}, 0, 3.33, "0,33;0,67;2,33"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (double p : c.Precos) NovoItem(1, p);
        if (c.Desconto > 0) Cabecalho({{"NVALORDESC", Dinheiro(c.Desconto)}});
        Cabecalho({{"VALOR_FRETE", Dinheiro(c.Frete)}});
        EXPECT_EQ(Coluna("VR_FRETE"), QString::fromUtf8(c.Fretes));
        EXPECT_EQ(Texto(VrNota("VALOR_FRETE")), Texto(Currency(c.Frete)));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
    }
}

// A share an item refuses undoes the spread: every item and the totals keep
// what they had.
TEST_F(LegislacaoEntrada, UmaParteRecusadaDesfazORateio) {
    NovoItem(1, 60);
    NovoItem(1, 40);
    Cabecalho({{"VALOR_FRETE", Dinheiro(10)}});
    TField& frete = Itens.FieldByName(QStringLiteral("VR_FRETE"));
    frete.OnValidate = [antes = frete.OnValidate, this](TField& F) {
        if (antes) antes(F);
        if (Itens.FieldByName(QStringLiteral("ITEM_ID")).AsInteger() == 2)
            throw uQD_Classes::EValidationError(QStringLiteral("recusado"));
    };
    try {
        Nota->RatearValor(TCampoRateado::crFrete, Currency(50));
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("recusado"));
    }
    EXPECT_EQ(Coluna("VR_FRETE"), QStringLiteral("6,00;4,00"));
    EXPECT_EQ(Coluna("VR_BASE_ICMS"), QStringLiteral("66,00;44,00"));
    EXPECT_EQ(Texto(VrNota("VALOR_FRETE")), QStringLiteral("10,00"));
    EXPECT_FALSE(Nota->RateioEmAndamento());
    EXPECT_EQ(Itens.State(), dsBrowse);
}

}  // namespace tst_uItensNotaEntradaLegislacao_impl
