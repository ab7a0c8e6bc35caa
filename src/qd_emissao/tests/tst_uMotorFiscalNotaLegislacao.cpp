// The taxes of a line as the law computes them, typed the way a user types
// a note: the ST base with IPI, freight and expenses; the interstate adjusted
// margin; FCP-ST; the base dupla DIFAL; freight on an ST line; a note value
// spread over the lines, also above the goods and before a discount; the
// CSOSN of a Simples Nacional line.
#include "NotaTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_uMotorFiscalNotaLegislacao_impl {

class TLegislacaoTest : public TNotaTeste {
protected:
    // A CST 10 line of one unit at Preco with these rates, left in edit.
    void LinhaST(double Preco, double MVA, double PercICMS, double PercST, double PercFCP, double PercFCPST,
                 TValores Outros = {}) {
        Escrever({{"cst", "010"},
                  {"mva", MVA},
                  {"npercicms", PercICMS},
                  {"perc_icms_st", PercST},
                  {"perc_fcp", PercFCP},
                  {"perc_fcp_st", PercFCPST}});
        Escrever(Outros);
        Escrever({{"nqtde", 1}, {"npreco", Dinheiro(Preco)}});
    }
};

struct TCasoFreteST {
    const char* Nome;
    double Preco, PercFCP;
    std::initializer_list<double> Fretes;  // typed in turn
    double Base, ICMS, BaseST, ICMSST, FCP, FCPST;
};

// The line: CST 10 of 10,00, MVA 40 %, FCP-ST 2 %, freight 10,00 was
// refused ("Não pode ser negativo") because the own FCP base was written and
// the FCP-ST taken against the old ST base. Both bases are written before
// either tax, whether the freight goes up or down.
TEST_F(TLegislacaoTest, FreightOnAnSTLineWithFCPSTIsTaken) {
    const TCasoFreteST casos[] = {
        {"issue: 10,00 with freight 10,00", 10, 0, {10}, 20, 3.60, 28.00, 1.44, 0, 0.56},
        {"own FCP too, freight 50,00", 100, 2, {50}, 150, 27.00, 210.00, 10.80, 3.00, 1.20},
        {"freight lowered from 10,00 to 2,00", 10, 2, {10, 2}, 12, 2.16, 16.80, 0.86, 0.24, 0.10},
    };
    for (const TCasoFreteST& c : casos) {
        SCOPED_TRACE(c.Nome);
        LinhaST(c.Preco, 40, 18, 18, c.PercFCP, 2);
        for (double f : c.Fretes) EXPECT_NO_THROW(Escrever({{"vr_frete", Dinheiro(f)}}));
        EXPECT_EQ(Vr("vr_base_icms"), Currency(c.Base));
        EXPECT_EQ(Vr("vr_icms"), Currency(c.ICMS));
        EXPECT_EQ(Vr("vr_base_icms_st"), Currency(c.BaseST));
        EXPECT_EQ(Vr("vr_icms_st"), Currency(c.ICMSST));
        EXPECT_EQ(Vr("vr_base_fcp_st"), Currency(c.BaseST));
        EXPECT_EQ(Vr("vr_fcp"), Currency(c.FCP));
        EXPECT_EQ(Vr("vr_fcp_st"), Currency(c.FCPST));
        Itens.Cancel();
    }
}

