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
        {"000", 0, 0, 0, true, ""},
        {"010", 0, 0, 0, false, ""},
        {"020", 0, 0, 0, true, ""},
        {"050", 0, 0, 0, true, ""},
        {"051", 0, 0, 0, true, ""},
        {"070", 0, 0, 0, false, ""},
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
