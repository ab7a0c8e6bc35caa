// A thousand notes of random lines (a fixed seed) typed into the engine as a
// user types them: in-state and interstate, contributors and final
// consumers, the taxed, ST, reduced and exempt situations, IPI, FCP and
// DIFAL, then a note discount, freight, insurance and expenses typed on the
// header in any order, the last three up to twenty times the goods (an NF-e
// may carry them). Whatever the note, none is refused, the spreads add up to
// what was typed and give each line its share by the largest remainder
// against the note as it ends, no line owes a negative tax, the header is the
// sum of its lines, an ST line's base carries its IPI, freight and expenses
// and its FCP-ST is the FCP-ST base at its rate less the own FCP due.
#include "NotaTeste.h"

#include <Dinheiro.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tst_uMotorFiscalNotaAleatorias_impl {

// The thousand notes go in ten runs of a hundred, each with its own seed,
// so the test binary's shards share them.
constexpr int Lotes = 10, NotasPorLote = 100;

class TNotasAleatoriasTest : public TNotaTeste, public testing::WithParamInterface<int> {
protected:
    // QD_SEMENTE_NOTAS gives the runs another seed (a fixed one otherwise, so
    // a failure comes back).
    std::mt19937 Sorte{std::mt19937::result_type(qEnvironmentVariableIntValue("QD_SEMENTE_NOTAS") * 1000 + 20261219 +
                                                 GetParam())};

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

// Each line's share of Valor is the whole cents of its exact proportion of
// Pesos or one cent more, and no line left without the extra cent had a
// larger remainder than one given it: the largest remainders, read from the
// definition. With no weight at all there is no proportion to check.
testing::AssertionResult MaioresRestos(Currency Valor, const std::vector<Currency>& Pesos,
                                       const std::vector<Currency>& Quotas) {
    __int128 soma = 0;
    for (Currency p : Pesos) soma += std::max<qint64>(p.Units(), 0);
    if (soma == 0) return testing::AssertionSuccess();
    const qint64 centavos = Valor.Units() / 100;
    __int128 menorComCentavo = -1, maiorSemCentavo = -1;
    for (std::size_t i = 0; i < Pesos.size(); ++i) {
        const __int128 produto = __int128(centavos) * std::max<qint64>(Pesos[i].Units(), 0);
        const qint64 piso = qint64(produto / soma), parte = Quotas[i].Units() / 100;
        const __int128 resto = produto % soma;
        if (Quotas[i].Units() % 100 != 0 || (parte != piso && parte != piso + 1))
            return testing::AssertionFailure() << "linha " << i + 1 << ": " << Quotas[i].ToDouble() << " longe de "
                                               << double(produto) / double(soma) / 100;
        if (parte == piso + 1 && (menorComCentavo < 0 || resto < menorComCentavo)) menorComCentavo = resto;
        if (parte == piso && resto > maiorSemCentavo) maiorSemCentavo = resto;
    }
    if (menorComCentavo >= 0 && maiorSemCentavo > menorComCentavo)
        return testing::AssertionFailure() << "um centavo foi a um resto menor que outro que ficou sem";
    return testing::AssertionSuccess();
}

TEST_P(TNotasAleatoriasTest, RandomNotesKeepTheRules) {
    const char* const ufs[] = {"SP", "RJ", "MG"};
    const char* const csts[] = {"000", "010", "020", "030", "040", "041", "060", "070", "090", "110", "220", "270"};
    const double aliquotas[] = {4, 7, 12, 18};
    const double internas[] = {17, 18, 20, 20.5};
    const double margens[] = {0, 30, 40, 54.97, 71.78};
    const double fatores[] = {1, 0.6, 0.8, 0.7333};
    const double ipis[] = {0, 5, 10, 15};
    const double fcps[] = {0, 1, 2};
    const char* const impostos[] = {"vr_icms", "vr_icms_st", "vr_fcp", "vr_fcp_st", "nvaloripi", "vr_icms_uf_dest",
                                    "vr_fcp_uf_dest", "vr_base_pis", "vr_pis", "vr_base_cofins", "vr_cofins"};
    const char* const crts[] = {"1", "3"};
    for (int n = 0; n < NotasPorLote; ++n) {
        SCOPED_TRACE(testing::Message() << "nota " << n);
        const QString uf = QString::fromLatin1(Um(ufs));
        const bool interestadual = uf != QLatin1String("SP");
        const bool contribuinte = std::bernoulli_distribution(0.6)(Sorte);
        const bool simples = QLatin1String(Um(crts)) == QLatin1String("1");
        // Tax values cut or rounded, subtotals cut or rounded: the company's settings.
        const int metodoICMS = std::uniform_int_distribution<int>(0, 1)(Sorte);
        const bool cortaSubtotal = std::bernoulli_distribution(0.5)(Sorte);
        Parametrizar([=](TParametrosFiscais& P) {
            P.CRT = simples ? QStringLiteral("1") : QStringLiteral("3");
            P.MetodoCalcVrICMS = metodoICMS;
            P.MetodoArred = cortaSubtotal ? QStringLiteral("T") : QStringLiteral("A");
        });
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
                   {"CALCULA_DIFAL_RETORNO", "T"},
                   // The note type may take the ICMS out of the PIS/COFINS base.
                   {"EXCLUIR_ICMS_PIS_COFINS", std::bernoulli_distribution(0.5)(Sorte)}});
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
                                      {"npercipi", Um(ipis)},
                                      {"cst_pis", "01"},
                                      {"perc_pis", 1.65},
                                      {"cst_cofins", "01"},
                                      {"perc_cofins", 7.6}}));
            if (difal) {
                ASSERT_NO_THROW(Escrever(
                    {{"perc_icms_inter", inter}, {"perc_icms_uf_dest", Um(internas)}, {"perc_fcp_uf_dest", Um(fcps)}}));
            }
            Motor->SetCalcAuto(true);
            // Quantities to three places, prices to the cent or to three places.
            const Currency preco = std::bernoulli_distribution(0.5)(Sorte)
                                       ? Centavos(0.01, 999.99)
                                       : Currency::FromUnits(std::uniform_int_distribution<qint64>(1, 99999)(Sorte) * 10);
            ASSERT_NO_THROW(Escrever({{"nqtde", std::uniform_int_distribution<int>(1, 30000)(Sorte) / 1000.0},
                                      {"npreco", QVariant::fromValue(preco)}}));
            ASSERT_NO_THROW(Itens.Post());
        }
        Motor->AtualizarTotais();
        const Currency total = VrNota("NTOTAL");
        // The discount up to 30 % of the goods, the others up to twenty times
        // them, each typed or not, in any order.
        const auto ateVinteVezes = [&] {
            return std::bernoulli_distribution(0.2)(Sorte) ? Currency() : Centavos(0, 20 * total.ToDouble());
        };
        struct TRateio {
            const char* Cabecalho;
            const char* Linha;
            bool PeloBruto;  // the discount weighs the gross value, the others the net
            Currency Valor;
        };
        std::vector<TRateio> rateios = {
            {"NVALORDESC", "vr_desc", true,
             AplicarPercentual(total, std::uniform_int_distribution<int>(0, 30)(Sorte), TRegraDinheiro::Truncar)},
            {"VALOR_FRETE", "vr_frete", false, ateVinteVezes()},
            {"VALOR_SEGURO", "vr_seguro", false, ateVinteVezes()},
            {"OUTRAS_DESPESAS", "vr_despesas", false, ateVinteVezes()},
        };
        std::shuffle(rateios.begin(), rateios.end(), Sorte);
        rateios.resize(std::uniform_int_distribution<std::size_t>(1, rateios.size())(Sorte));
        for (const auto& r : rateios) {
            SCOPED_TRACE(testing::Message() << r.Cabecalho << " " << r.Valor.ToDouble());
            ASSERT_NO_THROW(Cabecalho({{r.Cabecalho, QVariant::fromValue(r.Valor)}}));
        }
        for (const auto& r : rateios) {
            SCOPED_TRACE(r.Cabecalho);
            EXPECT_EQ(Soma(r.Linha), r.Valor);
            EXPECT_EQ(VrNota(r.Cabecalho), r.Valor);
            std::vector<Currency> pesos, partes;
            for (Itens.First(); !Itens.Eof(); Itens.Next()) {
                pesos.push_back(r.PeloBruto ? Vr("ncalcsubtotal") : Vr("VrLiquido"));
                partes.push_back(Vr(r.Linha));
            }
            EXPECT_TRUE(MaioresRestos(r.Valor, pesos, partes));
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
            // No own FCP where none is due: interstate (the FCP adds to the
            // internal rate) or from the Simples Nacional (its CSOSN groups
            // have none). The FCP-ST is its base at its rate less the own FCP,
            // to the centavo.
            if (interestadual || simples) {
                EXPECT_EQ(Vr("vr_fcp"), Currency());
            }
            const double fcpST = Vr("vr_base_fcp_st").ToDouble() * Nr("perc_fcp_st") / 100 - Vr("vr_fcp").ToDouble();
            EXPECT_NEAR(Vr("vr_fcp_st").ToDouble(), std::max(fcpST, 0.0), 0.01)
                << "base " << Vr("vr_base_fcp_st").ToDouble() << " fcp " << Vr("vr_fcp").ToDouble();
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
