/*
 * Checks how a note's discount and freight are shared among its lines and how the lines are summed
 * into the header, to the centavo. Most tests write a header and its lines straight into the
 * tables, load the note through Nota, run RatearDesconto, RatearFrete or SumarizarDocumento, and
 * read the columns back by SQL as text with two decimals. The last test fills its lines through
 * TNotas_Items instead and holds them against integer arithmetic of its own. One Notas object
 * serves the cases of a test in turn, so every case takes a new note number.
 */
#include "BancoDocumentos.h"

#include <dmDocumentosFiscais.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tst_dmDocumentosFiscaisTotais_impl {

class TDocumentosFiscaisTotaisTest : public TBancoDocumentos {
protected:
    // A header written directly; Outros sets its discount, freight and the like.
    void NovaNota(int Id, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("documento"), Id},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("nvalordesc"), 0},
                   {QStringLiteral("valor_frete"), 0}},
                  Outros);
    }
    // Line Item of note NotaID with net value Liquido (vr_liq too) and taxation T.
    void Linha(int NotaID, int Item, double Liquido, const QVariantMap& Outros = {}) {
        QVariantMap colunas{{QStringLiteral("nvalorliquido"), Liquido},
                            {QStringLiteral("vr_liq"), Liquido},
                            {QStringLiteral("tributacao"), QStringLiteral("T")}};
        // Insert replaces keys that are already there, so Outros wins over the three defaults: a
        // line given nvalorliquido 0 keeps vr_liq at Liquido.
        colunas.insert(Outros);
        NovaLinhaNota(NotaID * 1000 + Item, NotaID, Item, QStringLiteral("0001"), colunas);
    }
    // A column of note NotaID's lines in item order, as "1.00;2.50".
    QString Coluna(int NotaID, const char* Nome) {
        IConsultaPtr q = Sessao->NovaConsulta();
        // A column name cannot be a bound parameter, so it goes into the text, while the note
        // number is bound. The order by ties each position in the result to an item number.
        q->GetSQL().SetText(QStringLiteral("select %1 from notas_items where nota_id = :n order by item_id")
                                .arg(QLatin1String(Nome)));
        q->ParamByName(QStringLiteral("n")).SetAsInteger(NotaID);
        q->Open();
        QStringList valores;
        for (; !q->Eof(); q->Next()) valores << QString::number(q->Fields()[0].AsFloat(), 'f', 2);
        return valores.join(u';');
    }
    // A header column of note NotaID as the object wrote it.
    QString Cabecalho(int NotaID, const char* Nome) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select %1 from notas where id = :n").arg(QLatin1String(Nome)));
        q->ParamByName(QStringLiteral("n")).SetAsInteger(NotaID);
        q->Open();
        // Reads the row without testing Eof, so the note must have been written first.
        return QString::number(q->Fields()[0].AsFloat(), 'f', 2);
    }
    // Moves the shared Notas to another note. The expectation is not fatal: when the key is not
    // found the test is marked as failed but goes on with the object as it stands.
    TDocumentosFiscais& Nota(int Id) {
        EXPECT_TRUE(Notas.FindByKey(Id));
        return Notas;
    }

    // Built after the base class part and before SetUp runs, so Sessao has to be usable as soon as
    // the base constructor ends.
    TDocumentosFiscais Notas{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmDocumentosFiscaisTotais_impl

using tst_dmDocumentosFiscaisTotais_impl::TDocumentosFiscaisTotaisTest;

// Each share is Desconto × line net / sum of nets, rounded half to even. What the rounding leaves
// over or takes too much is settled on one line, the first of those with the largest net, and
// vr_liq becomes the net less the final share: 100 − 6.67 = 93.33.
TEST_F(TDocumentosFiscaisTotaisTest, RatearDescontoSharesByNetValueAndGivesTheRestToTheLargestLine) {
    const struct {
        std::vector<double> Liquidos;
        double Desconto;
        const char* Rateio;
        const char* VrLiq;
    } casos[] = {
        // 6,666… and 3,333…: 6,67 + 3,33 is the whole 10,00.
        {{100, 50}, 10, "6.67;3.33", "93.33;46.67"},
        // 0,00333… each rounds to nothing: the first of the equal largest takes the centavo.
        {{10, 10, 10}, 0.01, "0.01;0.00;0.00", "9.99;10.00;10.00"},
        // 0,125 half to even (kept 2) is 0,12; 0,875 (kept 7, odd) is 0,88.
        {{12.5, 87.5}, 1, "0.12;0.88", "12.38;86.62"},
        // 0,0057 → 0,01 and 0,0171 → 0,02 twice: 0,05, a centavo too many,
        // taken back from the first line of 30,00.
        {{10, 30, 30}, 0.04, "0.01;0.01;0.02", "9.99;29.99;29.98"},
    };
    int nota = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Rateio);
        // The header carries the discount to spread; the lines start with vr_liq equal to their
        // net value, so a changed vr_liq comes from the share.
        NovaNota(++nota, {{QStringLiteral("nvalordesc"), c.Desconto}});
        for (int i = 0; i < int(c.Liquidos.size()); ++i) Linha(nota, i + 1, c.Liquidos[i]);
        Nota(nota).RatearDesconto();
        EXPECT_EQ(Coluna(nota, "vr_rateio_desc"), QLatin1String(c.Rateio));
        EXPECT_EQ(Coluna(nota, "vr_liq"), QLatin1String(c.VrLiq));
        // The walk over the lines must end past the last one, even when the correction went to an
        // earlier line.
        EXPECT_TRUE(Notas.Items().Eof());
    }
}