// The header freight of 900 over ST lines of 100 and 10 stopped after
// the first line. It is spread whole; and a share a line refuses undoes the
// spread: lines, header and bases keep what they had.
TEST_F(TLegislacaoTest, AHeaderSpreadIsAllOrNothing) {
    for (double p : {100.0, 10.0}) {
        LinhaST(p, 40, 18, 18, 0, 2);
        Itens.Post();
    }
    Motor->AtualizarTotais();
    EXPECT_NO_THROW(Cabecalho({{"VALOR_FRETE", Dinheiro(900)}}));
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("818,18;81,82"));
    EXPECT_EQ(VrNota("VALOR_FRETE"), Currency(900));
    EXPECT_EQ(VrNota("BASE_ICMS_NORMAL"), Currency(1010));  // 918,18 + 91,82
    EXPECT_EQ(VrNota("BASE_ICMS_SUBST"), Currency(1413.99));  // 1 285,45 + 128,54, each cut

    // The second line refuses any new share.
    TField& frete = Itens.FieldByName(QStringLiteral("vr_frete"));
    frete.OnValidate = [antes = frete.OnValidate, this](TField& F) {
        if (antes) antes(F);
        if (Itens.FieldByName(QStringLiteral("item_id")).AsInteger() == 2)
            throw uAppCore::EValidationError(QStringLiteral("recusado"));
    };
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Cabecalho({{"VALOR_FRETE", Dinheiro(30)}}); },
                                                          QStringLiteral("recusado")));
    EXPECT_EQ(Coluna("vr_frete"), QStringLiteral("818,18;81,82"));
    EXPECT_EQ(Coluna("vr_base_icms"), QStringLiteral("918,18;91,82"));
    EXPECT_EQ(VrNota("VALOR_FRETE"), Currency(900));
    EXPECT_EQ(VrNota("BASE_ICMS_NORMAL"), Currency(1010));
    EXPECT_EQ(Itens.State(), dsBrowse);
    EXPECT_FALSE(Motor->Rateando());
}

struct TCasoBaseST {
    const char* Nome;
    const char* CST;
    double Fator, Preco, Frete, Despesas, PercIPI;
    double IPI, Base, BaseST, ICMSST;
};

// Convênio ICMS 142/2018, cláusula décima terceira: the ST base has the IPI,
// freight, insurance and other charges before the margin (40 %, 18 % both
// rates, a contributor who resells: the own base has no IPI, LC 87/1996
// art. 13, § 2º).
TEST_F(TLegislacaoTest, TheSTBaseHasTheIPI_Convenio142de2018Clausula13) {
    const TCasoBaseST casos[] = {
        {"issue's IPI line: 100 + freight 20, IPI 12,00", "010", 1, 100, 20, 0, 10, 12.00, 120, 184.80, 11.66},
        {"freight and expenses", "010", 1, 100, 10, 5, 10, 11.50, 115, 177.10, 11.18},
        {"situation 70 reduces both", "070", 0.6, 100, 0, 0, 10, 10.00, 60, 92.40, 5.83},
    };
    for (const TCasoBaseST& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escrever({{"cst", c.CST}, {"nfator_red", c.Fator}, {"mva", 40}, {"npercicms", 18}, {"perc_icms_st", 18},
                  {"cst_ipi", "50"}, {"npercipi", c.PercIPI}, {"nqtde", 1}, {"npreco", Dinheiro(c.Preco)},
                  {"vr_frete", Dinheiro(c.Frete)}, {"vr_despesas", Dinheiro(c.Despesas)}});
        EXPECT_EQ(Vr("nvaloripi"), Currency(c.IPI));
        EXPECT_EQ(Vr("vr_base_icms"), Currency(c.Base));
        EXPECT_EQ(Vr("vr_base_icms_st"), Currency(c.BaseST));
        EXPECT_EQ(Vr("vr_icms_st"), Currency(c.ICMSST));
        Itens.Cancel();
    }
}

struct TCasoMVA {
    const char* Nome;
    const char* UF;
    const char* CRT;
    double MVA, Inter, Intra;
    double BaseST, ICMSST;
};

// Interstate the margin registered is adjusted: MVA ajustada =
// [(1 + MVA-ST original) × (1 − ALQ inter) ÷ (1 − ALQ intra)] − 1. Inside the
// state, or from a Simples Nacional company, the original one.
TEST_F(TLegislacaoTest, InterstateSTTakesTheAdjustedMargin) {
    const TCasoMVA casos[] = {
        {"issue: 40 % from 12 % to 20,5 % is 54,97 %", "RJ", "3", 40, 12, 20.5, 154.97, 19.77},
        {"Protocolo 103/2014: 71,78 % from 12 % to 17 % is 82,13 %", "RJ", "3", 71.78, 12, 17, 182.13, 18.96},
        {"imported at 4 % to 18 %: 63,90 %", "RJ", "3", 40, 4, 18, 163.90, 25.50},
        {"Convênio 104/2008: 35 % from 12 % to 17 % is 43,13 %", "RJ", "3", 35, 12, 17, 143.13, 12.33},
        {"inside the state", "SP", "3", 40, 18, 18, 140, 7.20},
        {"a Simples Nacional sender", "RJ", "1", 40, 12, 20.5, 140, 16.70},
    };
    for (const TCasoMVA& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametrizar([&c](TParametrosFiscais& P) { P.CRT = QString::fromLatin1(c.CRT); });
        Cabecalho({{"AUF", c.UF}});
        LinhaST(100, c.MVA, c.Inter, c.Intra, 0, 0);
        EXPECT_EQ(Vr("vr_base_icms_st"), Currency(c.BaseST));
        EXPECT_EQ(Vr("vr_icms_st"), Currency(c.ICMSST));
        Itens.Cancel();
    }
}

