// The item taxes a line computes as its columns are written: ICMS by
// situation, ST, PIS/COFINS, IPI, the default CFOPs, DIFAL and FCP.
#include "NotaTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_uMotorFiscalNotaImpostos_impl {

class TImpostosTest : public TNotaTeste {};

struct TCasoICMS {
    const char* Nome;
    const char* CST;
    double Fator, MVA, PercICMS, PercST;
    double Liquido;  // the line's net value
    double Frete;
    double Base, ICMS, BaseST, ICMSST, Isentas;
};

// Each line is typed the way a user types it: the situation and the rates,
// then quantity and price (or the net value, where it has more than two
// decimals), then the freight.
TEST_F(TImpostosTest, ICMSBasesAndValuesBySituation) {
    const TCasoICMS casos[] = {
        {"00 with freight", "000", 1, 0, 18, 0, 100, 10, 110, 19.80, 0, 0, 0},
        {"20 reduces the base", "020", 0.6, 0, 12, 0, 100, 0, 60, 7.20, 0, 0, 0},
        {"10 adds the margin to ST only", "010", 0.6, 40, 12, 18, 100, 0, 60, 7.20, 140, 18.00, 0},
        {"10 full", "010", 1, 40, 12, 18, 100, 0, 100, 12, 140, 13.20, 0},
        {"70 reduces the ST base too", "070", 0.6, 40, 12, 18, 100, 0, 60, 7.20, 84, 7.92, 0},
        {"30 has ST only", "030", 1, 40, 12, 18, 100, 0, 0, 0, 140, 25.20, 0},
        {"40 cuts the exempt base", "040", 1, 0, 18, 0, 99.999, 0, 0, 0, 0, 0, 99.99},
        {"90 has no base", "090", 1, 0, 18, 0, 100, 0, 0, 0, 0, 0, 0},
    };
    for (const TCasoICMS& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escrever({{"cst", c.CST},
                  {"nfator_red", c.Fator},
                  {"mva", c.MVA},
                  {"npercicms", c.PercICMS},
                  {"perc_icms_st", c.PercST},
                  {"nqtde", 1},
                  {"npreco", Dinheiro(100)}});
        if (c.Liquido != 100) Escrever({{"VrLiquido", Dinheiro(c.Liquido)}});
        Escrever({{"vr_frete", Dinheiro(c.Frete)}});
        EXPECT_EQ(Vr("vr_base_icms"), Currency(c.Base));
        EXPECT_EQ(Vr("vr_icms"), Currency(c.ICMS));
        EXPECT_EQ(Vr("vr_base_icms_st"), Currency(c.BaseST));
        EXPECT_EQ(Vr("vr_icms_st"), Currency(c.ICMSST));
        EXPECT_EQ(Vr("vr_base_isentas_icms"), Currency(c.Isentas));
        Itens.Cancel();
    }
}

TEST_F(TImpostosTest, Situation90HasABaseOnlyForPersonalisation33) {
    Parametrizar([](TParametrosFiscais& P) { P.CodCliente = 33; });
    Escrever({{"cst", "090"}, {"npercicms", 18}, {"nqtde", 1}, {"npreco", Dinheiro(100)}});
    EXPECT_EQ(Vr("vr_base_icms"), Currency(100));
    EXPECT_EQ(Vr("vr_icms"), Currency(18));
}

// The setting metodo_calc_vr_icms 1 truncates the tax values; any other
// rounds them half to even.
TEST_F(TImpostosTest, TaxValuesAreTruncatedOrRoundedByTheSetting) {
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        Parametrizar([metodo](TParametrosFiscais& P) { P.MetodoCalcVrICMS = metodo; });
        Escrever({{"cst", "000"}, {"npercicms", 17}, {"nqtde", 1}, {"npreco", Dinheiro(10.05)}});
        EXPECT_EQ(Vr("vr_icms"), Currency(metodo == 1 ? 1.70 : 1.71));  // 1,7085
        Itens.Cancel();
    }
}

struct TCasoPIS {
    const char* Nome;
    const char* CST;
    double Base, Perc, Valor;
};