// The base is the net value after discount plus the freight share, here 100 + 10 = 110, and the
// letter picks the column that receives it. T and S also get a tax at the line's own rate: 110 ×
// 18 % = 19.80. With X the freight share is still stored, but none of the bases is filled.
TEST_F(TDocumentosFiscaisTotaisTest, RatearFreteRebuildsTheBaseByTheTaxationLetter) {
    const struct {
        const char* Tributacao;
        double PercICMS;
        double PercISS;
        const char* Esperado;  // vr_frete|vr_base_icms|vr_icms|vr_base_iss|vr_iss|outras|isentas|nao_trib
    } casos[] = {
        {"T", 18, 0, "10.00|110.00|19.80|0.00|0.00|0.00|0.00|0.00"},
        {"T", 5, 0, "10.00|110.00|5.50|0.00|0.00|0.00|0.00|0.00"},
        {"S", 0, 5, "10.00|0.00|0.00|110.00|5.50|0.00|0.00|0.00"},  // 5 % of 110,00
        {"F", 0, 0, "10.00|0.00|0.00|0.00|0.00|110.00|0.00|0.00"},
        {"I", 0, 0, "10.00|0.00|0.00|0.00|0.00|0.00|110.00|0.00"},
        {"N", 0, 0, "10.00|0.00|0.00|0.00|0.00|0.00|0.00|110.00"},
        {"X", 0, 0, "10.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"},
    };
    int nota = 0;
    for (const auto& c : casos) {
        // No case has both rates set, so their sum is the rate in use and tells the two T cases
        // apart.
        SCOPED_TRACE(std::string(c.Tributacao) + " " + std::to_string(c.PercICMS + c.PercISS));
        NovaNota(++nota, {{QStringLiteral("valor_frete"), 10}});
        Linha(nota, 1, 100,
              {{QStringLiteral("tributacao"), QLatin1String(c.Tributacao)},
               {QStringLiteral("npercicms"), c.PercICMS},
               {QStringLiteral("nperciss"), c.PercISS}});
        Nota(nota).RatearFrete();
        // The columns are read in the order in which Esperado lists them; a change to one list
        // needs the same change in the other.
        QStringList valores;
        for (const char* coluna : {"vr_frete", "vr_base_icms", "vr_icms", "vr_base_iss", "vr_iss",
                                   "vr_base_outras_icms", "vr_base_isentas_icms", "vr_base_nao_trib_icms"})
            valores << Coluna(nota, coluna);
        EXPECT_EQ(valores.join(u'|'), QLatin1String(c.Esperado));
    }
}

