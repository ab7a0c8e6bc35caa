#include <uRegrasFiscais.h>

#include <gtest/gtest.h>

using namespace RegrasFiscais;

namespace {

constexpr TLeituraCodigo Exata = TLeituraCodigo::Exata;
constexpr TLeituraCodigo Trecho = TLeituraCodigo::TrechoDaLista;
constexpr TLeituraCodigo ComVirgula = TLeituraCodigo::TrechoComVirgula;

Currency Reais(double Valor) { return Currency(Valor); }

}  // namespace

// The outbound engine maps origin 7 with situation 41 to 300; the entry engine
// maps it as any other origin. Both compare the revenue with the exemption
// limit within a ten-thousandth.
TEST(RegrasFiscais, CSOSNDeUmaEmpresaDoSimples) {
    const struct {
        const char* CST;
        double Faturamento, Limite, AliqCredito;
        bool Origem7Imune;
        const char* Esperado;
    } casos[] = {
        {"041", 100, 200, 0, true, "0103"},
        {"041", 100, 200, 0, false, "0103"},
        {"041", 199.9998, 200, 0, true, "0103"},
        {"041", 199.9999, 200, 0, true, "0102"},
        {"041", 200, 200, 0, false, "0102"},
        {"041", 200, 200, 0.00009, false, "0102"},
        {"241", 300, 200, 1.25, false, "2101"},
        {"741", 100, 200, 0, true, "7300"},
        {"741", 100, 200, 0, false, "7103"},
        {"741", 300, 200, 1.25, false, "7101"},
        {"040", 0, 0, 0, true, "0400"},
        {"160", 0, 0, 0, false, "1500"},
        {"230", 0, 0, 0, true, "2202"},
        {"090", 0, 0, 0, false, "0900"},
        // A CRT 1 line typed with a regular company's situation still needs a
        // CSOSN on the NF-e: taxed ones by the revenue band and credit rate,
        // the ST ones the same with ST, suspension and deferral as "others".
        {"000", 0, 0, 0, true, "0102"},
        {"000", 100, 200, 0, true, "0103"},
        {"200", 300, 200, 1.25, false, "2101"},
        {"020", 0, 0, 0, true, "0102"},
        {"010", 0, 0, 0, false, "0202"},
        {"010", 300, 200, 1.25, false, "0201"},
        {"570", 100, 200, 0, true, "5203"},
        {"070", 0, 0, 0, false, "0202"},
        {"050", 0, 0, 0, true, "0900"},
        {"051", 0, 0, 0, true, "0900"},
        {"04", 0, 0, 0, true, ""},
        {"", 0, 0, 0, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.CST << " fat " << c.Faturamento << " origem7 " << c.Origem7Imune);
        EXPECT_EQ(CSOSN(QLatin1String(c.CST), {Reais(c.Faturamento), Reais(c.Limite), c.AliqCredito}, c.Origem7Imune),
                  QLatin1String(c.Esperado));
    }
}

