// The header totals as the sums of the items, the accounting value, and a
// note value typed into the header apportioned over the items.
#include "ItensEntradaTeste.h"

#include <uQD_Classes.h>

#include <gtest/gtest.h>

namespace tst_uItensNotaEntradaTotais_impl {

class TotaisEntrada : public TItensEntradaTeste {};

// Subtotals of the items, the header column typed and its value, the shares expected.
struct TCasoRateio {
    const char* Nome;
    std::initializer_list<double> Subtotais;
    bool Servicos;
    const char* Cabecalho;
    double Valor;
    const char* Coluna;
    const char* Rateados;
};

const TCasoRateio CasosRateio[] = {
    {"FreteDezSobreTercos", {33.33, 33.33, 33.34}, false, "VALOR_FRETE", 10, "VR_FRETE", "3,33;3,33;3,34"},
    // 33,333…% of 3,00 is a whole 1,00: the cut absorbs the rate's binary error.
    {"TercoExatoNaoPerdeCentavo", {3, 3, 24}, false, "VALOR_FRETE", 10, "VR_FRETE", "1,00;1,00;8,00"},
    {"UmCentavoFicaNoUltimo", {10, 10, 10}, false, "VALOR_FRETE", 0.01, "VR_FRETE", "0,00;0,00;0,01"},
    {"SemMercadoriasTudoNoUltimo", {10, 20, 30}, true, "VALOR_SEGURO", 5, "VR_SEGURO", "0,00;0,00;5,00"},
    {"DespesasProporcionais", {50, 150}, false, "OUTRAS_DESPESAS", 8, "VR_DESPESAS", "2,00;6,00"},
    {"DescontoProporcional", {40, 60}, false, "NVALORDESC", 10, "NVALORDESC", "4,00;6,00"},
    {"CustoAdicional", {25, 75}, false, "VR_CUSTO_ADIC", 3, "VR_CUSTO_ADIC", "0,75;2,25"},
    {"CustoAdicionalDoFrete", {25, 75}, false, "VR_CUSTO_ADIC_FRETE", 1, "VR_CUSTO_ADIC_FRETE", "0,25;0,75"},
};

class RateioPorCaso : public TotaisEntrada, public testing::WithParamInterface<TCasoRateio> {};

TEST_P(RateioPorCaso, PartesDosItens) {
    const TCasoRateio& c = GetParam();
    for (double s : c.Subtotais) NovoItem(1, s, {{"TIPOPRODUTO", c.Servicos ? "3" : "0"}});
    Cabecalho({{c.Cabecalho, Dinheiro(c.Valor)}});
    EXPECT_EQ(Coluna(c.Coluna), QString::fromLatin1(c.Rateados));
    // The header holds the items' sum again (services' discounts included,
    // their freight and shares not).
    if (!c.Servicos) { EXPECT_EQ(Texto(VrNota(c.Cabecalho)), Texto(Currency(c.Valor))); }
    EXPECT_TRUE(Nota->NotaCalculada());
    EXPECT_FALSE(Nota->RateioEmAndamento());
}

INSTANTIATE_TEST_SUITE_P(Casos, RateioPorCaso, testing::ValuesIn(CasosRateio),
                         [](const testing::TestParamInfo<TCasoRateio>& I) { return std::string(I.param.Nome); });

TEST_F(TotaisEntrada, UmDescontoAcimaDasMercadoriasEhRecusadoENadaSeRateia) {
    NovoItem(1, 60);
    NovoItem(1, 40);
    try {
        Cabecalho({{"NVALORDESC", Dinheiro(100.01)}});
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Desconto inválido"));
    }
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("0,00;0,00"));
    EXPECT_EQ(VrNota("NVALORDESC"), Currency());
    Cabecalho({{"NVALORDESC", Dinheiro(100)}});
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("60,00;40,00"));
}

// The discount is spread over the gross value of goods and services, so it
// is checked against both: 80,00 over goods of 60,00 and a service of 40,00
// goes 48,00 and 32,00 (it was refused for being above the goods); above
// the 100,00 of both it is refused.
TEST_F(TotaisEntrada, UmDescontoAcimaDasMercadoriasMasDentroDosServicosEhRateado) {
    NovoItem(1, 60);
    NovoItem(1, 40, {{"TIPOPRODUTO", "3"}, {"NISS", 5.0}});
    EXPECT_NO_THROW(Cabecalho({{"NVALORDESC", Dinheiro(80)}}));
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("48,00;32,00"));
    try {
        Cabecalho({{"NVALORDESC", Dinheiro(100.01)}});
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Desconto inválido"));
    }
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("48,00;32,00"));
    EXPECT_NO_THROW(Cabecalho({{"NVALORDESC", Dinheiro(100)}}));
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("60,00;40,00"));
}