// A zero freight takes each line's freight away and puts its base back at
// its value after the discount share, in its own book.
TEST_F(TDocumentosFiscaisTotaisTest, RatearFreteOfNoFreightLeavesEachLineItsValueAsBase) {
    NovaNota(1);
    // The old freight of 10 is already inside the base of 110 and the tax of 19.80. Rebuilding
    // from the net value gives 100 and 18.00; adding to the stored base would leave it at 110.
    Linha(1, 1, 100,
          {{QStringLiteral("npercicms"), 18}, {QStringLiteral("vr_frete"), 10}, {QStringLiteral("vr_base_icms"), 110},
           {QStringLiteral("vr_icms"), 19.8}});
    Linha(1, 2, 40, {{QStringLiteral("tributacao"), QStringLiteral("I")}, {QStringLiteral("vr_frete"), 4},
                     {QStringLiteral("vr_base_isentas_icms"), 44}});
    Nota(1).RatearFrete();
    EXPECT_EQ(Coluna(1, "vr_frete"), QStringLiteral("0.00;0.00"));
    EXPECT_EQ(Coluna(1, "vr_base_icms"), QStringLiteral("100.00;0.00"));
    EXPECT_EQ(Coluna(1, "vr_icms"), QStringLiteral("18.00;0.00"));
    EXPECT_EQ(Coluna(1, "vr_base_isentas_icms"), QStringLiteral("0.00;40.00"));
}

TEST_F(TDocumentosFiscaisTotaisTest, RatearFreteGivesTheRestToTheLargestLineAndRebuildsItsBase) {
    // 0,0057 → 0,01 and 0,0171 → 0,02 twice: the centavo too many comes off
    // the first line of 30,00.
    NovaNota(1, {{QStringLiteral("valor_frete"), 0.04}});
    // The nets add up to 70, so the shares are 0.04 × 10 / 70 and twice 0.04 × 30 / 70.
    Linha(1, 1, 10);
    Linha(1, 2, 30);
    Linha(1, 3, 30);
    Nota(1).RatearFrete();
    EXPECT_EQ(Coluna(1, "vr_frete"), QStringLiteral("0.01;0.01;0.02"));
    // The second line shows 30.01, not 30.02: its base has to follow the corrected share and not
    // the one first rounded.
    EXPECT_EQ(Coluna(1, "vr_base_icms"), QStringLiteral("10.01;30.01;30.02"));
    EXPECT_TRUE(Notas.Items().Eof());
}

// The cancelled line's net of 100 must stay out of the divisor as well. The two live lines weigh
// 50 of 100 and get 5.00 of the discount each; counted over 200 they would get 2.50.
TEST_F(TDocumentosFiscaisTotaisTest, CancelledLinesTakeNoShareAndKeepTheirValues) {
    NovaNota(1, {{QStringLiteral("nvalordesc"), 10}, {QStringLiteral("valor_frete"), 4}});
    // Old values that do not fit together, so that a recalculation of this line would show.
    const QVariantMap cancelada{{QStringLiteral("astatus"), QStringLiteral("C")},
                                {QStringLiteral("vr_liq"), 77},
                                {QStringLiteral("vr_rateio_desc"), 5},
                                {QStringLiteral("vr_frete"), 3},
                                {QStringLiteral("vr_base_icms"), 80}};
    Linha(1, 1, 100, cancelada);
    Linha(1, 2, 50);
    Linha(1, 3, 50);
    Nota(1).RatearDesconto();
    // Works on the note already loaded, after the discount, because the base starts from the net
    // less the discount share: 45 + 2 = 47. Spread before the discount, the same freight would
    // give 52.
    Notas.RatearFrete();
    // The first 5.00 is the cancelled line's old value, which happens to equal the new shares; its
    // vr_liq of 77.00 is what shows that the line was left alone.
    EXPECT_EQ(Coluna(1, "vr_rateio_desc"), QStringLiteral("5.00;5.00;5.00"));
    EXPECT_EQ(Coluna(1, "vr_liq"), QStringLiteral("77.00;45.00;45.00"));
    EXPECT_EQ(Coluna(1, "vr_frete"), QStringLiteral("3.00;2.00;2.00"));
    EXPECT_EQ(Coluna(1, "vr_base_icms"), QStringLiteral("80.00;47.00;47.00"));
}