// The FCP-ST is the ST base at the FCP-ST rate less the own FCP; interstate
// no own FCP is due (the FCP adds to the internal rate only), so the line
// charges none and nothing comes off (the under-charge). A final
// consumer's FCP-ST base is the ST base, IPI included.
TEST_F(TLegislacaoTest, FCPSTInterstateIsWhole) {
    const struct {
        const char* Nome;
        const char* UF;
        TValores Nota;
        double PercICMS, PercST, PercIPI;
        double BaseFCPST, FCP, FCPST;
    } casos[] = {
        {"inside the state: 2,80 less 2,00", "SP", {}, 18, 18, 0, 140, 2.00, 0.80},
        {"interstate: 154,97 at 2 %, nothing off", "RJ", {}, 12, 20.5, 0, 154.97, 0, 3.10},
        {"a final consumer with IPI", "RJ", {{"IND_FINAL", "T"}}, 12, 20.5, 10, 170.46, 0, 3.41},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"AUF", c.UF}, {"IND_FINAL", "F"}});
        Cabecalho(c.Nota);
        LinhaST(100, 40, c.PercICMS, c.PercST, 2, 2, {{"cst_ipi", "50"}, {"npercipi", c.PercIPI}});
        EXPECT_EQ(Vr("vr_base_fcp_st"), Vr("vr_base_icms_st"));
        EXPECT_EQ(Vr("vr_base_fcp_st"), Currency(c.BaseFCPST));
        EXPECT_EQ(Vr("vr_fcp"), Currency(c.FCP));
        EXPECT_EQ(Vr("vr_fcp_st"), Currency(c.FCPST));
        Itens.Cancel();
    }
}

// The FCP-ST less the own FCP only where the note charges one. A Simples
// Nacional sender's CSOSN groups have no own FCP (vBCFCP, pFCP, vFCP are not
// in ICMSSN101 to ICMSSN900 of the NF-e layout), nor has situation 30: the
// FCP-ST is then the FCP-ST base at its rate, whole.
TEST_F(TLegislacaoTest, FCPSTLessTheOwnFCPOnlyWhereOneIsDue) {
    const struct {
        const char* Nome;
        const char* CRT;
        const char* CST;
        double Fator;
        double BaseFCP, FCP, BaseFCPST, FCPST;
    } casos[] = {
        {"regime normal: 2,80 less 2,00", "3", "010", 1, 100, 2.00, 140, 0.80},
        {"regime normal, reduced: 1,68 less 1,20", "3", "070", 0.6, 60, 1.20, 84, 0.48},
        {"Simples Nacional: no own FCP", "1", "010", 1, 0, 0, 140, 2.80},
        {"Simples Nacional, reduced", "1", "070", 0.6, 0, 0, 84, 1.68},
        {"situation 30: no own FCP", "3", "030", 1, 0, 0, 140, 2.80},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametrizar([&c](TParametrosFiscais& P) { P.CRT = QString::fromLatin1(c.CRT); });
        Escrever({{"cst", c.CST}, {"nfator_red", c.Fator}, {"mva", 40}, {"npercicms", 18}, {"perc_icms_st", 18},
                  {"perc_fcp", 2}, {"perc_fcp_st", 2}, {"nqtde", 1}, {"npreco", Dinheiro(100)}});
        EXPECT_EQ(Vr("vr_base_fcp"), Currency(c.BaseFCP));
        EXPECT_EQ(Vr("vr_fcp"), Currency(c.FCP));
        EXPECT_EQ(Vr("vr_base_fcp_st"), Currency(c.BaseFCPST));
        EXPECT_EQ(Vr("vr_fcp_st"), Currency(c.FCPST));
        Itens.Cancel();
    }
}

