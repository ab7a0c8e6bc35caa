// A thousand notes of random lines (a fixed seed) typed into the engine as a
// user types them: in-state and interstate, contributors and final
// consumers, the taxed, ST, reduced and exempt situations, IPI, FCP and
// DIFAL, then a note discount, freight, insurance and expenses typed on the
// header. Whatever the note, the spreads add up to what was typed, no line
// owes a negative tax, the header is the sum of its lines and an ST line's
// base carries its IPI, freight and expenses.
#include "NotaTeste.h"

#include <Dinheiro.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tst_uMotorFiscalNotaAleatorias_impl {

// The thousand notes go in ten runs of a hundred, each with its own seed,
// so the test binary's shards share them.
constexpr int Lotes = 10, NotasPorLote = 100;

class TNotasAleatoriasTest : public TNotaTeste, public testing::WithParamInterface<int> {
protected:
    std::mt19937 Sorte{std::mt19937::result_type(20260917 + GetParam())};

    template <typename T, std::size_t N>
    const T& Um(const T (&Opcoes)[N]) {
        return Opcoes[std::uniform_int_distribution<std::size_t>(0, N - 1)(Sorte)];
    }
    // A whole number of cents between the two amounts.
    Currency Centavos(double De, double Ate) {
        const auto c = std::uniform_int_distribution<qint64>(qint64(De * 100), qint64(Ate * 100))(Sorte);
        return Currency::FromUnits(c * 100);
    }
    Currency Soma(const char* Campo) {
        Currency s;
        for (Itens.First(); !Itens.Eof(); Itens.Next()) s += Vr(Campo);
        return s;
    }
};

// The margin the ST base must have taken: the typed one, adjusted interstate
// where the interstate rate is below the destination's and the sender is
// not in the Simples Nacional.
double MargemEsperada(double MVA, bool Interestadual, bool Simples, double Inter, double Intra) {
    if (!Interestadual || Simples || Inter >= Intra) return MVA;
    return std::round(((1 + MVA / 100) * (1 - Inter / 100) / (1 - Intra / 100) - 1) * 10000) / 100;
}