// Freight, insurance, expenses and costs are spread over the items' net
// values, so a note discount typed after them moves their proportions: a
// spread value follows, by the largest remainders against the new net values,
// as on the outbound note (the inbound items kept the old shares). Discount
// 0,01 over 1,00 and 2,00 falls on the heavier item; 100,00 over 1,00 and
// 1,99 is 33,44 and 66,56. A value typed on an item by hand stays.
TEST_F(TotaisEntrada, UmDescontoDepoisDoFreteRerrateiaOFrete) {
    const struct {
        const char* Nome;
        const char* Cabecalho;  // the header value spread first, if any
        const char* Coluna;
        double Valor, Desconto;
        const char* Antes;
        const char* Depois;
    } casos[] = {
        {"frete, depois um centavo de desconto", "VALOR_FRETE", "VR_FRETE", 100, 0.01, "33,33;66,67", "33,44;66,56"},
        {"seguro, depois um centavo", "VALOR_SEGURO", "VR_SEGURO", 100, 0.01, "33,33;66,67", "33,44;66,56"},
        {"despesas, depois um desconto", "OUTRAS_DESPESAS", "VR_DESPESAS", 10, 0.5, "3,33;6,67", "3,32;6,68"},
        {"custo adicional, depois um centavo", "VR_CUSTO_ADIC", "VR_CUSTO_ADIC", 100, 0.01, "33,33;66,67",
         "33,44;66,56"},
        {"frete digitado no primeiro item", nullptr, "VR_FRETE", 5, 0.01, "5,00;0,00", "5,00;0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (double p : {1.0, 2.0}) NovoItem(1, p);
        if (c.Cabecalho) {
            Cabecalho({{c.Cabecalho, Dinheiro(c.Valor)}});
        } else {
            Itens.First();
            Itens.Edit();
            Escrever({{c.Coluna, Dinheiro(c.Valor)}});
            Itens.Post();
        }
        EXPECT_EQ(Coluna(c.Coluna), QString::fromUtf8(c.Antes));
        Cabecalho({{"NVALORDESC", Dinheiro(c.Desconto)}});
        EXPECT_EQ(Coluna("NVALORDESC"), c.Desconto == 0.01 ? QStringLiteral("0,00;0,01") : QStringLiteral("0,17;0,33"));
        EXPECT_EQ(Coluna(c.Coluna), QString::fromUtf8(c.Depois));
        EXPECT_EQ(Texto(VrNota("NVALORDESC")), Texto(Currency(c.Desconto)));
        for (Itens.First(); !Itens.Eof();) Itens.Delete();
        Cabecalho({{"NVALORDESC", Dinheiro(0)}});
        if (c.Cabecalho) Cabecalho({{c.Cabecalho, Dinheiro(0)}});
    }
}

// 100 + 5 (ST) + 10 (freight) − 3 (discount) + 0,40 (FCP ST); the additional
// costs stay out of it.
TEST_F(TotaisEntrada, ValorContabilDaNota) {
    NovoItem(1, 100);
    Cabecalho({{"VALOR_FRETE", Dinheiro(10)}, {"NVALORDESC", Dinheiro(3)}, {"VR_CUSTO_ADIC", Dinheiro(7)}});
    Itens.First();
    Itens.Edit();
    Escrever({{"VR_ICMS_ST", Dinheiro(5)}, {"VR_FCP_ST", Dinheiro(0.4)}});
    Itens.Post();
    EXPECT_EQ(Texto(VrNota("NTOTAL")), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(VrNota("VR_ICMS_SUBST")), QStringLiteral("5,00"));
    EXPECT_EQ(Texto(VrNota("VR_CUSTO_ADIC")), QStringLiteral("7,00"));
    EXPECT_EQ(Texto(VrNota("VALOR_CONTABIL")), QStringLiteral("112,40"));
    // The freight mode leaves "no freight" once a freight is typed.
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("FRETE")).AsString(), QStringLiteral("1"));
}