// Read exactly (the outbound engine, the save roads) a situation goes to one
// base; read as the entry screens' base table, the code followed by a comma
// is looked for in each row's text in turn, so a CSOSN and some short or
// empty codes find a row too.
TEST(RegrasFiscais, BaseICMSPorSituacaoOuCSOSN) {
    using B = TBaseICMS;
    const struct {
        const char* Codigo;
        bool Situacao90ComBase;
        TLeituraCodigo Leitura;
        TBaseICMS Esperada;
    } casos[] = {
        {"00", false, Exata, B::Propria},
        {"20", false, Exata, B::Propria},
        {"10", false, Exata, B::PropriaEST},
        {"70", false, Exata, B::PropriaEST},
        {"30", false, Exata, B::ST},
        {"40", false, Exata, B::Isenta},
        {"41", false, Exata, B::NaoTributada},
        {"60", false, Exata, B::Outras},
        {"90", false, Exata, B::Nenhuma},
        {"90", true, Exata, B::Propria},
        {"50", true, Exata, B::Nenhuma},
        {"51", true, Exata, B::Nenhuma},
        {"0", true, Exata, B::Nenhuma},
        {"", true, Exata, B::Nenhuma},
        {"00", true, ComVirgula, B::Propria},
        {"101", true, ComVirgula, B::Propria},
        {"201", true, ComVirgula, B::PropriaEST},
        {"202", true, ComVirgula, B::ST},
        {"203", true, ComVirgula, B::ST},
        {"300", true, ComVirgula, B::Isenta},
        {"400", true, ComVirgula, B::NaoTributada},
        {"500", true, ComVirgula, B::Outras},
        {"900", true, ComVirgula, B::Propria},
        {"90", true, ComVirgula, B::Propria},
        {"90", false, ComVirgula, B::Nenhuma},
        {"50", true, ComVirgula, B::Nenhuma},
        {"01", true, ComVirgula, B::Propria},
        {"02", true, ComVirgula, B::ST},
        {"0", true, ComVirgula, B::Propria},
        {"", true, ComVirgula, B::Propria},
        {"99", true, ComVirgula, B::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "'" << c.Codigo << "' 90 " << c.Situacao90ComBase << " leitura "
                                        << int(c.Leitura));
        EXPECT_EQ(BaseICMS(QLatin1String(c.Codigo), c.Situacao90ComBase, c.Leitura), c.Esperada);
    }
}

// The entry engine gives situation 90 both FCP bases; the outbound one none.
TEST(RegrasFiscais, BasesFCPPorSituacao) {
    const struct {
        const char* Situacao;
        bool Situacao90ComFCP;
        bool Propria, ST;
    } casos[] = {
        {"00", false, true, false}, {"20", true, true, false},   {"10", false, true, true}, {"70", true, true, true},
        {"30", false, false, true}, {"90", false, false, false}, {"90", true, true, true},  {"60", true, false, false},
        {"40", true, false, false}, {"", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Situacao << " 90 " << c.Situacao90ComFCP);
        const TBasesFCP b = BasesFCP(QLatin1String(c.Situacao), c.Situacao90ComFCP);
        EXPECT_EQ(b.Propria, c.Propria);
        EXPECT_EQ(b.ST, c.ST);
    }
}

// The lists of situations and codes, read exactly and as a substring of the
// entry screens' list text.
TEST(RegrasFiscais, ListasDeCodigos) {
    using TRegra = bool (*)(const QString&, TLeituraCodigo);
    const struct {
        const char* Regra;
        TRegra Funcao;
        const char* Codigo;
        TLeituraCodigo Leitura;
        bool Esperado;
    } casos[] = {
        {"ST", SituacaoComST, "10", Exata, true},
        {"ST", SituacaoComST, "30", Exata, true},
        {"ST", SituacaoComST, "70", Exata, true},
        {"ST", SituacaoComST, "60", Exata, false},
        {"ST", SituacaoComST, "1", Exata, false},
        {"ST", SituacaoComST, "1", Trecho, true},
        {"ST", SituacaoComST, "0", Trecho, true},
        {"ST", SituacaoComST, "03", Trecho, false},
        {"ST", SituacaoComST, "60", Trecho, false},
        {"ST", SituacaoComST, "", Trecho, false},
        {"aliquota", SituacaoComAliquotaICMS, "00", Exata, true},
        {"aliquota", SituacaoComAliquotaICMS, "20", Exata, true},
        {"aliquota", SituacaoComAliquotaICMS, "90", Exata, false},
        {"aliquota", SituacaoComAliquotaICMS, "30", Exata, false},
        {"aliquota", SituacaoComAliquotaICMS, "7", Trecho, true},
        {"aliquota", SituacaoComAliquotaICMS, "70", Trecho, true},
        {"aliquota", SituacaoComAliquotaICMS, "41", Trecho, false},
        {"sem base", ContribuicaoSemBase, "07", Exata, true},
        {"sem base", ContribuicaoSemBase, "09", Exata, true},
        {"sem base", ContribuicaoSemBase, "01", Exata, false},
        {"sem base", ContribuicaoSemBase, "7", Exata, false},
        {"sem base", ContribuicaoSemBase, "7", Trecho, true},
        {"sem base", ContribuicaoSemBase, "06", Trecho, false},
        {"origem", OrigemValida, "0", Exata, true},
        {"origem", OrigemValida, "8", Exata, true},
        {"origem", OrigemValida, "9", Exata, false},
        {"origem", OrigemValida, "0,1", Exata, false},
        {"origem", OrigemValida, "0,1", Trecho, true},
        {"origem", OrigemValida, "9", Trecho, false},
        {"CST", CSTValido, "060", Exata, true},
        {"CST", CSTValido, "890", Exata, true},
        {"CST", CSTValido, "960", Exata, false},
        {"CST", CSTValido, "061", Exata, false},
        {"CST", CSTValido, "0600", Exata, false},
        {"CST", CSTValido, "60", Exata, false},
        {"CST", CSTValido, "060", Trecho, true},
        {"CST", CSTValido, "0600", Trecho, true},
        {"CST", CSTValido, ",00", Trecho, true},
        {"CST", CSTValido, "061", Trecho, false},
        {"CST", CSTValido, "60", Trecho, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Regra << " '" << c.Codigo << "' leitura " << int(c.Leitura));
        EXPECT_EQ(c.Funcao(QLatin1String(c.Codigo), c.Leitura), c.Esperado);
    }
}