TEST_F(TImpostosTest, PISAndCOFINSCode01NeverPayLessThanACent) {
    const TCasoPIS casos[] = {
        {"01 minimum", "01", 0.30, 1.65, 0.01},
        {"06 pays nothing", "06", 0.30, 1.65, 0},
        {"01 without base", "01", 0, 1.65, 0},
        {"01 plain", "01", 100, 1.65, 1.65},
    };
    for (const TCasoPIS& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escrever({{"cst_pis", c.CST}, {"perc_pis", c.Perc}, {"vr_base_pis", Dinheiro(c.Base)}});
        Escrever({{"cst_cofins", c.CST}, {"perc_cofins", c.Perc}, {"vr_base_cofins", Dinheiro(c.Base)}});
        EXPECT_EQ(Vr("vr_pis"), Currency(c.Valor));
        EXPECT_EQ(Vr("vr_cofins"), Currency(c.Valor));
        Itens.Cancel();
    }
}

// With the note type taking ICMS out of the PIS/COFINS base, a change of the
// ICMS rate reaches the PIS and COFINS values.
TEST_F(TImpostosTest, ICMSOutOfThePISBaseFollowsTheICMSRate) {
    Cabecalho({{"EXCLUIR_ICMS_PIS_COFINS", true}});
    Escrever({{"cst", "000"},
              {"cst_pis", "01"},
              {"cst_cofins", "01"},
              {"perc_pis", 1.65},
              {"perc_cofins", 7.6},
              {"npercicms", 18},
              {"nqtde", 1},
              {"npreco", Dinheiro(100)}});
    EXPECT_EQ(Vr("vr_base_pis"), Currency(82));
    EXPECT_EQ(Vr("vr_base_cofins"), Currency(82));
    EXPECT_EQ(Vr("vr_pis"), Currency(1.35));  // 1,353
    EXPECT_TRUE(Motor->ICMSExcluidoBasePISCOFINS());
    Escrever({{"npercicms", 12}});
    EXPECT_EQ(Vr("vr_base_pis"), Currency(88));
    EXPECT_EQ(Vr("vr_cofins"), Currency(6.69));  // 6,688
}

// RIPI (Decreto 7.212/2010) art. 190, § 1º: freight and the other charges
// the buyer pays are part of the value the IPI is levied on. The first row is
// the (base 120, IPI 12,00, not 10,00).
TEST_F(TImpostosTest, IPIOnTheValueWithFreightInsuranceAndExpenses_RIPIArt190) {
    const struct {
        double Valor, Frete, Seguro, Despesas, Aliquota;
        double Base, IPI;
    } casos[] = {
        {100, 20, 0, 0, 10, 120, 12.00},
        {1000, 50, 10, 40, 5, 1100, 55.00},
        {33.33, 1.11, 0, 0.56, 15, 35.00, 5.25},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Escrever({{"cst_ipi", "50"}, {"npercipi", c.Aliquota}, {"nqtde", 1}, {"npreco", Dinheiro(c.Valor)},
                  {"vr_frete", Dinheiro(c.Frete)}, {"vr_seguro", Dinheiro(c.Seguro)}, {"vr_despesas", Dinheiro(c.Despesas)}});
        EXPECT_EQ(Vr("vr_base_ipi"), Currency(c.Base));
        EXPECT_EQ(Vr("nvaloripi"), Currency(c.IPI));
        Itens.Cancel();
    }
    Escrever({{"cst_ipi", "50"}, {"npercipi", 10}, {"nqtde", 1}, {"npreco", Dinheiro(100)}, {"cst_ipi", "53"}});
    EXPECT_EQ(Vr("vr_base_ipi"), Currency(0));
}

struct TCasoCFOP {
    const char* Nome;
    const char* UF;
    const char* IndIE;
    const char* CST;
    const char* CFOP;
};