TEST_P(TNotasAleatoriasTest, RandomNotesKeepTheRules) {
    const char* const ufs[] = {"SP", "RJ", "MG"};
    const char* const csts[] = {"000", "010", "020", "030", "040", "041", "060", "070", "090"};
    const double aliquotas[] = {4, 7, 12, 18};
    const double internas[] = {17, 18, 20, 20.5};
    const double margens[] = {0, 30, 40, 54.97, 71.78};
    const double fatores[] = {1, 0.6, 0.8};
    const double ipis[] = {0, 5, 10, 15};
    const double fcps[] = {0, 1, 2};
    const char* const impostos[] = {"vr_icms", "vr_icms_st", "vr_fcp", "vr_fcp_st", "nvaloripi", "vr_icms_uf_dest",
                                    "vr_fcp_uf_dest"};
    const char* const crts[] = {"1", "3"};
    for (int n = 0; n < NotasPorLote; ++n) {
        SCOPED_TRACE(testing::Message() << "nota " << n);
        const QString uf = QString::fromLatin1(Um(ufs));
        const bool interestadual = uf != QLatin1String("SP");
        const bool contribuinte = std::bernoulli_distribution(0.6)(Sorte);
        const bool simples = QLatin1String(Um(crts)) == QLatin1String("1");
        Parametrizar([simples](TParametrosFiscais& P) { P.CRT = simples ? QStringLiteral("1") : QStringLiteral("3"); });
        Dados.Cancel();
        Dados.Append();
        Cabecalho({{"FIN_NFE", "1"},
                   {"AUF", uf},
                   {"MODELO", "55"},
                   {"TIPO", "S"},
                   {"ATIPO", "01"},
                   {"CFOP", interestadual ? "6102" : "5102"},
                   {"IND_FINAL", contribuinte ? "F" : "T"},
                   {"IND_IE", contribuinte ? "1" : "9"},
                   {"CALCULA_DIFAL_RETORNO", "T"}});
        const bool difal = interestadual && !contribuinte;
        const int linhas = std::uniform_int_distribution<int>(1, 4)(Sorte);
        for (int l = 0; l < linhas; ++l) {
            const double inter = interestadual ? Um(aliquotas) : 18;
            // The rates typed first with "Calc Auto" off, then the quantity and
            // price with it on: the price computes the whole line, as it does
            // when the rates came from the product (and the thousand notes
            // stay quick).
            Motor->SetCalcAuto(false);
            Itens.Append();
            ASSERT_NO_THROW(Escrever({{"cst", Um(csts)},
                                      {"nfator_red", Um(fatores)},
                                      {"mva", Um(margens)},
                                      {"npercicms", inter},
                                      {"perc_icms_st", Um(internas)},
                                      {"perc_fcp", Um(fcps)},
                                      {"perc_fcp_st", Um(fcps)},
                                      {"cst_ipi", "50"},
                                      {"npercipi", Um(ipis)}}));
            if (difal) {
                ASSERT_NO_THROW(Escrever(
                    {{"perc_icms_inter", inter}, {"perc_icms_uf_dest", Um(internas)}, {"perc_fcp_uf_dest", Um(fcps)}}));
            }
            Motor->SetCalcAuto(true);
            ASSERT_NO_THROW(Escrever({{"nqtde", std::uniform_int_distribution<int>(1, 5000)(Sorte) / 1000.0},
                                      {"npreco", QVariant::fromValue(Centavos(0.01, 999.99))}}));
            ASSERT_NO_THROW(Itens.Post());
        }
        Motor->AtualizarTotais();
        const Currency total = VrNota("NTOTAL");
        const Currency desconto = AplicarPercentual(total, std::uniform_int_distribution<int>(0, 30)(Sorte),
                                                    TRegraDinheiro::Truncar);
        struct TRateio {
            const char* Cabecalho;
            const char* Linha;
            Currency Valor;
        };
        // The discount, then one of the values that enter the bases.
        const TRateio outros[] = {
            {"VALOR_FRETE", "vr_frete", Centavos(0, 2000)},
            {"VALOR_SEGURO", "vr_seguro", Centavos(0, 300)},
            {"OUTRAS_DESPESAS", "vr_despesas", Centavos(0, 300)},
        };
        const TRateio rateios[] = {{"NVALORDESC", "vr_desc", desconto}, Um(outros)};
        for (const auto& r : rateios) {
            SCOPED_TRACE(r.Cabecalho);
            ASSERT_NO_THROW(Cabecalho({{r.Cabecalho, QVariant::fromValue(r.Valor)}}));
            EXPECT_EQ(Soma(r.Linha), r.Valor);
            EXPECT_EQ(VrNota(r.Cabecalho), r.Valor);
        }

        Motor->AtualizarTotais();
        const struct {
            const char* Linha;
            const char* Cabecalho;
        } somas[] = {{"vr_base_icms", "BASE_ICMS_NORMAL"}, {"vr_icms", "VR_ICMS_NORMAL"},
                     {"vr_base_icms_st", "BASE_ICMS_SUBST"}, {"vr_icms_st", "VR_ICMS_SUBST"},
                     {"vr_fcp_st", "VR_FCP_ST"},           {"nvaloripi", "VALOR_IPI"},
                     {"vr_icms_uf_dest", "VR_ICMS_UF_DEST"}, {"vr_fcp", "VR_FCP"},
                     {"vr_frete", "VALOR_FRETE"},          {"vr_seguro", "VALOR_SEGURO"},
                     {"vr_despesas", "OUTRAS_DESPESAS"},   {"vr_desc", "NVALORDESC"}};
        for (const auto& s : somas) EXPECT_EQ(Soma(s.Linha), VrNota(s.Cabecalho)) << s.Cabecalho;

        for (Itens.First(); !Itens.Eof(); Itens.Next()) {
            SCOPED_TRACE(testing::Message() << "linha " << Itens.RecNo() << " cst " << Tx("cst").toStdString());
            for (const char* c : impostos) EXPECT_GE(Vr(c), Currency()) << c;
            const QString situacao = Tx("cst").mid(1, 2);
            if (situacao != QLatin1String("10") && situacao != QLatin1String("30") && situacao != QLatin1String("70"))
                continue;
            const Currency soma =
                Vr("VrLiquido") + Vr("vr_frete") + Vr("vr_seguro") + Vr("vr_despesas") + Vr("nvaloripi");
            const double margem = MargemEsperada(Nr("mva"), interestadual, simples, Nr("npercicms"), Nr("perc_icms_st"));
            const double fator = situacao == QLatin1String("70") ? Nr("nfator_red") : 1;
            EXPECT_EQ(Vr("vr_base_icms_st"), AplicarTaxa(soma, (1 + margem / 100) * fator, TRegraDinheiro::Truncar));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MilNotas, TNotasAleatoriasTest, testing::Range(0, Lotes));

}  // namespace tst_uMotorFiscalNotaAleatorias_impl
