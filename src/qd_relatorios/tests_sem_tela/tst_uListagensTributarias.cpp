// The tax-parameter listings' rules: which rates and product lines print red,
// which CST ICMS the dialog refuses, and what the statements list on a small
// database of two companies (official and user NCMs, active, inactive and
// other-company products).
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DB.h>
#include <IBQuery.h>
#include <uListagensTributarias.h>

#include <gtest/gtest.h>

namespace tst_uListagensTributarias_impl {

using namespace uListagensTributarias;

class TListagensTributariasTest : public TBancoConfiguracoes {
protected:
    TListagensTributariasTest() {
        // One CST goes to both PIS and COFINS, and the COFINS rate is 7.6 for every NCM, so only
        // the PIS rate varies between rows.
        const auto ncm = [this](const char* Codigo, const char* Oficial, const char* Cst, double Pis) {
            Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, tabela_oficial, codigo_cst_pis, perc_pis, "
                                    "codigo_cst_cofins, perc_cofins) values (:c, 'NCM ' || :c, :o, :cst, :pis, :cst, 7.6)"),
                     {{QStringLiteral("c"), QLatin1String(Codigo)}, {QStringLiteral("o"), QLatin1String(Oficial)},
                      {QStringLiteral("cst"), QLatin1String(Cst)}, {QStringLiteral("pis"), Pis}});
        };
        // Three codes begin with 8708, two of them official ("T") and one entered by the user
        // ("F"). The fourth begins differently, so that a filter has something to leave out.
        ncm("87081000", "T", "01", 1.65);
        ncm("87082999", "T", "06", 0);
        ncm("87089990", "F", "01", 0);
        ncm("30049099", "T", "01", 1.65);
        // Ativo is written to linativo, whose sense is reversed: "F" is an active product and "T"
        // an inactive one.
        const auto produto = [this](const char* Empresa, const char* Codigo, const char* Ncm, const char* Ativo,
                                    const char* Cst, const char* Legenda, double Fator) {
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                                    "linativo, class_fiscal, asituacaotrib, alegendaaliquota, nfatorreducao, nicmsvenda) "
                                    "values (:e, :p, 'PRODUTO ' || :p, 'UN', '1', :a, :n, :cst, :l, :f, 0)"),
                     {{QStringLiteral("e"), QLatin1String(Empresa)}, {QStringLiteral("p"), QLatin1String(Codigo)},
                      {QStringLiteral("a"), QLatin1String(Ativo)}, {QStringLiteral("n"), QLatin1String(Ncm)},
                      {QStringLiteral("cst"), QLatin1String(Cst)}, {QStringLiteral("l"), QLatin1String(Legenda)},
                      {QStringLiteral("f"), Fator}});
        };
        // Product 0002 goes in before 0001, so a result listing 0001 first cannot merely be
        // following the order of insertion.
        produto("1", "0002", "87081000", "F", "060", "F", 1);
        produto("1", "0001", "87081000", "F", "040", "I", 1);
        produto("1", "0003", "87082999", "T", "060", "F", 1);  // inactive
        produto("2", "0004", "30049099", "F", "060", "F", 1);  // another company's
    }

    // The statement's rows, each column as text, bound as the reports bind it.
    static QList<QStringList> Linhas(const uRelVendas::TConsulta& C, const QStringList& Campos) {
        TIBQuery q;
        q.SetDatabase(&Connection->Database1);
        q.SQL().SetText(C.SQL);
        // Values are bound by name from the map that comes with the SQL, so the text and its
        // parameters are tested together, and a name missing on either side would break the query.
        for (auto it = C.Parametros.cbegin(); it != C.Parametros.cend(); ++it) q.ParamByName(it.key()).SetValue(*it);
        QList<QStringList> l;
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList linha;
            // Trimming drops the blanks that pad fixed-width columns. A null column reads as an
            // empty text, which is how an NCM without products appears in the expected rows.
            for (const QString& c : Campos) linha << q.FieldByName(c).AsString().trimmed();
            l << linha;
        }
        // Rows keep the order of the statement, so comparing these lists checks the sorting as
        // well as the content.
        return l;
    }
};

}  // namespace tst_uListagensTributarias_impl

using namespace tst_uListagensTributarias_impl;

// CST 01 requires a rate and CST 06 forbids one. The last case shows that the comparison with zero
// has a tolerance: 0.00005 counts as no rate, so CST 01 prints red.
TEST(ListagensTributarias, AliquotaContraOCst) {
    struct {
        const char* Cst;
        double Aliquota;
        bool Vermelha;
    } const casos[] = {{"01", 0, true}, {"06", 1.65, true}, {"01", 1.65, false}, {"06", 0, false}, {"01", 0.00005, true}};
    for (const auto& c : casos)
        EXPECT_EQ(AliquotaInconsistente(QLatin1String(c.Cst), c.Aliquota), c.Vermelha) << c.Cst << ' ' << c.Aliquota;
}