// A sale line without a CFOP gets one from the participant and the new
// situation.
TEST_F(TImpostosTest, DefaultCFOPOfASaleLine) {
    const TCasoCFOP casos[] = {
        {"payer elsewhere, ST", "RJ", "1", "060", "6403"},
        {"payer elsewhere", "RJ", "1", "000", "6102"},
        {"non-payer elsewhere", "RJ", "9", "060", "6108"},
        {"payer here, ST", "SP", "1", "060", "5403"},
        {"non-payer here, ST", "SP", "9", "060", "5403"},
        {"non-payer here", "SP", "9", "000", "5102"},
    };
    for (const TCasoCFOP& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"AUF", c.UF}, {"IND_IE", c.IndIE}});
        Escrever({{"cfop", QVariant()}, {"cst", c.CST}});
        EXPECT_EQ(Tx("cfop"), QString::fromLatin1(c.CFOP));
        Itens.Cancel();
    }
}

TEST_F(TImpostosTest, ACFOPWithoutPISAndCOFINSSetsCode08) {
    Escrever({{"acodproduto", "1"},
              {"cst_pis", "01"},
              {"cst_cofins", "01"},
              {"perc_pis", 1.65},
              {"perc_cofins", 7.6},
              {"vr_base_pis", Dinheiro(100)},
              {"cfop", "5949"}});
    EXPECT_EQ(Tx("cst_pis"), QStringLiteral("08"));
    EXPECT_EQ(Tx("cst_cofins"), QStringLiteral("08"));
    EXPECT_EQ(Vr("vr_base_pis"), Currency());
    EXPECT_EQ(Nr("perc_cofins"), 0);
}

TEST_F(TImpostosTest, ChecksOfTheTaxColumns) {
    Escrever({{"acodproduto", "7"}});
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    } casos[] = {
        {"npercicms", 100.01, "Valor fora da faixa esperada: 0..100%"},
        {"perc_pis", -0.5, "Valor fora da faixa esperada: 0..100%"},
        {"cst", "900", "CST (900) inválido, Produto: 7"},
        {"cst", "099", "CST (099) inválido, Produto: 7"},
        {"mva", -1, "O MVA(Margem do Valor Agregado) é um percentual, e portanto não pode ser negativo"},
        {"nfator_red", 1.5,
         "O fator de redução deve ser um número entre 0 e 1, sendo que 1 significa que não há redução da base de "
         "cálculo"},
        {"vr_frete", Dinheiro(-1), "Valor inválido. Não pode ser negativo"},
        {"nqtde", -1, "Quantidade inválida. Deve ser maior ou igual a zero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        TField& f = Itens.FieldByName(QString::fromLatin1(c.Campo));
        const QVariant antes = f.Value();
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f.SetValue(c.Valor); },
                                                              QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(f.Value(), antes);
    }
    Escrever({{"npercicms", 100}, {"cst", "   "}});  // the edges pass
    EXPECT_EQ(Nr("npercicms"), 100);
}

// ---------------------------------------------------------------------------------------------------------------
// DIFAL: an interstate NF-e sale to a final consumer who does not pay ICMS.
class TDIFALTest : public TImpostosTest {
protected:
    TDIFALTest() {
        Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"IND_FINAL", "T"}, {"IND_IE", "9"}, {"ACGF", QVariant()}});
    }
    void LinhaDIFAL(double Destino, double Inter) {
        Escrever({{"cst", "000"},
                  {"perc_icms_uf_dest", Destino},
                  {"perc_icms_inter", Inter},
                  {"nqtde", 1},
                  {"npreco", Dinheiro(1000)}});
    }
};

TEST_F(TDIFALTest, OutsideTheBaseTheDifferenceIsAlwaysTruncated) {
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        Parametrizar([metodo](TParametrosFiscais& P) { P.MetodoCalcVrICMS = metodo; });
        LinhaDIFAL(18, 12);
        EXPECT_TRUE(Motor->EhOperacaoInterestadualDIFAL());
        EXPECT_EQ(Vr("vr_base_icms_uf_dest"), Currency(1000));
        EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(60));
        Escrever({{"perc_icms_uf_dest", 18.333}});  // 63,33 cut
        EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(63.33));
        Itens.Cancel();
    }
}