TEST(RegrasFiscais, OrigensEReducao) {
    for (const char* o : {"0", "3", "4", "5"}) EXPECT_TRUE(OrigemNacionalIBPT(QLatin1String(o))) << o;
    for (const char* o : {"1", "2", "6", "7", "8", ""}) EXPECT_FALSE(OrigemNacionalIBPT(QLatin1String(o))) << o;
    EXPECT_TRUE(SituacaoReduzBaseST(QStringLiteral("70")));
    EXPECT_FALSE(SituacaoReduzBaseST(QStringLiteral("10")));
    EXPECT_EQ(Situacao(QStringLiteral("260")), QStringLiteral("60"));
    EXPECT_EQ(Origem(QStringLiteral("260")), QStringLiteral("2"));
}

TEST(RegrasFiscais, CFOPDeUmaVendaSemCFOP) {
    const struct {
        const char* Situacao;
        bool MesmaUF, Contribuinte;
        const char* Esperado;
    } casos[] = {
        {"00", true, false, "5102"},  {"00", true, true, "5102"},   {"60", true, false, "5403"},
        {"60", true, true, "5403"},   {"00", false, true, "6102"},  {"60", false, true, "6403"},
        {"00", false, false, "6108"}, {"60", false, false, "6108"}, {"10", true, true, "5102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Situacao << " mesmaUF " << c.MesmaUF << " contribuinte "
                                        << c.Contribuinte);
        EXPECT_EQ(CFOPVendaSugerido(QLatin1String(c.Situacao), c.MesmaUF, c.Contribuinte), QLatin1String(c.Esperado));
    }
}

// --- How the taxes are computed ------------------------------------------------------------------------------

namespace {
TValoresLinha Linha(double Valor, double Frete = 0, double Seguro = 0, double Despesas = 0, double IPI = 0) {
    return {Reais(Valor), Reais(Frete), Reais(Seguro), Reais(Despesas), Reais(IPI)};
}
}  // namespace

// RIPI (Decreto 7.212/2010) art. 190, I, "b" and § 1º: "o valor total da
// operação" with "o preço do produto, acrescido do valor do frete e das
// demais despesas acessórias, cobradas ou debitadas pelo contribuinte ao
// comprador". The first row is the issue's: base 120, IPI 12,00 at 10 %.
TEST(RegrasFiscais, BaseDoIPIComFreteSeguroEDespesas_RIPIArt190) {
    const struct {
        TValoresLinha Linha;
        double Aliquota, Base, IPI;
    } casos[] = {
        {Linha(100, 20), 10, 120, 12.00},
        {Linha(1000, 50, 10, 40), 5, 1100, 55.00},
        {Linha(33.33, 1.11, 0, 0.56), 15, 35.00, 5.25},
        // Lei 4.502/1964 art. 14, § 1º: the price plus the freight and the
        // other accessory charges billed to the buyer.
        {Linha(250, 0, 12.50, 7.50), 10, 270, 27.00},
    };
    for (const auto& c : casos) {
        const Currency base = BaseIPI(c.Linha);
        EXPECT_EQ(base, Reais(c.Base));
        EXPECT_EQ(AplicarPercentual(base, c.Aliquota, TRegraDinheiro::ABNT), Reais(c.IPI));
    }
}