// A line typed in the state and then sold to another state's non-contributor
// (the customer changed) goes to the DIFAL: its FCP and FCP-ST bases go to
// zero and so do the values taken on them, or the note showed an FCP-ST on a
// base of zero.
TEST_F(TLegislacaoTest, ALineTurnedToTheDIFALKeepsNoFCPOfTheOldBases) {
    LinhaST(100, 40, 18, 18, 2, 2);
    EXPECT_EQ(Vr("vr_fcp"), Currency(2));
    EXPECT_EQ(Vr("vr_fcp_st"), Currency(0.80));
    Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}});
    Escrever({{"perc_icms_inter", 12}, {"perc_icms_uf_dest", 20}, {"perc_fcp_uf_dest", 2}});
    EXPECT_EQ(Vr("vr_base_fcp"), Currency());
    EXPECT_EQ(Vr("vr_base_fcp_st"), Currency());
    EXPECT_EQ(Vr("vr_fcp"), Currency());
    EXPECT_EQ(Vr("vr_fcp_st"), Currency());
    EXPECT_EQ(Vr("vr_fcp_uf_dest"), Currency(2));
}

// EC 87/2015, LC 87/1996 art. 13, § 1º, I, Convênio ICMS 236/2021 cláusula
// segunda. In a base dupla state (MG here) the DIFAL base field shows the
// grossed-up base (V − V × inter) ÷ (1 − intra) and the destination FCP is
// charged on it; a base única state (RJ) keeps the operation value.
TEST_F(TLegislacaoTest, BaseDuplaDIFALAndItsFCP_Convenio236de2021) {
    const struct {
        const char* Nome;
        const char* UF;
        double Preco, Destino, Inter;
        double Base, DIFAL, FCP;
    } casos[] = {
        {"issue's state: 12 % → 18 %", "MG", 1000, 18, 12, 1073.17, 73.17, 21.46},
        {"imported 4 % → 20,5 %", "MG", 1000, 20.5, 4, 1207.55, 207.55, 24.15},
        {"7 % → 17 %", "MG", 500, 17, 7, 560.24, 60.24, 11.20},
        {"base única", "RJ", 1000, 18, 12, 1000, 60, 20},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"AUF", c.UF}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}, {"ACGF", QVariant()}});
        Escrever({{"cst", "000"},
                  {"perc_fcp_uf_dest", 2},
                  {"perc_icms_uf_dest", c.Destino},
                  {"perc_icms_inter", c.Inter},
                  {"nqtde", 1},
                  {"npreco", Dinheiro(c.Preco)}});
        EXPECT_EQ(Vr("vr_base_icms_uf_dest"), Currency(c.Base));
        EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(c.DIFAL));
        EXPECT_EQ(Vr("vr_base_fcp_uf_dest"), Currency(c.Base));
        EXPECT_EQ(Vr("vr_fcp_uf_dest"), Currency(c.FCP));
        Itens.Cancel();
    }
}

// Base única: the DIFAL is the difference of the rates over the operation
// value, cut as the company cuts every tax value (metodo_calc_vr_icms 1
// truncates, anything else rounds), where it was always truncated. 8 % of
// 1 000,10 is 80,008: 80,01 rounded, 80,00 truncated; 8 % of 1 000,06 is
// 80,0048: 80,00 either way.
TEST_F(TLegislacaoTest, BaseUnicaDIFALIsCutByTheCompanysRule) {
    const struct {
        int Metodo;
        double Preco, DIFAL;
    } casos[] = {{0, 1000.10, 80.01}, {1, 1000.10, 80.00}, {0, 1000.06, 80.00}, {1, 1000.06, 80.00}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "metodo " << c.Metodo << ", " << c.Preco);
        Parametrizar([&](TParametrosFiscais& P) { P.MetodoCalcVrICMS = c.Metodo; });
        Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}, {"ACGF", QVariant()}});
        Escrever({{"cst", "000"},
                  {"perc_icms_uf_dest", 20},
                  {"perc_icms_inter", 12},
                  {"nqtde", 1},
                  {"npreco", Dinheiro(c.Preco)}});
        EXPECT_EQ(Vr("vr_base_icms_uf_dest"), Currency(c.Preco));
        EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(c.DIFAL));
        Itens.Cancel();
    }
}