TEST_F(TDIFALTest, InsideTheBaseTheTaxIsGrossedUp) {
    Cabecalho({{"AUF", "MG"}});
    Parametrizar([](TParametrosFiscais& P) { P.MetodoCalcVrICMS = 1; });
    LinhaDIFAL(18, 12);
    EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(73.17));  // O 120,00, D 1.073,17, V 193,17
}

// The DIFAL by where the goods go and the rates the line has: nothing in
// the same state; another state's sale with and without a destination rate
// (a rate not yet filled in, or below the interstate one, owes nothing and
// must not stop the line); the return of such a sale, an inbound note.
TEST_F(TDIFALTest, ByStateRateAndDirection) {
    const struct {
        const char* Nome;
        TValores Nota;
        double Destino, Inter;
        double Difal;
    } casos[] = {
        {"same state", {{"AUF", "SP"}, {"CFOP", "5102"}}, 18, 12, 0},
        {"another state", {}, 18, 12, 60},
        {"another state, no destination rate", {}, 0, 12, 0},
        {"another state, destination below interstate", {}, 7, 12, 0},
        {"inside the base, no destination rate", {{"AUF", "MG"}}, 0, 12, 0},
        {"inside the base", {{"AUF", "MG"}}, 18, 12, 73.17},
        {"a return from another state", {{"TIPO", "E"}, {"CFOP", "2202"}, {"FIN_NFE", "4"}}, 18, 12, 60},
        {"a return loaded without rates", {{"TIPO", "E"}, {"CFOP", "2202"}, {"FIN_NFE", "4"}}, 0, 0, 0},
    };
    Parametrizar([](TParametrosFiscais& P) { P.MetodoCalcVrICMS = 1; });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"AUF", "RJ"}, {"CFOP", "6102"}, {"TIPO", "S"}, {"FIN_NFE", "1"}, {"CALCULA_DIFAL_RETORNO", "T"}});
        Cabecalho(c.Nota);
        EXPECT_NO_THROW(LinhaDIFAL(c.Destino, c.Inter));
        EXPECT_EQ(Vr("vr_icms_uf_dest"), Currency(c.Difal));
        // The rate filled in afterwards brings the DIFAL of an interstate line.
        if (c.Destino == 0 && Motor->EhOperacaoInterestadualDIFAL()) {
            Escrever({{"perc_icms_inter", 12}, {"perc_icms_uf_dest", 18}});
            EXPECT_GT(Vr("vr_icms_uf_dest"), Currency());
        }
        Itens.Cancel();
    }
}