// When the live lines' net values add up to zero there is nothing to divide by. Both methods then
// clear vr_liq and the discount share on the cancelled line too, unlike the case above where a
// live line has a net value.
TEST_F(TDocumentosFiscaisTotaisTest, WithNoNetValueEveryLineLosesItsNetAndDiscountShare) {
    const struct {
        const char* Caso;
        bool Frete;
        QVariantMap Segunda;  // the second line; the first is a cancelled one of net 100
    } casos[] = {
        {"all cancelled, discount", false, {{QStringLiteral("astatus"), QStringLiteral("C")}}},
        {"all cancelled, freight", true, {{QStringLiteral("astatus"), QStringLiteral("C")}}},
        {"net values zero, discount", false, {{QStringLiteral("nvalorliquido"), 0}}},
        {"net values zero, freight", true, {{QStringLiteral("nvalorliquido"), 0}}},
    };
    int nota = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Discount and freight are both non-zero, so the zeros expected below come from the
        // missing net value and not from an empty header.
        NovaNota(++nota, {{QStringLiteral("nvalordesc"), 1}, {QStringLiteral("valor_frete"), 1}});
        const QVariantMap antigos{{QStringLiteral("vr_rateio_desc"), 2},
                                  {QStringLiteral("vr_frete"), 4},
                                  {QStringLiteral("vr_base_icms"), 9}};
        QVariantMap primeira = antigos;
        primeira.insert(QStringLiteral("astatus"), QStringLiteral("C"));
        QVariantMap segunda = antigos;
        // Goes in after the old values so that the case's own column prevails. The first line is
        // cancelled in every case, which leaves the second to decide whether any net value
        // remains.
        segunda.insert(c.Segunda);
        Linha(nota, 1, 100, primeira);
        Linha(nota, 2, 50, segunda);
        if (c.Frete)
            Nota(nota).RatearFrete();
        else
            Nota(nota).RatearDesconto();
        // The lines were written with vr_liq 100 and 50, so these zeros are written by the method,
        // in the freight cases as well.
        EXPECT_EQ(Coluna(nota, "vr_liq"), QStringLiteral("0.00;0.00"));
        EXPECT_EQ(Coluna(nota, "vr_rateio_desc"), QStringLiteral("0.00;0.00"));
        // No freight is spread: freight and bases keep what they had.
        EXPECT_EQ(Coluna(nota, "vr_frete"), QStringLiteral("4.00;4.00"));
        EXPECT_EQ(Coluna(nota, "vr_base_icms"), QStringLiteral("9.00;9.00"));
    }
}

// The accounting total is goods less the note's discount and the line discounts, plus IPI, freight
// and services. Once there is a service base the line discounts are added back: 100 − 5 − 2 + 10 +
// 20 + 3 + 2 = 128. The service subtotal stays out of ntotal, which remains 100.00.
TEST_F(TDocumentosFiscaisTotaisTest, SumarizarDocumentoComputesTheAccountingTotal) {
    const struct {
        const char* Caso;
        double BaseServico;
        const char* Esperado;  // ntotal|base_iss|vr_iss|valor_contabil
    } casos[] = {
        // 100 − 5 − 2 + 10 + 3
        {"goods only", 0, "100.00|0.00|0.00|106.00"},
        // 100 − 5 − 2 + 10 + 20 + 3, and the line discounts added back: + 2
        {"with services", 20, "100.00|20.00|1.00|128.00"},
        // 5 % of 100.10 is 5.005: half to even, down
        {"service tax rounding", 100.10, "100.00|100.10|5.00|208.10"},
    };
    int nota = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NovaNota(++nota, {{QStringLiteral("nvalordesc"), 5}});
        // The net of 98 is the subtotal of 100 less the line discount of 2.
        Linha(nota, 1, 98,
              {{QStringLiteral("nsubtotal"), 100},
               {QStringLiteral("nvalordesc"), 2},
               {QStringLiteral("vr_ipi"), 10},
               {QStringLiteral("vr_frete"), 3}});
        // The goods-only case gets no service line at all, so its service base and tax must come
        // out as zero.
        if (c.BaseServico > 0)
            Linha(nota, 2, c.BaseServico,
                  {{QStringLiteral("tributacao"), QStringLiteral("S")},
                   {QStringLiteral("nsubtotal"), c.BaseServico},
                   {QStringLiteral("vr_base_iss"), c.BaseServico}});
        Nota(nota).SumarizarDocumento();
        QStringList valores;
        for (const char* coluna : {"ntotal", "base_iss", "vr_iss", "valor_contabil"})
            valores << Cabecalho(nota, coluna);
        EXPECT_EQ(valores.join(u'|'), QLatin1String(c.Esperado));
        // The md5 stored in the header has to equal the hash that the loaded document gives after
        // the summing, so it must be in step with the new totals.
        EXPECT_EQ(NaSessao(QStringLiteral("select md5 from notas where id = :n"), {{QStringLiteral("n"), nota}}),
                  Notas.GerarHash());
        EXPECT_TRUE(Notas.Items().Eof());
    }
}