// Services add to the ISS only; goods to everything else.
TEST_F(TotaisEntrada, ServicosSomamNoISS) {
    NovoItem(1, 100, {{"NPERCICMS", 18.0}});
    NovoItem(2, 50, {{"TIPOPRODUTO", "3"}, {"NISS", 5.0}, {"NPERCICMS", 18.0}});
    EXPECT_EQ(Texto(VrNota("NTOTAL")), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(VrNota("BASE_ICMS_NORMAL")), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(VrNota("VR_ICMS_NORMAL")), QStringLiteral("18,00"));
    EXPECT_EQ(Texto(VrNota("BASE_ISS")), QStringLiteral("100,00"));
    EXPECT_EQ(Texto(VrNota("VR_ISS")), QStringLiteral("5,00"));
    EXPECT_EQ(Texto(VrNota("VALOR_CONTABIL")), QStringLiteral("200,00"));
    // A typed IPI total gives way to the items' sum.
    Cabecalho({{"VALOR_IPI", Dinheiro(99)}});
    EXPECT_EQ(VrNota("VALOR_IPI"), Currency());
    Itens.Last();
    Itens.Delete();
    EXPECT_EQ(Texto(VrNota("BASE_ISS")), QStringLiteral("0,00"));
}

// A discounted service lifts the items' discount above the goods total: the
// sums are written all the same (only a typed discount is checked).
TEST_F(TotaisEntrada, DescontoDeServicoNaoTravaOsTotais) {
    NovoItem(1, 30);
    Escrever({{"TIPOPRODUTO", "3"},
              {"NFATOR_RED", 1.0},
              {"NQTDE", 1.0},
              {"NPRECO", Dinheiro(100)},
              {"NVALORDESC", Dinheiro(40)}});
    EXPECT_NO_THROW(Itens.Post());
    EXPECT_EQ(Texto(VrNota("NTOTAL")), QStringLiteral("30,00"));
    EXPECT_EQ(Texto(VrNota("NVALORDESC")), QStringLiteral("40,00"));
    EXPECT_EQ(Texto(VrNota("VALOR_CONTABIL")), QStringLiteral("90,00"));
}

TEST_F(TotaisEntrada, CustoAdicionalSobreDoisDeCincoDeixaOsOutrosTres) {
    for (int i = 1; i <= 5; ++i) NovoItem(1, 20 * i, {{"VR_CUSTO_ADIC", Dinheiro(1)}});
    std::vector<TBookmark> selecionados;
    for (Itens.First(); !Itens.Eof(); Itens.Next())
        if (Itens.FieldByName(QStringLiteral("ITEM_ID")).AsInteger() % 2 == 0)
            selecionados.push_back(Itens.GetBookmark());
    Nota->RatearValorNosSelecionados(TCampoRateado::crCustoAdicional, Currency(10), selecionados);
    // Rows 2 and 4 (40 and 80 of 120) share the 10,00; the others keep theirs.
    EXPECT_EQ(Coluna("VR_CUSTO_ADIC"), QStringLiteral("1,00;3,33;1,00;6,67;1,00"));
    EXPECT_EQ(Texto(VrNota("VR_CUSTO_ADIC")), QStringLiteral("13,00"));
}

TEST_F(TotaisEntrada, RateioNosSelecionadosSoNasColunasDeCustoAdicional) {
    EXPECT_TRUE(TItensNotaEntrada::PodeRatearNosSelecionados(QStringLiteral("VR_CUSTO_ADIC_FRETE")));
    EXPECT_FALSE(TItensNotaEntrada::PodeRatearNosSelecionados(QStringLiteral("VR_FRETE")));
    EXPECT_EQ(TItensNotaEntrada::ValidarRateioNosSelecionados(QStringLiteral("vr_custo_adic"), 2),
              TCampoRateado::crCustoAdicional);
    struct {
        const char* Coluna;
        int Selecionados;
        const char* Mensagem;
    } const recusas[] = {
        {"VR_CUSTO_ADIC", 0, "Selecione pelo menos 1(um) registro e tente novamente!"},
        {"VR_FRETE", 1, "Função disponível apenas pros campos custo adicional e/ou custo adicional do frete."}};
    for (const auto& r : recusas) {
        try {
            TItensNotaEntrada::ValidarRateioNosSelecionados(QString::fromLatin1(r.Coluna), r.Selecionados);
            ADD_FAILURE() << r.Coluna;
        } catch (const uQD_Classes::EValidationError& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(r.Mensagem));
        }
    }
}