TEST(ListagensTributarias, ProdutoContraOCstIcms) {
    // In the three-digit CST the first digit is the origin of the goods and the last two the
    // taxation, so "020" is taxation 20, the reduced base. Factors 0 and 1 both mean no reduction,
    // as the first two cases show; 0.6 is a real one, accepted with 020 and red with 000.
    struct {
        const char* Cst;
        const char* Legenda;
        double Aliquota, Fator;
        bool Vermelho;
    } const casos[] = {
        {"060", "F", 0, 0, false},   // substitution with no rate and no reduction
        {"060", "F", 0, 1, false},
        {"000", "T", 18, 1, false},  // taxed with its rate
        {"000", "T", 0, 1, true},    // taxed without a rate
        {"060", "F", 12, 1, true},   // untaxed with a rate
        {"040", "T", 0, 1, true},    // legend taxed, CST exempt
        {"040", "I", 0, 1, false},
        {"041", "I", 0, 1, true},    // exempt legend on a non-incidence CST
        {"041", "N", 0, 1, false},
        {"000", "F", 18, 1, true},   // substitution legend on a taxed CST
        {"020", "T", 18, 1, true},   // reduced base without a factor
        {"020", "T", 18, 0.6, false},
        {"000", "T", 18, 0.6, true}, // a factor where no reduction applies
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProdutoInconsistente(QLatin1String(c.Cst), QLatin1String(c.Legenda), c.Aliquota, c.Fator), c.Vermelho)
            << c.Cst << ' ' << c.Legenda << ' ' << c.Aliquota << ' ' << c.Fator;
}

TEST(ListagensTributarias, CstIcmsDoDialogo) {
    // An empty CST is accepted, as the field is optional. Otherwise it takes three digits, checked
    // in two parts: "841" has origin 8 and taxation 41 and passes, "960" fails on origin 9, "099"
    // on taxation 99, and "06" and "0" on their length. The title tells an origin error from the
    // others.
    struct {
        const char* Cst;
        const char* Titulo;  // null: accepted
    } const casos[] = {{"", nullptr},           {"000", nullptr},     {"841", nullptr},
                       {"960", "CST ICMS - Origem da mercadoria"},    {"099", "CST ICMS"},
                       {"06", "CST ICMS"},      {"0", "CST ICMS"}};
    for (const auto& c : casos) {
        // Both texts are declared inside the loop, so a message from a refused case cannot leak
        // into the next one. An accepted CST must leave the title empty.
        QString mensagem, titulo;
        EXPECT_EQ(ValidarCSTICMS(QLatin1String(c.Cst), mensagem, titulo), c.Titulo == nullptr) << c.Cst;
        EXPECT_EQ(titulo, c.Titulo ? QString::fromUtf8(c.Titulo) : QString()) << c.Cst;
        EXPECT_EQ(mensagem.startsWith(QStringLiteral("CST inválido.")), c.Titulo != nullptr) << c.Cst;
    }
}

TEST(ListagensTributarias, TextosDaLinhaDoProduto) {
    EXPECT_EQ(TextoAliquotaIcms(QStringLiteral("0")), QStringLiteral("-"));
    EXPECT_EQ(TextoAliquotaIcms(QStringLiteral("18")), QStringLiteral("18%"));
    EXPECT_EQ(TextoTributacao(QStringLiteral("N")), QStringLiteral("N - Não Tribut."));
    // A letter outside the known ones comes back unchanged, without a description.
    EXPECT_EQ(TextoTributacao(QStringLiteral("X")), QStringLiteral("X"));
    EXPECT_EQ(DescricaoLegendaECF(QStringLiteral("F")), QStringLiteral("F - Subst Tributária"));
    // The summary line has fixed columns: the code and the rate are aligned to the right, the
    // label to the left. The label loses its final X to the column width, and the empty last text
    // still takes up its blanks.
    EXPECT_EQ(LinhaResumoCst(QStringLiteral("01"), QStringLiteral("1,65%"), QStringLiteral("CST COFINS X"), QString()),
              QStringLiteral("            01      1,65% CST COFINS            "));
}