// A cancelled line adds to no sum, the service base included: its tax is not due.
TEST_F(TDocumentosFiscaisTotaisTest, SumarizarDocumentoLeavesCancelledLinesOut) {
    NovaNota(1);
    Linha(1, 1, 100, {{QStringLiteral("nsubtotal"), 100}, {QStringLiteral("vr_icms"), 18}});
    Linha(1, 2, 40,
          {{QStringLiteral("astatus"), QStringLiteral("C")},
           {QStringLiteral("nsubtotal"), 40},
           {QStringLiteral("vr_icms"), 7.2}});
    Linha(1, 3, 60,
          {{QStringLiteral("tributacao"), QStringLiteral("S")},
           {QStringLiteral("nsubtotal"), 60},
           {QStringLiteral("vr_base_iss"), 60}});
    Linha(1, 4, 30,
          {{QStringLiteral("tributacao"), QStringLiteral("S")},
           {QStringLiteral("astatus"), QStringLiteral("C")},
           {QStringLiteral("nsubtotal"), 30},
           {QStringLiteral("vr_base_iss"), 30}});
    Nota(1).SumarizarDocumento();
    QStringList valores;
    for (const char* coluna : {"ntotal", "vr_icms_normal", "base_iss", "vr_iss", "valor_contabil"})
        valores << Cabecalho(1, coluna);
    // The service tax is 5 % of the live base of 60, and the accounting total is 100 of goods plus
    // 60 of services.
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("100.00|18.00|60.00|3.00|160.00"));
}

TEST_F(TDocumentosFiscaisTotaisTest, SumarizarDocumentoAddsEachLineColumnIntoItsHeaderColumn) {
    // Line column → header column; each pair gets its own value, so a
    // crossed pair shows.
    const struct {
        const char* Linha;
        const char* Cabecalho;
    } pares[] = {
        {"vr_base_outras_icms", "base_outras"}, {"vr_base_isentas_icms", "base_isentas"},
        {"vr_base_nao_trib_icms", "base_nao_trib_icms"}, {"vr_base_pis", "vr_base_pis"},
        {"vr_base_cofins", "vr_base_cofins"}, {"vr_base_ipi", "base_ipi"}, {"vr_ipi", "valor_ipi"},
        {"vr_ipi_devolucao", "vr_ipi_devolucao"}, {"vr_base_icms", "base_icms_normal"},
        {"vr_icms", "vr_icms_normal"}, {"vr_base_icms_st", "base_icms_subst"}, {"vr_icms_st", "vr_icms_subst"},
        {"vr_base_fcp", "vr_base_fcp"}, {"vr_fcp", "vr_fcp"}, {"vr_base_fcp_st", "vr_base_fcp_st"},
        {"vr_fcp_st", "vr_fcp_st"}, {"vr_base_fcp_st_ret", "vr_base_fcp_st_ret"},
        {"vr_fcp_st_ret", "vr_fcp_st_ret"}, {"vr_frete", "valor_frete"}, {"vr_seguro", "valor_seguro"},
        {"vr_despesas", "outras_despesas"}, {"nvalordesc", "ntotdescit"}, {"vr_imp_fed", "vr_tot_imp_fed"},
        {"vr_imp_est", "vr_tot_imp_est"}, {"vr_imp_mun", "vr_tot_imp_mun"}, {"vr_tot_imp", "vr_tot_imp"},
        {"vr_base_is", "vr_base_is"}, {"vr_is", "vr_is"}, {"vr_base_ibs_cbs", "vr_base_ibs_cbs"},
        {"vr_ibs_uf", "vr_ibs_uf"}, {"vr_ibs_mun", "vr_ibs_mun"}, {"vr_cbs", "vr_cbs"},
    };
    QVariantMap linha;
    // The value is the pair's position: vr_ipi is the seventh, so each line holds 7 and the header
    // must show 14.00. vr_tot_imp is summed from its own column, giving 52.00, and not from the
    // three taxes listed before it.
    for (int i = 0; i < int(std::size(pares)); ++i) linha.insert(QLatin1String(pares[i].Linha), i + 1);
    NovaNota(1);
    Linha(1, 1, 0, linha);
    // A second equal line tells a sum from a plain copy of one line's value.
    Linha(1, 2, 0, linha);
    Nota(1).SumarizarDocumento();
    for (int i = 0; i < int(std::size(pares)); ++i) {
        SCOPED_TRACE(pares[i].Cabecalho);
        EXPECT_EQ(Cabecalho(1, pares[i].Cabecalho), QString::number(2.0 * (i + 1), 'f', 2));
    }
}