// A service carries no freight (the totals count none): the goods share it
// whole and the header holds what was typed.
TEST_F(TotaisEntrada, UmServicoNaoRecebeFreteEOsTotaisFecham) {
    NovoItem(1, 100, {{"TIPOPRODUTO", "3"}});
    NovoItem(1, 50);
    NovoItem(1, 50);
    EXPECT_NO_THROW(Nota->RatearValor(TCampoRateado::crFrete, Currency(10)));
    EXPECT_EQ(Coluna("VR_FRETE"), QStringLiteral("0,00;5,00;5,00"));
    EXPECT_EQ(Texto(VrNota("VALOR_FRETE")), QStringLiteral("10,00"));
    EXPECT_FALSE(Nota->RateioEmAndamento());
    EXPECT_EQ(Itens.State(), dsBrowse);
    EXPECT_EQ(Log.last(), QStringLiteral("Rateio finalizado"));
}

TEST_F(TotaisEntrada, ORateioRegistraSeusPassosNoLog) {
    NovoItem(1, 60);
    NovoItem(1, 40);
    NovoItem(1, 0);
    Itens.First();
    Itens.Next();
    Cabecalho({{"VALOR_FRETE", Dinheiro(5)}});
    // The user's item stays the current one.
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("ITEM_ID")).AsInteger(), 2);
    EXPECT_EQ(Log.first(), QStringLiteral("Rateio de valores iniciado: crFrete"));
    EXPECT_TRUE(Log.contains(QStringLiteral("Item 2: Vr_Frete = 2,00; Perc_Frete = 5,00")))
        << Log.join(u'\n').toStdString();
    EXPECT_EQ(Log.last(), QStringLiteral("Rateio finalizado"));
}

TEST_F(TotaisEntrada, CopiarValorParaTodosOsItens) {
    for (int i = 0; i < 3; ++i) NovoItem(1, 10);
    Itens.First();
    Itens.Edit();
    Escrever({{"CFOP", "1403"}});
    Itens.Post();
    Nota->CopiarValorParaTodos(QStringLiteral("CFOP"));
    QStringList cfops;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) cfops << Tx("CFOP");
    EXPECT_EQ(cfops.join(u';'), QStringLiteral("1403;1403;1403"));
}

TEST_F(TotaisEntrada, PercentuaisDeDescontoEAcrescimoSobreANota) {
    double mostrado = -1;
    Nota->OnPercentualDesconto = [&mostrado](double P) { mostrado = P; };
    NovoItem(1, 80);
    NovoItem(1, 20);
    Nota->AplicarPercDesconto(5);
    EXPECT_EQ(Coluna("NVALORDESC"), QStringLiteral("4,00;1,00"));
    EXPECT_DOUBLE_EQ(mostrado, 5);
    Nota->AplicarPercAcrescimo(10);
    EXPECT_EQ(Texto(VrNota("OUTRAS_DESPESAS")), QStringLiteral("10,00"));
    EXPECT_EQ(Coluna("VR_DESPESAS"), QStringLiteral("8,00;2,00"));
}

// A freight typed leaves "no freight" (9 or empty) for 1; any other mode stays.
TEST_F(TotaisEntrada, ModoDoFreteAoDigitarOFrete) {
    NovoItem(1, 100);
    for (const auto& [antes, depois] : {std::pair{"9", "1"}, {"", "1"}, {"0", "0"}, {"2", "2"}}) {
        Cabecalho({{"FRETE", antes}, {"VALOR_FRETE", Dinheiro(0)}});
        Cabecalho({{"VALOR_FRETE", Dinheiro(5)}});
        EXPECT_EQ(Dados.FieldByName(QStringLiteral("FRETE")).AsString(), QString::fromLatin1(depois)) << antes;
    }
}

TEST_F(TotaisEntrada, ParcelasPedemANotaCalculada) {
    try {
        Nota->ValidarNotaCalculada();
        FAIL() << "aceitou";
    } catch (const uQD_Classes::EValidationError& E) {
        EXPECT_EQ(E.Message(),
                  QString::fromUtf8("A nota ainda não foi calculada. Pressione o botão <calcular> e tente novamente"));
    }
    NovoItem(1, 10);
    EXPECT_NO_THROW(Nota->ValidarNotaCalculada());
}

}  // namespace tst_uItensNotaEntradaTotais_impl