// The IBS/CBS base is the one the NF-e shows: an issuer that is not
// industry-equivalent shows the line's IPI as other expenses (vOutro), so it
// is in the base; an industry's IPI has a group of its own and stays out.
// 100,00 with IPI 10 % (10,00) and ICMS 18 % of 100,00 (18,00), no PIS or
// COFINS (CST 07): 100 + 10 − 18 = 92,00 (IBS 0,1 % = 0,09, CBS 0,9 % = 0,83),
// or 100 − 18 = 82,00 (0,08 and 0,74) for the industry.
TEST_F(TLegislacaoTest, TheIBSCBSBaseHasTheIPIShownAsOtherExpenses) {
    const struct {
        bool Industria;
        double Base, IBS, CBS;
    } casos[] = {{false, 92, 0.09, 0.83}, {true, 82, 0.08, 0.74}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Industria ? "industry" : "not an industry");
        Parametrizar([&](TParametrosFiscais& P) {
            P.EquiparadaIndustria = c.Industria;
            P.AliqBaseIBSUF = 0.1;
            P.AliqBaseCBS = 0.9;
        });
        for (bool ipiPrimeiro : {true, false}) {
            SCOPED_TRACE(ipiPrimeiro ? "IPI rate before the price" : "IPI rate after the price");
            Escrever({{"cst", "000"}, {"npercicms", 18}, {"cst_pis", "07"}, {"cst_cofins", "07"}, {"cst_ipi", "50"},
                      {"cst_ibs_cbs", "000"}, {"class_trib_ibs_cbs", "000001"}});
            if (ipiPrimeiro) Escrever({{"npercipi", 10}});
            Escrever({{"nqtde", 1}, {"npreco", Dinheiro(100)}});
            if (!ipiPrimeiro) Escrever({{"npercipi", 10}});
            EXPECT_EQ(Vr("nvaloripi"), Currency(10));
            EXPECT_EQ(Vr("vr_icms"), Currency(18));
            EXPECT_EQ(Vr("vr_base_ibs_cbs"), Currency(c.Base));
            EXPECT_EQ(Vr("vr_ibs_uf"), Currency(c.IBS));
            EXPECT_EQ(Vr("vr_cbs"), Currency(c.CBS));
            Itens.Cancel();
        }
    }
}