TEST_F(TDIFALTest, ThePredicateByItsConditions) {
    const struct {
        const char* Nome;
        TValores Nota;
        TValores Linha;
        bool Difal;
    } casos[] = {
        {"the sale", {}, {}, true},
        {"no DIFAL on returns", {{"CALCULA_DIFAL_RETORNO", "F"}}, {}, false},
        {"a fuel", {}, {{"cod_anp", "210203001"}}, false},
        {"exempt", {}, {{"cst", "040"}}, false},
        {"a payer", {{"IND_IE", "1"}}, {}, false},
        {"in-state", {{"CFOP", "5102"}}, {}, false},
        {"model 1", {{"MODELO", "01"}}, {}, false},
        {"not a final consumer", {{"IND_FINAL", "F"}}, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Cabecalho({{"CALCULA_DIFAL_RETORNO", "T"}, {"IND_IE", "9"}, {"CFOP", "6102"}, {"MODELO", "55"},
                   {"IND_FINAL", "T"}});
        Cabecalho(c.Nota);
        LinhaDIFAL(18, 12);
        Escrever(c.Linha);
        EXPECT_EQ(Motor->EhOperacaoInterestadualDIFAL(), c.Difal);
        Escrever({{"perc_icms_inter", 12}});
        EXPECT_EQ(Vr("vr_icms_uf_dest"), c.Difal ? Currency(60) : Currency());
        Itens.Cancel();
    }
}

TEST_F(TImpostosTest, FCPOfTheOperationAndOfSubstitution) {
    Escrever({{"cst", "010"},
              {"mva", 40},
              {"npercicms", 12},
              {"perc_icms_st", 18},
              {"perc_fcp", 2},
              {"perc_fcp_st", 2},
              {"nqtde", 1},
              {"npreco", Dinheiro(100)}});
    EXPECT_EQ(Vr("vr_base_fcp"), Currency(100));
    EXPECT_EQ(Vr("vr_base_fcp_st"), Currency(140));
    EXPECT_EQ(Vr("vr_fcp"), Currency(2));
    EXPECT_EQ(Vr("vr_fcp_st"), Currency(0.80));  // 2,80 − 2,00
    Escrever({{"cst", "000"}});
    EXPECT_EQ(Vr("vr_base_fcp_st"), Currency());
    EXPECT_EQ(Vr("vr_fcp_st"), Currency());  // a zero base gives 0 whatever the rates
}

TEST_F(TImpostosTest, IBSAndCBSOnlyForFullyTaxedCode) {
    Parametrizar([](TParametrosFiscais& P) {
        P.AliqBaseIBSUF = 0.1;
        P.AliqBaseCBS = 0.9;
    });
    Escrever({{"cst_ibs_cbs", "000"}, {"cst", "000"}, {"npercicms", 18}, {"nqtde", 1}, {"npreco", Dinheiro(100)}});
    EXPECT_EQ(Vr("vr_base_ibs_cbs"), Currency(82));
    EXPECT_EQ(Vr("vr_ibs_uf"), Currency(0.08));  // 0,082
    EXPECT_EQ(Vr("vr_cbs"), Currency(0.74));     // 0,738
    EXPECT_EQ(Vr("vr_ibs_mun"), Currency());
    Escrever({{"cst_ibs_cbs", "200"}, {"npercicms", 12}});
    EXPECT_EQ(Vr("vr_base_ibs_cbs"), Currency(82));  // kept
}

// LC 214/2025, art. 343: in 2026 IBS at 0,1 % for the state and CBS at
// 0,9 %. A fully taxed line of a normal-regime company with a rate setting
// left empty was computed at 0 % without a word; the setting is named. A
// Simples Nacional company owes neither in 2026.
TEST_F(TImpostosTest, AnEmptyIBSOrCBSRateSettingIsNamed) {
    const QString inicio = QString::fromUtf8(
        "O item tem CST 000 do IBS/CBS, mas a alíquota não está configurada. Preencha nas configurações da "
        "empresa, aba Reforma Tributária: ");
    const struct {
        const char* Nome;
        double IBS, CBS;
        const char* Falta;
    } casos[] = {
        {"both empty", 0, 0, "\"Aliq Base IBS UF\" (0,10 % em 2026) e \"Aliq Base CBS\" (0,90 % em 2026)."},
        {"CBS empty", 0.1, 0, "\"Aliq Base CBS\" (0,90 % em 2026)."},
        {"IBS empty", 0, 0.9, "\"Aliq Base IBS UF\" (0,10 % em 2026)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametrizar([&c](TParametrosFiscais& P) {
            P.AliqBaseIBSUF = c.IBS;
            P.AliqBaseCBS = c.CBS;
        });
        Escrever({{"cst", "000"}, {"npercicms", 18}, {"nqtde", 1}});
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { Escrever({{"cst_ibs_cbs", "000"}, {"npreco", Dinheiro(100)}}); },
            inicio + QString::fromUtf8(c.Falta)));
        Itens.Cancel();
    }
    Parametrizar([](TParametrosFiscais& P) {
        P.CRT = QStringLiteral("1");
        P.AliqBaseIBSUF = 0;
        P.AliqBaseCBS = 0;
    });
    EXPECT_NO_THROW(Escrever({{"cst_ibs_cbs", "000"}, {"cst", "000"}, {"nqtde", 1}, {"npreco", Dinheiro(100)}}));
}

}  // namespace tst_uMotorFiscalNotaImpostos_impl