// MVA ajustada = [(1 + MVA-ST original) × (1 − ALQ inter) ÷ (1 − ALQ intra)] − 1,
// the formula of the ST protocols (Protocolo ICMS 103/2014, cláusula segunda,
// § 1º, as the forum page quoting it gives it: 71,78 % from 12 % to 17 % is
// 82,13 %). Not adjusted: inside the state, for a Simples Nacional sender
// (Convênio ICMS 142/2018 takes the original margin then) or where the interstate rate
// is not below the internal one.
TEST(RegrasFiscais, MVAAjustadaInterestadual_Convenio142de2018) {
    const struct {
        const char* Nome;
        double Original, Inter, Intra;
        bool Interestadual, Simples;
        double Esperada;
    } casos[] = {
        {"issue: 40 % from 12 % to 20,5 %", 40, 12, 20.5, true, false, 54.97},
        {"Protocolo 103/2014: 71,78 % from 12 % to 17 %", 71.78, 12, 17, true, false, 82.13},
        {"imported goods at 4 % to 18 %", 40, 4, 18, true, false, 63.90},
        // Convênio ICMS 104/2008 (the formula in the Convênio ICMS 74/94 it
        // amends, with original margins of 35 % and 50 %).
        {"Convênio 104/2008: 35 % from 12 % to 17 %", 35, 12, 17, true, false, 43.13},
        {"Convênio 104/2008: 50 % from 12 % to 17 %", 50, 12, 17, true, false, 59.04},
        {"Convênio 104/2008: 35 % from 7 % to 17 %", 35, 7, 17, true, false, 51.27},
        {"inside the state", 40, 18, 18, false, false, 40},
        {"Simples Nacional sender", 40, 12, 20.5, true, true, 40},
        {"interstate rate above the internal one", 40, 12, 7, true, false, 40},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_DOUBLE_EQ(MVAAplicavel(c.Original, c.Interestadual, c.Simples, c.Inter, c.Intra), c.Esperada);
    }
}

// Convênio ICMS 142/2018, cláusula décima terceira: the ST base is the price
// plus the IPI, freight, insurance and other charges, increased by the
// margin. The first row is the line (10,00, freight 10,00, MVA 40 %).
TEST(RegrasFiscais, BaseDaSTComIPIFreteEDespesas_Convenio142de2018Clausula13) {
    const struct {
        const char* Nome;
        TValoresLinha Linha;
        double MVA, Fator, Base;
    } casos[] = {
        {"issue: 10,00 + freight 10,00 at 40 %", Linha(10, 10), 40, 1, 28.00},
        {"IPI, freight, insurance and expenses", Linha(1000, 50, 10, 40, 110), 40, 1, 1694.00},
        {"situation 70 reduces it", Linha(100, 0, 0, 0, 10), 54.97, 0.6, 102.28},  // 170,467 × 0,6 cut
        // LC 87/1996 art. 8º, II, "a" to "c" and Convênio ICMS 104/2008 (the
        // price with the IPI, freight, insurance and other charges, times the
        // adjusted margin): 1 200,00 × 1,4313.
        {"Convênio 104/2008 at the adjusted 43,13 %", Linha(1000, 50, 10, 40, 100), 43.13, 1, 1717.56},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(BaseICMSST(c.Linha, c.MVA, c.Fator), Reais(c.Base));
    }
}