// A note value spread in proportion to each line's value, the cents to the
// largest remainders. The two: a small line read back from its cut
// share lost a quarter of it; after a note discount the last line took the
// rest of a freight weighed against the gross total.
TEST_F(TLegislacaoTest, SpreadingInProportionWithTheCentsToTheLargestRemainders) {
    const struct {
        const char* Nome;
        std::initializer_list<double> Precos;
        double Desconto, Frete;
        const char* Fretes;
    } casos[] = {
        {"issue: 1,99 and 98,01 with freight 1 000", {1.99, 98.01}, 0, 1000, "19,90;980,10"},
        {"issue: four lines of 250 after a discount of 100", {250, 250, 250, 250}, 100, 100, "25,00;25,00;25,00;25,00"},
        {"a cent to the larger remainder", {10, 20, 70}, 0, 3.33, "0,33;0,67;2,33"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (double p : c.Precos) NovaLinha({{"cst", "000"}, {"nqtde", 1}, {"npreco", Dinheiro(p)}});
        Motor->AtualizarTotais();
        if (c.Desconto > 0) Cabecalho({{"NVALORDESC", Dinheiro(c.Desconto)}});
        Cabecalho({{"VALOR_FRETE", Dinheiro(c.Frete)}});
        EXPECT_EQ(Coluna("vr_frete"), QString::fromUtf8(c.Fretes));
        EXPECT_EQ(VrNota("VALOR_FRETE"), Currency(c.Frete));
        EXPECT_EQ(VrNota("NVALORDESC"), Currency(c.Desconto));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Motor->AtualizarTotais();
    }
}

// An NF-e may carry insurance and expenses above the goods' value. On a note
// type that takes the ICMS out of the PIS/COFINS base the two notes
// were refused ("Não pode ser negativo") while a header value was spread: the
// ICMS of the insurance and expenses came off a base that holds the net value
// only. The base loses the ICMS of its own value: 11,81 × 7 % and, reduced,
// 5,93 × 0,7333 × 4 %.
TEST_F(TLegislacaoTest, NoteValuesAboveTheGoodsAreTaken) {
    const struct {
        const char* Nome;
        TValores Nota;
        TValores Linha;
        double Qtde, Preco, Seguro, Desconto, Despesas;
        double ICMS, BasePIS;
    } casos[] = {
        {"issue: CST 010 in the state, to a contributor",
         {{"AUF", "SP"}, {"CFOP", "5102"}, {"IND_FINAL", "F"}, {"IND_IE", "1"}},
         {{"cst", "010"}, {"mva", 35}, {"npercicms", 7}, {"perc_icms_st", 7}},
         27.27, 0.448, 252.38, 0.41, 91.46, 24.90, 10.98},
        {"issue: CST 220 to a final consumer in MG",
         {{"AUF", "MG"}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}},
         {{"cst", "220"}, {"nfator_red", 0.7333}, {"npercicms", 4}},
         13, 0.48, 144.53, 0.31, 52.36, 5.95, 5.76},
    };
    Cabecalho({{"EXCLUIR_ICMS_PIS_COFINS", true}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho(c.Nota);
        Motor->SetCalcAuto(false);
        Escrever(c.Linha);
        Escrever({{"cst_pis", "01"}, {"perc_pis", 1.65}, {"cst_cofins", "01"}, {"perc_cofins", 7.6}});
        Motor->SetCalcAuto(true);
        Escrever({{"nqtde", c.Qtde}, {"npreco", Dinheiro(c.Preco)}});
        ASSERT_NO_THROW(Itens.Post());
        Motor->AtualizarTotais();
        EXPECT_NO_THROW(Cabecalho({{"VALOR_SEGURO", Dinheiro(c.Seguro)}}));
        EXPECT_NO_THROW(Cabecalho({{"NVALORDESC", Dinheiro(c.Desconto)}}));
        EXPECT_NO_THROW(Cabecalho({{"OUTRAS_DESPESAS", Dinheiro(c.Despesas)}}));
        EXPECT_EQ(VrNota("VALOR_SEGURO"), Currency(c.Seguro));
        EXPECT_EQ(VrNota("NVALORDESC"), Currency(c.Desconto));
        EXPECT_EQ(VrNota("OUTRAS_DESPESAS"), Currency(c.Despesas));
        Itens.First();
        EXPECT_EQ(Vr("vr_icms"), Currency(c.ICMS));
        EXPECT_EQ(Vr("vr_base_pis"), Currency(c.BasePIS));
        EXPECT_EQ(Vr("vr_base_cofins"), Currency(c.BasePIS));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Motor->AtualizarTotais();
    }
}

// RE 574.706 (Tema 69 of the STF): the ICMS shown on the note is no revenue,
// so it leaves the PIS/COFINS base whole. A final consumer's ICMS base takes
// the line's IPI (LC 87/1996 art. 13, § 2º, a contrario), and the ICMS that
// IPI carries is ICMS of the line too: only the part of the freight,
// insurance and expenses, which the base never held, stays in. The base was
// taken as 820,00 for 1 000,00 + IPI 100,00 at 18 % (ICMS 198,00 prorated by
// 1 000 ÷ 1 100); the law gives 1 000 − 198 = 802,00. With freight 100,00 the
// IPI is 110,00 and the ICMS 217,80 on 1 210,00, of which 1 110 ÷ 1 210 is the
// goods' and their IPI's: 1 000 − 199,80 = 800,20. A contributor's ICMS base
// has no IPI: 1 000 − 180 = 820,00.
TEST_F(TLegislacaoTest, TheICMSTheIPICarriesLeavesThePISCOFINSBase) {
    const struct {
        const char* Nome;
        const char* Final;
        double Frete;
        double ICMS, BasePIS;
    } casos[] = {
        {"a final consumer, IPI in the ICMS base", "T", 0, 198, 802},
        {"a final consumer with freight", "T", 100, 217.80, 800.20},
        {"a contributor: no IPI in the ICMS base", "F", 0, 180, 820},
    };
    Cabecalho({{"EXCLUIR_ICMS_PIS_COFINS", true}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"IND_FINAL", c.Final}});
        Escrever({{"cst", "000"}, {"npercicms", 18}, {"cst_ipi", "50"}, {"npercipi", 10}, {"cst_pis", "01"},
                  {"perc_pis", 1.65}, {"cst_cofins", "01"}, {"perc_cofins", 7.6}, {"nqtde", 1},
                  {"npreco", Dinheiro(1000)}, {"vr_frete", Dinheiro(c.Frete)}});
        EXPECT_EQ(Vr("nvaloripi"), Currency(100 + c.Frete / 10));
        EXPECT_EQ(Vr("vr_icms"), Currency(c.ICMS));
        EXPECT_EQ(Vr("vr_base_pis"), Currency(c.BasePIS));
        EXPECT_EQ(Vr("vr_base_cofins"), Currency(c.BasePIS));
        Itens.Cancel();
    }
}