namespace tst_dmDocumentosFiscaisTotais_impl {

// Exact decimal arithmetic of its own, in whole centavos, to check the note's
// money against: quantities in thousandths, prices in centavos, rates in
// thousandths of a percent; N / D is the exact amount in centavos.
using Inteiro = __int128;
// Integer division drops the fraction, so 88911 / 1000 is 88 centavos.
Inteiro Cortado(Inteiro N, Inteiro D) { return N / D; }
// The twentieth of a centavo is brought to the common divisor 20 × D to stay in whole numbers. A
// fraction of 0.95 or more moves up: 295 / 100 gives 6000 / 2000 = 3, while 294 / 100 gives 2.
Inteiro ComFolga(Inteiro N, Inteiro D) { return (20 * N + D) / (20 * D); }  // + 0,05 of a centavo, then cut
// Currency counts in ten-thousandths, so a centavo is 100 units: 333 centavos are 33300 units, or
// 3.33.
Currency Centavos(Inteiro C) { return Currency::FromUnits(qint64(C * 100)); }

// Total centavos spread over the weights: each its whole centavos, the ones
// left one each to the largest remainders (equal ones: the heavier, then
// the later line).
std::vector<Inteiro> MaioresRestos(Inteiro Total, const std::vector<Inteiro>& Pesos) {
    Inteiro soma = 0;
    for (Inteiro p : Pesos) soma += p;
    std::vector<Inteiro> partes(Pesos.size());
    std::vector<int> ordem(Pesos.size());
    Inteiro dado = 0;
    for (int i = 0; i < int(Pesos.size()); ++i) {
        partes[i] = Total * Pesos[i] / soma;
        dado += partes[i];
        ordem[i] = i;
    }
    const auto resto = [&](int i) { return Total * Pesos[i] % soma; };
    // The index as last resort leaves no ties, so the result does not depend on how std::sort
    // treats equal elements.
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        if (resto(a) != resto(b)) return resto(a) > resto(b);
        if (Pesos[a] != Pesos[b]) return Pesos[a] > Pesos[b];
        return a > b;
    });
    // Each whole part falls short by less than one centavo, so fewer centavos are left than there
    // are lines and k stays inside ordem.
    for (int k = 0; dado < Total; ++k, ++dado) ++partes[ordem[k]];
    return partes;
}

// Expected amounts of one line in whole centavos. The fields stand in the order of the columns
// read back in the test below.
struct TLinhaEsperada {
    Inteiro Subtotal, Desconto, Liquido, Rateio, VrLiq, Frete, Base, ICMS;
};

}  // namespace tst_dmDocumentosFiscaisTotais_impl