// FCP-ST: the ST base at the FCP rate less the own FCP the line pays. An
// interstate line pays no own FCP to the destination, so nothing comes off
// (the under-charge); a difference below zero owes nothing.
TEST(RegrasFiscais, FCPSTMenosOFCPProprio) {
    const struct {
        const char* Nome;
        double BaseST, Perc, Proprio, Esperado;
    } casos[] = {
        {"issue: 28,00 at 2 %, no own FCP", 28, 2, 0, 0.56},
        {"in the state: 140 at 2 % less 2,00", 140, 2, 2, 0.80},
        {"interstate: 154,97 at 2 %", 154.97, 2, 0, 3.10},
        {"never below zero", 10, 2, 5, 0},
        {"no base", 0, 2, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(ValorFCPST(Reais(c.BaseST), c.Perc, Reais(c.Proprio), TRegraDinheiro::ABNT), Reais(c.Esperado));
    }
}

// EC 87/2015 and LC 87/1996 art. 13, § 1º, I (the tax inside its own base),
// Convênio ICMS 236/2021 cláusula segunda: base única, the difference of the
// rates on the operation value; base dupla, BC = (V − V × inter) ÷ (1 − intra)
// and DIFAL = BC × intra − V × inter, the destination FCP on that BC.
TEST(RegrasFiscais, DIFALBaseUnicaEBaseDupla_Convenio236de2021) {
    const struct {
        const char* Nome;
        double Valor, Inter, Intra;
        bool Dupla;
        double Base, DIFAL;
    } casos[] = {
        {"base única 12 % → 18 %", 1000, 12, 18, false, 1000, 60.00},
        {"base única 4 % → 20,5 %", 1000, 4, 20.5, false, 1000, 165.00},
        {"base dupla 12 % → 18 %", 1000, 12, 18, true, 1073.17, 73.17},
        {"base dupla 4 % → 20,5 %", 1000, 4, 20.5, true, 1207.55, 207.55},
        {"base dupla 7 % → 17 %", 500, 7, 17, true, 560.24, 60.24},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TDIFAL d = CalcularDIFAL(Reais(c.Valor), c.Inter, c.Intra, c.Dupla, TRegraDinheiro::ABNT);
        EXPECT_EQ(d.Base, Reais(c.Base));
        EXPECT_EQ(d.ICMSDestino, Reais(c.DIFAL));
    }
    // The destination FCP of 2 % is charged on the grossed-up base.
    EXPECT_EQ(AplicarPercentual(CalcularDIFAL(Reais(1000), 12, 18, true, TRegraDinheiro::ABNT).Base, 2,
                                TRegraDinheiro::ABNT),
              Reais(21.46));
}

// Every line its whole cents, the cents left to the largest remainders: the
// first two rows are the (1,99 and 98,01 sharing 1 000; four lines of
// 225,00 after a note discount sharing 100).
TEST(RegrasFiscais, RateioProporcionalComMaioresRestos) {
    const struct {
        const char* Nome;
        std::vector<double> Pesos;
        double Valor;
        std::vector<double> Quinhoes;
    } casos[] = {
        {"small line keeps its share", {1.99, 98.01}, 1000, {19.90, 980.10}},
        {"net values after a discount", {225, 225, 225, 225}, 100, {25, 25, 25, 25}},
        {"header freight 900 over 100 and 10", {100, 10}, 900, {818.18, 81.82}},
        {"a cent to the larger remainder", {10, 20, 70}, 3.33, {0.33, 0.67, 2.33}},
        {"equal remainders: the later line", {33.33, 33.33, 33.33}, 10, {3.33, 3.33, 3.34}},
        {"no weight: the last line", {0, 0}, 5, {0, 5}},
        {"a negative value mirrors", {1, 2}, -1, {-0.33, -0.67}},
        {"below the cent goes with the last cent", {1, 1}, 0.0150, {0.0, 0.0150}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::vector<Currency> pesos;
        for (double p : c.Pesos) pesos.push_back(Reais(p));
        const std::vector<Currency> quinhoes = RatearProporcional(Reais(c.Valor), pesos);
        ASSERT_EQ(quinhoes.size(), c.Quinhoes.size());
        Currency soma;
        for (std::size_t i = 0; i < quinhoes.size(); ++i) {
            EXPECT_EQ(quinhoes[i], Reais(c.Quinhoes[i])) << i;
            soma += quinhoes[i];
        }
        EXPECT_EQ(soma, Reais(c.Valor));
    }
}