// Freight, insurance and expenses are spread over the lines' net values, so a
// note discount typed after them moves their proportions: a spread value
// follows, by the largest remainders against the new net values (the issue's
// discounts after a freight and an insurance kept the old shares). A value
// typed on a line by hand is no spread and stays.
TEST_F(TLegislacaoTest, ADiscountAfterASpreadValueSpreadsItAgain) {
    const struct {
        const char* Nome;
        const char* Cabecalho;  // the header value spread first, if any
        const char* Coluna;
        double Valor, Desconto;
        const char* Antes;
        const char* Depois;
    } casos[] = {
        {"freight, then a discount of a cent", "VALOR_FRETE", "vr_frete", 100, 0.01, "33,33;66,67", "33,44;66,56"},
        {"insurance, then a discount of a cent", "VALOR_SEGURO", "vr_seguro", 100, 0.01, "33,33;66,67", "33,44;66,56"},
        {"expenses, then a discount", "OUTRAS_DESPESAS", "vr_despesas", 10, 0.5, "3,33;6,67", "3,32;6,68"},
        {"freight typed on the first line", nullptr, "vr_frete", 5, 0.01, "5,00;0,00", "5,00;0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (double p : {1.0, 2.0}) NovaLinha({{"cst", "000"}, {"nqtde", 1}, {"npreco", Dinheiro(p)}});
        Motor->AtualizarTotais();
        if (c.Cabecalho) {
            Cabecalho({{c.Cabecalho, Dinheiro(c.Valor)}});
        } else {
            Itens.First();
            Itens.Edit();
            Escrever({{c.Coluna, Dinheiro(c.Valor)}});
            Itens.Post();
            Motor->AtualizarTotais();
        }
        EXPECT_EQ(Coluna(c.Coluna), QString::fromUtf8(c.Antes));
        Cabecalho({{"NVALORDESC", Dinheiro(c.Desconto)}});
        EXPECT_EQ(Coluna(c.Coluna), QString::fromUtf8(c.Depois));
        for (Itens.First(); !Itens.Eof(); Itens.Next())
            EXPECT_EQ(Vr("vr_base_icms"), Vr("VrLiquido") + Vr("vr_frete") + Vr("vr_seguro") + Vr("vr_despesas"));
        Motor->AtualizarTotais();
        EXPECT_EQ(VrNota("NVALORDESC"), Currency(c.Desconto));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Motor->AtualizarTotais();
    }
}

// The NF-e of a CRT 1 company takes a CSOSN on every line, whatever CST the
// product carries (Ajuste SINIEF 07/2005, CSOSN table).
TEST_F(TLegislacaoTest, ASimplesNacionalLineAlwaysHasACSOSN) {
    Parametrizar([](TParametrosFiscais& P) {
        P.CRT = QStringLiteral("1");
        P.Faturamento12Meses = Currency(500000);
        P.LimiteIsencaoSN = Currency(100000);
        P.AliqCredSN = 0;
    });
    const struct {
        const char* CST;
        const char* CSOSN;
    } casos[] = {{"000", "0102"}, {"010", "0202"}, {"020", "0102"}, {"050", "0900"},
                 {"051", "0900"}, {"070", "0202"}, {"160", "1500"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CST);
        NovaLinha({{"cst", c.CST}, {"nqtde", 1}, {"npreco", Dinheiro(10)}});
        EXPECT_EQ(Tx("CSOSN"), QLatin1String(c.CSOSN));
    }
}

}  // namespace tst_uMotorFiscalNotaLegislacao_impl