// 300 lines of awkward quantities, prices and rates: every centavo of the
// lines' amounts, their shares of the note's discount and freight, their tax
// and the header sums matches the exact decimal computation.
TEST_F(TDocumentosFiscaisTotaisTest, AThreeHundredLineNoteAddsUpToTheCentavo) {
    using namespace tst_dmDocumentosFiscaisTotais_impl;
    constexpr int Linhas = 300;
    // Cycled with different lengths so the combinations vary along the note.
    const qint64 qtdes[] = {1000, 2675, 1005, 333, 667, 99999999, 5, 3000, 12345, 1};     // thousandths
    const qint64 precos[] = {1, 267, 100, 333, 99999, 5, 33, 1000, 201, 67, 11};           // centavos
    const qint64 descontos[] = {0, 10000, 3333, 500, 26750, 66667, 5};  // thousandths of %
    const qint64 aliquotas[] = {18000, 2675, 7000, 12000, 333, 17500, 4000};               // thousandths of %
    const struct {
        // The totals run from 0.01, which reaches a single line, to 999999.99.
        qint64 Desconto, Frete;  // centavos
    } notas[] = {{1, 2}, {10000, 3333}, {2675, 1005}, {99999999, 66667}};

    int nota = 100;
    for (const auto& n : notas) {
        SCOPED_TRACE(testing::Message() << "desconto " << n.Desconto << " frete " << n.Frete);
        ++nota;
        NovaNota(nota, {{QStringLiteral("nvalordesc"), Centavos(n.Desconto).ToDouble()},
                        {QStringLiteral("valor_frete"), Centavos(n.Frete).ToDouble()}});
        std::vector<TLinhaEsperada> esperado(Linhas);
        std::vector<qint64> aliquota(Linhas);
        for (int i = 0; i < Linhas; ++i) {
            // Quantity changes on every line, price every three, discount every two and rate every
            // five. The loop that fills the lines further down repeats these index formulas and
            // must stay equal to them.
            const qint64 q = qtdes[i % std::size(qtdes)], p = precos[(i / 3) % std::size(precos)];
            const qint64 d = descontos[(i / 2) % std::size(descontos)];
            aliquota[i] = aliquotas[(i / 5) % std::size(aliquotas)];
            TLinhaEsperada& e = esperado[i];
            e.Subtotal = Cortado(Inteiro(q) * p, 1000);
            // The discount is taken on the uncut quantity × price. The divisor 1000 undoes the
            // thousandths of the quantity, and 100000 turns thousandths of a percent into a
            // fraction. For item 4 that is 333 × 267 × 10 %, or 8.8911, cut to 8 centavos.
            e.Desconto = ComFolga(Inteiro(q) * p * d, Inteiro(1000) * 100000);
            e.Liquido = e.Subtotal - e.Desconto;
        }
        // The note's discount and freight spread as the note engines spread
        // them (in proportion to the net values, the centavos left to the
        // largest remainders), each line's base and tax from its shares.
        std::vector<Inteiro> liquidos;
        for (const auto& e : esperado) liquidos.push_back(e.Liquido);
        const std::vector<Inteiro> rateios = MaioresRestos(n.Desconto, liquidos), fretes = MaioresRestos(n.Frete, liquidos);
        // The shares must be in place before the next loop, which takes VrLiq, Base and ICMS from
        // them.
        for (int i = 0; i < Linhas; ++i) esperado[i].Rateio = rateios[i], esperado[i].Frete = fretes[i];
        Inteiro somaBase = 0, somaICMS = 0, somaSubtotal = 0, somaDesconto = 0;
        for (int i = 0; i < Linhas; ++i) {
            TLinhaEsperada& e = esperado[i];
            e.VrLiq = e.Liquido - e.Rateio;
            e.Base = e.VrLiq + e.Frete;
            e.ICMS = ComFolga(e.Base * aliquota[i], Inteiro(100000));
            somaBase += e.Base, somaICMS += e.ICMS, somaSubtotal += e.Subtotal, somaDesconto += e.Desconto;
        }

        TNotas_Items itens{nullptr, Sessao->Contexto()};
        // No note has the number -1, so the appends start from an empty set of lines.
        itens.FindByNotaItem(-1, QVariant());
        for (int i = 0; i < Linhas; ++i) {
            const qint64 q = qtdes[i % std::size(qtdes)], p = precos[(i / 3) % std::size(precos)];
            const qint64 d = descontos[(i / 2) % std::size(descontos)];
            const TLinhaEsperada& e = esperado[i];
            itens.Append();
            itens.SetNotaID(nota);
            itens.SetItemID(i + 1);
            itens.SetCodProduto(QStringLiteral("0001"));
            itens.SetUnidade(QStringLiteral("UN"));
            itens.SetCST(QStringLiteral("000"));
            itens.SetTributacao(QStringLiteral("T"));
            itens.SetPercICMS(double(aliquota[i]) / 1000);
            itens.SetPreco(Centavos(p));
            itens.SetQtde(double(q) / 1000);
            // Reads back the price and quantity just set, so both must come first. Truncar is the
            // counterpart of Cortado.
            itens.SetSubtotal(AplicarTaxa(itens.GetPreco(), itens.GetQtde(), TRegraDinheiro::Truncar));
            // The discount amount is not set here: GetValorDesc on the next line has to yield what
            // follows from this percentage, and it is checked against e.Desconto.
            itens.SetPercDesc(double(d) / 1000);
            itens.SetValorLiquido(itens.GetSubtotal() - itens.GetValorDesc());
            // The discount and freight shares are given from the expected values, so
            // RatearDesconto and RatearFrete take no part in this test. The net, base and tax
            // around them are worked out from the object's own getters.
            itens.SetVrRateioDesc(Centavos(e.Rateio));
            itens.SetVrLiq(itens.GetValorLiquido() - itens.GetVrRateioDesc());
            itens.SetVrFrete(Centavos(e.Frete));
            itens.SetVrBaseICMS(itens.GetVrLiq() + itens.GetVrFrete());
            // TruncarComFolga is the counterpart of ComFolga, applied to the base after both
            // shares.
            itens.SetVrICMS(AplicarPercentual(itens.GetVrBaseICMS(), itens.GetPercICMS(), TRegraDinheiro::TruncarComFolga));
            itens.Post();
        }

        TDocumentosFiscais& documento = Nota(nota);
        documento.SumarizarDocumento();

        // Reads the lines from the table and not from itens, so the stored amounts are what is
        // compared.
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select item_id, nsubtotal, nvalordesc, nvalorliquido, vr_rateio_desc, vr_liq, vr_frete, vr_base_icms, "
            "vr_icms from notas_items where nota_id = :n order by item_id"));
        q->ParamByName(QStringLiteral("n")).SetAsInteger(nota);
        q->Open();
        int lidas = 0;
        for (; !q->Eof(); q->Next(), ++lidas) {
            // Items are numbered from 1 and the vector from 0.
            const TLinhaEsperada& e = esperado[q->Fields()[0].AsInteger() - 1];
            const Inteiro valores[] = {e.Subtotal, e.Desconto, e.Liquido, e.Rateio, e.VrLiq, e.Frete, e.Base, e.ICMS};
            // Field 0 is the item number, so the amounts start at field 1. Comparing as Currency
            // keeps binary fractions out of the check.
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(q->Fields()[c + 1].AsCurrency(), Centavos(valores[c]))
                    << "linha " << q->Fields()[0].AsInteger() << ", " << q->Fields()[c + 1].FieldName().toStdString();
        }
        // Without this count, lines missing from the table would go unnoticed, as the loop checks
        // just those it finds.
        EXPECT_EQ(lidas, Linhas);
        const struct {
            const char* Coluna;
            Inteiro Valor;
        } cabecalho[] = {
            {"ntotal", somaSubtotal},
            {"ntotdescit", somaDesconto},
            {"valor_frete", n.Frete},
            {"base_icms_normal", somaBase},
            {"vr_icms_normal", somaICMS},
            {"valor_contabil", somaSubtotal - n.Desconto - somaDesconto + n.Frete},
        };
        for (const auto& c : cabecalho)
            EXPECT_EQ(documento.FieldByName(QLatin1String(c.Coluna)).AsCurrency(), Centavos(c.Valor)) << c.Coluna;
    }
}