TEST_F(TListagensTributariasTest, ListagemNCMPorFiltroStatusEProdutos) {
    const QStringList campos{QStringLiteral("CODIGO")};
    // The first option is the code filter and the second keeps only NCMs linked to products. The
    // last one selects by origin: 0 for all, 1 for official and 2 for the user's own. With the
    // link required, 87082999 drops out because its product is inactive, and 30049099 because its
    // product belongs to company 2.
    struct {
        TOpcoesListagemNCM Opcoes;
        QList<QStringList> Esperado;
    } const casos[] = {
        {{QStringLiteral("8708"), false, 0, 0, 1}, {{"87081000"}, {"87082999"}}},
        {{QStringLiteral("8708"), false, 0, 0, 2}, {{"87089990"}}},
        {{QString(), false, 0, 0, 0}, {{"30049099"}, {"87081000"}, {"87082999"}, {"87089990"}}},
        // Only the current company's active products link an NCM, each NCM once.
        {{QString(), true, 0, 0, 0}, {{"87081000"}}},
        // A quote in the filter is a character of the code, never SQL.
        {{QStringLiteral("8708' or '1'='1"), false, 0, 0, 0}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Linhas(ListagemNCM(c.Opcoes), campos), c.Esperado) << c.Opcoes.Filtro.toStdString();
}

TEST_F(TListagensTributariasTest, ListagemNCMAnaliticaComOsProdutosAtivos) {
    // The 1 in fourth place asks for the products, so an NCM repeats for each active one. Those
    // without any stay in the list with an empty product code, among them 87082999, whose only
    // product is inactive.
    const auto l = Linhas(ListagemNCM({QStringLiteral("8708"), false, 0, 1, 0}),
                          {QStringLiteral("CODIGO"), QStringLiteral("ACODPRODUTO")});
    const QList<QStringList> esperado{{"87081000", "0001"}, {"87081000", "0002"}, {"87082999", ""}, {"87089990", ""}};
    EXPECT_EQ(l, esperado);
    // With these options the NCM listing returns 87081000 alone, so the count of 2 matches its two
    // active products rather than a number of NCMs.
    const auto combinacoes =
        Linhas(CombinacoesCstNCM({QString(), true, 0, 0, 0}), {QStringLiteral("CODIGO_CST_PIS"), QStringLiteral("COUNT")});
    EXPECT_EQ(combinacoes, (QList<QStringList>{{"01", "2"}}));
}

TEST_F(TListagensTributariasTest, ProdutosEParametrosPorFiltro) {
    const QStringList campos{QStringLiteral("CODIGO"), QStringLiteral("ACODPRODUTO")};
    struct {
        TParamProdTrib Param;
        const char* Rotulo;
        QList<QStringList> Esperado;
    } const casos[] = {
        {{}, "Filtros aplicados: ; Ordenado por: Código NCM",
         {{"87081000", "0001"}, {"87081000", "0002"}, {"87082999", "0003"}}},
        {{1, QStringLiteral("87081000"), {}, {}, QStringLiteral("F"), 1.0, QStringLiteral("060"), {}},
         "Filtros aplicados:  Código NCM: 87081000; Alíquota ECF: F - Subst Tributária; Fator de Redução: 1,00; "
         "Código CST ICMS: 060; Ordenado por: Descrição NCM",
         {{"87081000", "0002"}}},
        {{{}, {}, QStringLiteral("06"), {}, {}, {}, {}, {}}, "Filtros aplicados:  Código CST PIS: 06; Ordenado por: Código NCM",
         {{"87082999", "0003"}}},
    };
    for (const auto& c : casos) {
        QString rotulo;
        // The label is filled in by the call that builds the SQL, so it can only be checked
        // afterwards.
        EXPECT_EQ(Linhas(ListagemProdParamTrib(c.Param, rotulo), campos), c.Esperado) << c.Rotulo;
        EXPECT_EQ(rotulo, QString::fromUtf8(c.Rotulo));
    }
}

TEST_F(TListagensTributariasTest, ParametrosDoDialogoIdaEVolta) {
    // Some members are set and others left empty, so the round trip has to preserve both states.
    // The comparison is made on the parameter lists, member by member.
    const TParamProdTrib p{0, QStringLiteral("87081000"), {}, QStringLiteral("01"), {}, 0.5, {}, 30.0};
    const TParamProdTrib lido = TParamProdTrib::DeParametros(p.Parametros());
    EXPECT_EQ(lido.Parametros(), p.Parametros());
    // A list shorter than the full set of members must be readable too, and an empty entry has to
    // leave the NCM null, meaning no filter.
    EXPECT_TRUE(TParamProdTrib::DeParametros(QVariantList{QVariant(), QString()}).NCM.isNull());
}
