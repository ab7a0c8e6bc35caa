// Cost, MVA, mark-up, price recalculation, the calculator's parameters, the
// average cost since a base inventory and the similar-products family.
// Expected values are worked out by hand in the comments.
#include "BancoProdutos.h"

#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uCalcPrecos.h>

#include <DBClient.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

#include <cmath>

namespace tst_dmBaseProdutosPrecos_impl {

// Fixture for the pricing tests. A test sets the company settings with Parametro, asks Produto for
// product 0001 with the columns that matter to it, runs the calculation and compares the result
// with a figure worked out by hand. The settings are in place before the product is loaded. The
// derived fixtures further down inherit Produto and add rows of their own.
class TPrecosTest : public TBancoProdutos {
protected:
    // Product 0001 with the given columns, opened in the object.
    TBaseProdutos& Produto(const QVariantMap& Colunas) {
        // What the object wrote holds its row locked against the deletes below.
        Sessao->CommitRetaining();
        // Both tables are emptied whole, so a case starts without the prices, columns or stock of
        // the case before it. Products that a derived fixture inserted in its constructor go as
        // well, so a test there that calls Produto loses them.
        Executar(QStringLiteral("delete from produtos_estoque"));
        Executar(QStringLiteral("delete from produtos"));
        // Columns that a test does not name get these values. A reduction factor of 0 stands for
        // no reduction: the freight case below leaves nfatorreducao_compra at 0 and still expects
        // the whole 12 % of 110 = 13.2 as ICMS credit.
        QVariantMap c{{QStringLiteral("alegendaaliquota"), QStringLiteral("T")},
                      {QStringLiteral("aposicaoaliquota"), QStringLiteral("01")},
                      {QStringLiteral("nfatorreducao"), 0},
                      {QStringLiteral("nfatorreducao_compra"), 0}};
        // insert replaces the value of a key that is already there, so the caller's columns win
        // over the defaults. Keys compare by case: "NFATORREDUCAO" would become a second entry
        // beside "nfatorreducao" instead of replacing it.
        for (auto it = Colunas.cbegin(); it != Colunas.cend(); ++it) c.insert(it.key(), *it);
        NovoProduto(QStringLiteral("0001"), c);
        // EXPECT and not ASSERT, because ASSERT_TRUE returns without a value and does not compile
        // in a function that returns a reference. A product that is not found fails the test but
        // does not stop it.
        EXPECT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
        // The reference is to the one object the fixture shares, not to a copy. A second call of
        // Produto reloads that object, so a reference kept from the first call then shows the new
        // product.
        return *Produtos;
    }
};

}  // namespace tst_dmBaseProdutosPrecos_impl

using namespace tst_dmBaseProdutosPrecos_impl;

// The price handed to the calculation is 100 in every row. The rows with expenses or an MVA also
// store 100 as nprecocompra, so the price passed in and the price on record agree.
TEST_F(TPrecosTest, CostOfAPurchasePriceFollowsTheTaxLegendAndProfile) {
    // AliquotaICMSVenda is a global and outlives the test. The guard sets it back to 0 on every
    // way out of the function, an exception included, so that the rate does not leak into later
    // tests.
    const auto guarda = qScopeGuard([] { AliquotaICMSVenda = 0; });
    // The sales rate that the MVA row works with: 1.4 * 100 * 18 % = 25.2, less the 12 of purchase
    // ICMS, gives the 13.2 on top of the price.
    AliquotaICMSVenda = 18;
    // Ajuste is a list of column = value settings for Parametro, and Colunas is laid over the
    // defaults of Produto. Each row names cod_cliente itself, so a profile chosen by one row, such
    // as 29, cannot carry over into the next.
    const struct {
        const char* Caso;
        const char* Ajuste;  // company settings
        QVariantMap Colunas;
        double Esperado;
    } casos[] = {
        {"no charges", "cod_cliente = 0", {}, 100},
        {"IPI 10", "cod_cliente = 0", {{"nipi", 10}}, 110},
        // 100 - 18 % of 100 (a factor of 1 applies in full)
        {"ICMS credit", "cod_cliente = 0", {{"nicmscompra", 18}, {"nfatorreducao_compra", 1}}, 82},
        // t = 110; ICMS 13.2; freight ICMS 12 % of 10 = 1.2: 110 - 1.2 - 13.2
        {"freight with its ICMS",
         "cod_cliente = 0",
         {{"nicmscompra", 12}, {"nfrete", 10}, {"npercicmsfrete", 12}},
         95.6},
        // ICMS 110 * 0.5 * 18 % = 9.9; freight ICMS not reduced: 1.2
        {"reduced purchase base",
         "cod_cliente = 0, considerarfatorredfrete = 'F'",
         {{"nicmscompra", 18}, {"nfrete", 10}, {"npercicmsfrete", 12}, {"nfatorreducao_compra", 0.5}},
         98.9},
        // freight ICMS reduced too: 10 * 0.5 * 12 % = 0.6
        {"reduced freight",
         "cod_cliente = 0, considerarfatorredfrete = 'T'",
         {{"nicmscompra", 18}, {"nfrete", 10}, {"npercicmsfrete", 12}, {"nfatorreducao_compra", 0.5}},
         99.5},
        // expenses 10 % of (100 + stored IPI 10) = 11 enter the ICMS base: 120 - 11.1
        {"expenses in the ICMS base",
         "cod_cliente = 0",
         {{"nprecocompra", 100}, {"nipi", 10}, {"ndespesasacessorias", 10}, {"nicmscompra", 10}},
         108.9},
        {"additional cost", "cod_cliente = 0", {{"nperccustoadic", 5}}, 105},
        // 110 + expenses 11, no ICMS credit
        {"tax substitution without MVA",
         "cod_cliente = 0",
         {{"alegendaaliquota", "F"}, {"nprecocompra", 100}, {"nipi", 10}, {"ndespesasacessorias", 10},
          {"nicmscompra", 12}},
         121},
        // MVA = 1.4 * 100 * 18 % - own ICMS 12 = 13.2
        {"tax substitution with MVA",
         "cod_cliente = 0",
         {{"alegendaaliquota", "F"}, {"nprecocompra", 100}, {"nagregado", 40}, {"nicmscompra", 12}},
         113.2},
        // profile 29: MVA = 40 % of 100 * 0.5
        {"MVA of profile 29",
         "cod_cliente = 29",
         {{"alegendaaliquota", "F"}, {"nprecocompra", 100}, {"nagregado", 40}, {"nfatorreducao", 0.5}},
         120},
        // profile 2 takes no ICMS credit: 100 * 1.1
        {"profile 2", "cod_cliente = 2", {{"nicmscompra", 18}, {"nfrete", 10}}, 110},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QString::fromLatin1(c.Ajuste));
        TBaseProdutos& p = Produto(c.Colunas);
        // Results such as 95.6 have no exact binary form, so they are compared with a tolerance.
        // It is far below a cent and would still show a wrong rounding or a missing charge.
        EXPECT_NEAR(p.CalcularPrecoCustoDe(100).ToDouble(), c.Esperado, 1e-9);
    }
}

// CalcularPrecoCusto writes the terms of the cost as text into memoria. The test looks at both
// sides: legend F must leave ICMS out of the text, and the default legend T with a purchase rate
// must bring it in.
TEST_F(TPrecosTest, TheBreakdownOfATaxSubstitutionProductHasNoICMSLines) {
    TBaseProdutos& p = Produto({{QStringLiteral("alegendaaliquota"), QStringLiteral("F")}});
    QString memoria;
    p.CalcularPrecoCusto(100, memoria);
    EXPECT_FALSE(memoria.contains(QStringLiteral("ICMS")));
    // No MVA column is set, yet the term is still expected, as 0.0000. The $ demands that it
    // closes the text, and [.,] accepts either decimal separator, so the regional settings of the
    // machine do not matter.
    EXPECT_TRUE(memoria.contains(QRegularExpression(QStringLiteral("\\+ \\(MVA: 0[.,]0000\\)$")))) << qPrintable(memoria);
    // This reloads the shared object with legend T, and the call replaces the text in memoria.
    // From here on p refers to the new product too.
    Produto({{QStringLiteral("nicmscompra"), 10}}).CalcularPrecoCusto(100, memoria);
    EXPECT_TRUE(memoria.contains(QStringLiteral("- (ICMS: ")));
}

// FatorPreco has two results, chosen by its first argument: true gives the sum of the charges,
// false gives what is left of 100 after the charges and the margin. A cost divided by that
// remainder, taken as a percentage, gives the selling price.
TEST_F(TPrecosTest, TheMarkUpDivisorSumsTheChargesAndTheMargin) {
    // The rows spell out all six company percentages because each of them enters the sum; one left
    // out would keep whatever value the settings held. In the last row the commission of 5 is on
    // the product but must stay out, giving 18 and not 23.
    const struct {
        const char* Caso;
        const char* Ajuste;
        QVariantMap Colunas;
        double Soma, Divisor30;
    } casos[] = {
        {"ICMS only", "npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0",
         {{"nicmsvenda", 18}}, 18, 52},
        {"reduced ICMS", "npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0",
         {{"nicmsvenda", 18}, {"nfatorreducao", 0.5}}, 9, 61},
        // 1.65 + 7.6 + 1.2 + 1.08 federal + 10 fixed + 2 losses + 5 commission + 18
        {"every charge", "npis = 1.65, ncofins = 7.6, nirpj = 1.2, ncontrsocial = 1.08, ncustofixo = 10, nperdas = 2",
         {{"nicmsvenda", 18}, {"ncomisvend", 5}}, 46.53, 23.47},
        {"profile 30 pays no commission on services",
         "cod_cliente = 30, npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0",
         {{"nicmsvenda", 18}, {"ncomisvend", 5}, {"tipoproduto", "3"}}, 18, 52},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QString::fromLatin1(c.Ajuste));
        TBaseProdutos& p = Produto(c.Colunas);
        // The margin of 30 is passed here too but does not enter this result: the first row
        // expects 18, not 48.
        EXPECT_NEAR(p.FatorPreco(true, 30), c.Soma, 1e-9);
        // First row: 100 - 18 - 30 = 52. Second row: the reduction halves 18 to 9, so 100 - 9 - 30
        // = 61.
        EXPECT_NEAR(p.FatorPreco(false, 30), c.Divisor30, 1e-9);
    }
}

// Unforced, a calculated price replaces the stored one if it is higher: retail stays at 120
// against a calculated 100, while wholesale rises from 50 to 83.87. Forced, retail drops to 100.
// The net retail price is 90 in both rows, so it follows the calculated 100 and not the kept 120,
// which would give 108.
TEST_F(TPrecosTest, RecalculatedPricesOnlyRiseUnlessForced) {
    // The company discount of 5 differs from the product's own 10 on purpose: the net prices show
    // that the product's discount wins, and the last check of the test shows when the company's
    // takes over.
    Parametro(QStringLiteral("npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0, "
                             "ndesconto = 5"));
    // Cost 52; retail divisor 100 - 18 - 30 = 52 -> 100; wholesale 100 - 18 - 20 = 62 -> 83.87;
    // discount 10 %: net 90 and 75.483.
    const QVariantMap colunas{{QStringLiteral("nprecocompra"), 52}, {QStringLiteral("nicmsvenda"), 18},
                              {QStringLiteral("nlucro"), 30},       {QStringLiteral("nlucro2"), 20},
                              {QStringLiteral("noutros"), 10},      {QStringLiteral("nprecovenda"), 120},
                              {QStringLiteral("nprecoatacado_ap"), 50}};
    // The wholesale cash price keeps its third decimal: 83.87 * 0.9 = 75.483, where the gross
    // wholesale price itself, 52 / 0.62 = 83.8709..., is rounded to cents.
    const struct {
        bool Forcar;
        double Venda, VendaLiq, AtacadoAP, AtacadoAV;
    } casos[] = {
        {false, 120, 90, 83.87, 75.483},
        {true, 100, 90, 83.87, 75.483},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Forcar);
        // The product is rebuilt for each row, otherwise the forced row would start from the
        // prices that the unforced one had already raised.
        TBaseProdutos& p = Produto(colunas);
        int avisos = 0;
        // Counts the notifications. One recalculation changes several prices but must notify once.
        p.OnPrecosRecalculados = [&avisos](QObject*) { ++avisos; };
        p.RecalcularPrecos(c.Forcar);
        // The handler holds a reference to avisos, which ends with this pass of the loop, while
        // the product object lives on. It has to be removed before then, or a later recalculation
        // would write to a dead variable.
        p.OnPrecosRecalculados = nullptr;
        EXPECT_EQ(avisos, 1);
        EXPECT_NEAR(p.GetPrecoCusto().ToDouble(), 52, 1e-9);
        EXPECT_NEAR(p.GetPrecoVenda().ToDouble(), c.Venda, 1e-9);
        EXPECT_NEAR(p.GetPrecoVendaLiq().ToDouble(), c.VendaLiq, 1e-9);
        EXPECT_NEAR(p.GetPrecoAtacadoAPrazo().ToDouble(), c.AtacadoAP, 1e-9);
        EXPECT_NEAR(p.GetPrecoAtacadoAVista().ToDouble(), c.AtacadoAV, 1e-9);
        // The test does not call Post, so this also shows that RecalcularPrecos saves the product
        // itself. The row is read back from the table and not from the object's fields.
        EXPECT_EQ(NaSessao(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
                  QString::number(c.Venda));
    }
    // Without its own discount the product takes the company's.
    EXPECT_NEAR(Produto({{QStringLiteral("noutros"), 0}}).GetDescontoPadrao(), 5, 1e-9);
}

// The net price is the gross price less the discount, rounded half to even
// on the exact product: 1.15 less 10 % is 1.035, a half, and goes to 1.04;
// the binary product lies just under it.
TEST_F(TPrecosTest, NetPricesRoundTheExactDiscountedPrice) {
    // With these charges at zero, the divisor in each row is 100 - 18 - 30 = 52, so the purchase
    // price alone decides the gross price: 5.226 / 0.52 = 10.05.
    Parametro(QStringLiteral("npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0"));
    // Each net price lies on a half cent and goes to the even neighbour. 1.15 less 50 % is 0.575
    // and goes up to 0.58; 10.05 less 10 % is 9.045 and goes down to 9.04; 10.05 less 50 % is
    // 5.025 and goes down to 5.02. Rounding half up would give 9.05 and 5.03.
    const struct {
        double Compra, Desconto, Venda, VendaLiq;
    } casos[] = {
        {0.598, 10, 1.15, 1.04},  // 0.598 / 0.52 = 1.15
        {0.598, 50, 1.15, 0.58},
        {5.226, 10, 10.05, 9.04},  // a binary product just over the half
        {5.226, 50, 10.05, 5.02},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Desconto);
        TBaseProdutos& p = Produto({{QStringLiteral("nprecocompra"), c.Compra}, {QStringLiteral("nicmsvenda"), 18},
                                    {QStringLiteral("nlucro"), 30}, {QStringLiteral("noutros"), c.Desconto}});
        p.RecalcularPrecos(true);
        // Compares to within a few units in the last binary place, so a price left unrounded, such
        // as 1.035, fails as surely as one rounded the wrong way.
        EXPECT_DOUBLE_EQ(p.GetPrecoVenda().ToDouble(), c.Venda);
        EXPECT_DOUBLE_EQ(p.GetPrecoVendaLiq().ToDouble(), c.VendaLiq);
    }
}

// ICMS 18 and margin 82 add up to 100, which leaves a divisor of 0. The calculation has to refuse
// with a validation error instead of dividing, and the stored price must survive.
TEST_F(TPrecosTest, ChargesAndMarginOfAHundredPercentFormNoPrice) {
    Parametro(QStringLiteral("npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0"));
    TBaseProdutos& p = Produto({{QStringLiteral("nprecocompra"), 52}, {QStringLiteral("nicmsvenda"), 18},
                                {QStringLiteral("nlucro"), 82}, {QStringLiteral("nprecovenda"), 10}});
    EXPECT_TRUE(Erro<uAppCore::EValidationError>([&] { p.RecalcularPrecos(true); })
                    .startsWith(QStringLiteral("Não é possível calcular o preço")));
    // Drops whatever the refused recalculation had begun to change, so that the query below sees
    // the stored row, where the price is still 10.
    p.Cancel();
    EXPECT_EQ(NaSessao(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
              QStringLiteral("10"));
}

// PreencherParametrosCalculoPreco loads a price calculator from the product and the company. The
// kind of price decides which margin column is used and whether a discount goes along; the tax
// figures are the same for every kind.
TEST_F(TPrecosTest, CalculatorParametersFollowThePriceKind) {
    Parametro(QStringLiteral("npis = 1.65, ncofins = 7.6, nirpj = 1.2, ncontrsocial = 1.08, ncustofixo = 10, "
                             "nperdas = 2, ndesconto = 0"));
    // The margins are all different, so a mix-up of columns shows in the result. The company
    // discount is 0, so a discount of 4 can come only from the product.
    TBaseProdutos& p = Produto({{QStringLiteral("nicmsvenda"), 18}, {QStringLiteral("ncomisvend"), 5},
                                {QStringLiteral("nlucro"), 30}, {QStringLiteral("nlucro2"), 20},
                                {QStringLiteral("nlucro_a"), 25}, {QStringLiteral("nlucro_b"), 15},
                                {QStringLiteral("noutros"), 4}, {QStringLiteral("nfatorreducao"), 0.8}});
    namespace K = ChavesCalcPrecos;
    // Kinds 0 and 1 take nlucro, 2 takes nlucro_a, 3 takes nlucro_b, 4 and 5 take nlucro2, and 6
    // gets no margin. Kinds 1, 2, 3 and 5 carry the discount; 0, 4 and 6 do not.
    const struct {
        int Tipo;
        double Margem;  // -1: not set
        double Desconto;
    } casos[] = {{0, 30, -1}, {1, 30, 4}, {2, 25, 4}, {3, 15, 4}, {4, 20, -1}, {5, 20, 4}, {6, -1, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        // Empty on entry; the call has to create the calculator, which is used right after it. A
        // new pointer per row means that a margin or discount set for one kind cannot remain for
        // the next.
        ICalcPrecosPtr calc;
        p.PreencherParametrosCalculoPreco(c.Tipo, calc);
        IBundle& b = calc->GetParametros();
        EXPECT_NEAR(b.GetFloat(K::FatorRed), 0.8, 1e-9);
        EXPECT_NEAR(b.GetFloat(K::PercIcmsVenda), 18, 1e-9);
        EXPECT_NEAR(b.GetFloat(K::PercCofins), 7.6, 1e-9);
        EXPECT_NEAR(b.GetFloat(K::PercComissoes), 5, 1e-9);
        // GetFloatDef returns -1 when the key is absent. That tells "not set" apart from a margin
        // or discount set to 0, which a default of 0 would hide.
        EXPECT_NEAR(b.GetFloatDef(K::PercMargemLucro, -1), c.Margem, 1e-9);
        EXPECT_NEAR(b.GetFloatDef(K::PercDesc, -1), c.Desconto, 1e-9);
    }
}

// ---- Average cost --------------------------------------------------------------------------------

namespace tst_dmBaseProdutosPrecos_impl {

// Adds what the average cost needs: note types, a dated base inventory and two products. Nota then
// writes one movement per call, so a test reads as a dated list of purchases, sales and returns.
class TCustoMedioTest : public TPrecosTest {
protected:
    TCustoMedioTest() {
        // The tests pass the id, not the atipo code, and the two do not run in parallel: 1 is used
        // for purchases, 2 for sales and 3 for sales returns.
        for (const auto& [id, tipo] : {std::pair{1, "02"}, {2, "01"}, {3, "03"}})
            Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (:i, :t)"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
        // The date is the dividing line for the movements: a note of December 2025 lies before it,
        // the January ones after it. The id is the one that the test puts into
        // invent_base_calc_preco.
        Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (7, '2026-01-01', '1')"));
        NovoProduto(QStringLiteral("0001"));
        NovoProduto(QStringLiteral("0002"));
    }
    // A note of one line; Entrada dates dentsaid, else dvenda.
    void Nota(int Id, int TipoNota, bool Entrada, const char* Data, const char* Produto, double Qtde,
              const QVariantMap& Linha = {}, const char* Status = "E", const char* Empresa = nullptr) {
        // The one date given fills both dentsaid and dvenda, so a note is found under the same day
        // whichever of the two a query reads. Without Empresa the note belongs to the current
        // company.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, astatus, tipo_nota_id, dentsaid, dvenda) "
                                "values (:i, :e, :t, :s, :tn, :d, :d)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), Empresa ? QString::fromLatin1(Empresa) : CodigoEmpresaAtual()},
                  {QStringLiteral("t"), Entrada ? QStringLiteral("E") : QStringLiteral("S")},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("tn"), TipoNota},
                  {QStringLiteral("d"), QString::fromLatin1(Data)}});
        QList<std::pair<QString, QVariant>> padrao{
            {QStringLiteral("id"), Id * 10},       {QStringLiteral("nota_id"), Id},
            {QStringLiteral("acodproduto"), QString::fromLatin1(Produto)},
            {QStringLiteral("nqtde"), Qtde},       {QStringLiteral("nunid_trans"), 1},
            {QStringLiteral("astatus"), QStringLiteral("E")},
            {QStringLiteral("cst"), QStringLiteral("060")},
            {QStringLiteral("cfop"), Entrada ? QStringLiteral("1102") : QStringLiteral("5102")}};
        // The amounts start at 0 and not at null, because in SQL a sum with a null term is null. A
        // test then names just the amounts it is about.
        for (const char* c : {"vr_liq", "vr_icms", "vr_frete", "vr_frete_ct", "vr_icms_st", "vr_despesas", "vr_seguro",
                              "nvaloripi", "vr_custo_adic", "vr_custo_adic_frete", "npreco", "npercdesc", "vr_ipi",
                              "nprecocusto"})
            padrao.append({QString::fromLatin1(c), 0});
        NovaLinha(QStringLiteral("notas_items"), padrao, Linha);
    }
};

}  // namespace tst_dmBaseProdutosPrecos_impl

// The average is carried from one movement to the next by date. The return of 2 at 7.325 leaves it
// unchanged, (146.5 + 14.65) / 22 = 7.325; taken at its own value it would give 246.5 / 22 =
// 11.20. The remaining notes are decoys that would move the result if they were counted.
TEST_F(TCustoMedioTest, AverageCostRunsOverTheMovementsSinceTheBaseInventory) {
    Parametro(QStringLiteral("invent_base_calc_preco = 7"));
    Executar(QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, quant, preco_custo) "
                            "values (1, 7, '0001', 10, 5)"));
    // Inventory 10 @ 5 = 50.
    // 01-05 purchase 10, (80 - ICMS 8) / 10 = 7.2: 122 / 20 = 6.1
    Nota(1, 1, true, "2026-01-05", "0001", 10,
         {{QStringLiteral("vr_liq"), 80}, {QStringLiteral("vr_icms"), 8}, {QStringLiteral("cst"), QStringLiteral("000")}});
    // 01-06 a line without quantity adds nothing (and divides by nothing)
    Nota(6, 1, true, "2026-01-06", "0001", 0, {{QStringLiteral("vr_liq"), 30}});
    // 01-10 sale of 5 at 6.1: 91.5 / 15
    Nota(2, 2, false, "2026-01-10", "0001", 5);
    // 01-12 purchase 5, (50 + IPI 5) / 5 = 11: 146.5 / 20 = 7.325
    Nota(3, 1, true, "2026-01-12", "0001", 5, {{QStringLiteral("vr_liq"), 50}, {QStringLiteral("nvaloripi"), 5}});
    // 01-15 a sales return comes back at the average, not at its own price
    Nota(7, 3, true, "2026-01-15", "0001", 2, {{QStringLiteral("vr_liq"), 100}});
    // Before the inventory, cancelled, another product's or another company's
    // product of the same code: ignored.
    Nota(4, 1, true, "2025-12-01", "0001", 10, {{QStringLiteral("vr_liq"), 1000}});
    // Stock on this day is 20 at 6.1. If this purchase at 100 each were counted, the average would
    // jump to 1122 / 30 = 37.4.
    Nota(5, 1, true, "2026-01-07", "0001", 10, {{QStringLiteral("vr_liq"), 1000}}, "C");
    Nota(8, 1, true, "2026-01-07", "0002", 10, {{QStringLiteral("vr_liq"), 1000}});
    Nota(10, 1, true, "2026-01-08", "0001", 10, {{QStringLiteral("vr_liq"), 1000}}, "E", "99");
    // A sale of 30 is more than the 20 in stock, so counting it would push the balance below zero.
    Nota(11, 2, false, "2026-01-09", "0001", 30, {}, "E", "99");

    // Another connection's unfinished work rows in the same working table.
    IConsultaPtr alheia = Sessao->NovaConsulta();
    // The row goes in through the session and is not committed. The calculation must leave it
    // alone: a clean-up of the whole working table would delete it, and the count by code below
    // would give 0.
    alheia->GetSQL().SetText(QStringLiteral("insert into tbl_tmp_ficha_kardex (acodproduto, qtd_ent) values ('9999', 1)"));
    alheia->Execute();

    // Currency is a fixed-point type with four decimals, so 7.325 is held exactly and can be
    // compared for equality.
    EXPECT_EQ(TBaseProdutos::CalcularPrecoCustoMedio(QStringLiteral("0001")), Currency(7.325));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from tbl_tmp_ficha_kardex where acodproduto = '9999'")),
              QStringLiteral("1"));
    // The run's card is its own: no station sees (or later reads) its rows.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tbl_tmp_ficha_kardex")), QStringLiteral("0"));

    // Only exits since the inventory: the balance goes negative.
    Nota(9, 2, false, "2026-01-08", "0002", 3);
    Executar(QStringLiteral("delete from notas_items where id = 80"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([] { TBaseProdutos::CalcularPrecoCustoMedio(QStringLiteral("0002")); }),
              QStringLiteral("Erro: Impossível calcular o preço de custo médio. Possívelmente há movimentações de "
                             "ajuste de estoque"));
}

TEST_F(TCustoMedioTest, AverageCostNeedsABaseInventory) {
    // Inventory 7 exists in the table, so the error comes from the setting being 0 and not from a
    // missing inventory row.
    Parametro(QStringLiteral("invent_base_calc_preco = 0"));
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([] { TBaseProdutos::CalcularPrecoCustoMedio(QStringLiteral("0001")); }),
              QStringLiteral("O inventário base para re-ajuste de preço não foi informado nas configurações do sistema "
                             "(Aba: Geral/Cálculo de Preços).\r\nVerifique e tente novamente"));
}

// UltimoCustoCompra returns false while there is no purchase, and otherwise fills five costs per
// unit from the newest purchase line of the current company.
TEST_F(TCustoMedioTest, LastPurchaseCostComesFromTheNewestPurchaseLine) {
    Currency custo, transf, nf, nfIpi, real;
    EXPECT_FALSE(TBaseProdutos::UltimoCustoCompra(QStringLiteral("0001"), custo, transf, nf, nfIpi, real));
    EXPECT_EQ(transf, Currency());
    // Box of 2: 40 each less 10 % = 36, plus ICMS-ST 8 over 4 boxes = 38 per box, 19 per unit.
    Nota(1, 1, true, "2026-01-05", "0001", 4,
         {{QStringLiteral("npreco"), 40}, {QStringLiteral("npercdesc"), 10}, {QStringLiteral("vr_icms_st"), 8},
          {QStringLiteral("nunid_trans"), 2}, {QStringLiteral("vr_ipi"), 4}, {QStringLiteral("nprecocusto"), 30}});
    // Entered after note 1 but dated before it, so the newest line has to be found by date and not
    // by the order of entry or the id.
    Nota(2, 1, true, "2026-01-01", "0001", 1, {{QStringLiteral("npreco"), 999}});
    // Another company's newer purchase of its own product of the same code.
    Nota(4, 1, true, "2026-01-07", "0001", 1, {{QStringLiteral("npreco"), 555}}, "E", "99");
    // A newer line without quantity is dated last but adds no division error.
    ASSERT_TRUE(TBaseProdutos::UltimoCustoCompra(QStringLiteral("0001"), custo, transf, nf, nfIpi, real));
    EXPECT_EQ(transf, Currency(19));
    EXPECT_EQ(real, Currency(19));
    // The note's price before the discount, per unit: 40 / 2.
    EXPECT_EQ(nf, Currency(20));
    // vr_ipi counts per box, unlike the ICMS-ST, which is spread over the 4 boxes: (40 + 4) / 2 =
    // 22.
    EXPECT_EQ(nfIpi, Currency(22));
    // The stored cost price of the box, brought down to the unit: 30 / 2.
    EXPECT_EQ(custo, Currency(15));
    // The newest line now has no quantity to spread charges over. It still counts as found: the
    // transfer cost is 0, replacing the 19 left in the variable by the previous call, while the
    // note price of 10 needs no quantity.
    Nota(3, 1, true, "2026-01-09", "0001", 0, {{QStringLiteral("npreco"), 10}});
    ASSERT_TRUE(TBaseProdutos::UltimoCustoCompra(QStringLiteral("0001"), custo, transf, nf, nfIpi, real));
    EXPECT_EQ(transf, Currency());
    EXPECT_EQ(nf, Currency(10));
}

// ---- Similar products ---------------------------------------------------------------------------------

namespace tst_dmBaseProdutosPrecos_impl {

// Holds a small graph of links between products and an in-memory dataset that CarregarSemelhantes
// fills. Familia turns one load into a string that a test can compare.
class TSemelhantesTest : public TPrecosTest {
protected:
    TSemelhantesTest() {
        // There is no product 0005, so the test that asks for its family gets an empty list.
        for (const char* c : {"0001", "0002", "0003", "0004"}) NovoProduto(QString::fromLatin1(c));
        // 1 and 2 both ways; 2 -> 3 -> 1 one way (a cycle); 4 -> 1 one way.
        for (const auto& [de, para, tipo] : {std::tuple{"0001", "0002", "B"}, {"0002", "0003", "N"},
                                             {"0003", "0001", "N"}, {"0004", "0001", "N"}})
            Executar(QStringLiteral("insert into produtos_semelhantes values (:a, :b, :t)"),
                     {{QStringLiteral("a"), QString::fromLatin1(de)},
                      {QStringLiteral("b"), QString::fromLatin1(para)},
                      {QStringLiteral("t"), QString::fromLatin1(tipo)}});
        // The caller supplies the columns. They have to be defined before CreateDataSet, which
        // builds the open dataset from these definitions.
        for (const char* c : {"pai", "filho", "areferencia", "acodbarras", "adescricao", "marca", "fabricante",
                              "unidade", "e_tabela"})
            Destino.FieldDefs().Add(QString::fromLatin1(c), ftString, 60);
        for (const char* c : {"nprecovenda", "nipi_venda", "vr_ipi", "nprecovenda_ipi", "nestoqatual",
                              "qtde_solicitada", "qtde_ag_chegada"})
            Destino.FieldDefs().Add(QString::fromLatin1(c), ftFloat);
        Destino.CreateDataSet();
    }
    // Returns the codes found, sorted and joined by commas, or an empty string if there are none.
    // Nothing is cleared here, so the exact lists compared after repeated calls also show that a
    // load replaces the rows of the one before.
    QString Familia(const char* Codigo, IBundle* Opcoes = nullptr) {
        Produtos->CarregarSemelhantes(Destino, QString::fromLatin1(Codigo), Sessao.get(), Opcoes,
                                      QStringLiteral("1"));
        QStringList filhos;
        for (Destino.First(); !Destino.Eof(); Destino.Next())
            filhos << Destino.FieldByName(QStringLiteral("filho")).AsString();
        // Sorting makes the comparison independent of the order in which the links are followed.
        // Duplicates are kept, so a product listed twice would show.
        filhos.sort();
        return filhos.join(u',');
    }
    TClientDataSet Destino;
};

}  // namespace tst_dmBaseProdutosPrecos_impl

// Type "B" links are followed both ways, "N" links only from the first product to the second. That
// is why 0004 reaches the other three but appears in none of their lists: its link to 0001 is one
// way.
TEST_F(TSemelhantesTest, TheFamilyIsFollowedTransitivelyAndACycleEnds) {
    const struct {
        const char* Raiz;
        const char* Familia;
    } casos[] = {
        {"0001", "0002,0003"},       // both ways to 2, then 2 -> 3; 3 -> 1 is the root
        {"0002", "0001,0003"},       // back to 1 through the two-way link
        {"0003", "0001,0002"},
        {"0004", "0001,0002,0003"},  // the cycle 1 -> 2 -> 3 -> 1 lists each once
        {"0005", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Raiz);
        EXPECT_EQ(Familia(c.Raiz), QString::fromLatin1(c.Familia));
    }
}

TEST_F(TSemelhantesTest, ProductsOutOfThePriceListsAreHiddenButFollowed) {
    // 0002 is the only way from 0001 to 0003, as the link 0003 -> 0001 does not run backwards.
    // Finding 0003 below therefore proves that the hidden product was still followed.
    Executar(QStringLiteral("update produtos set lsainalistadeprecos = 'F' where acodproduto = '0002'"));
    TBundle opcoes;
    opcoes.SetBoolean(QStringLiteral("apenas_sai_lista_precos"), true);
    EXPECT_EQ(Familia("0001", &opcoes), QStringLiteral("0003"));
    // Without the option the same product is listed again, so the filter applies only when asked
    // for.
    EXPECT_EQ(Familia("0001"), QStringLiteral("0002,0003"));
}

TEST_F(TSemelhantesTest, ABlankRootIsRefused) {
    EXPECT_EQ(Erro<uAppCore::EValidationError>([this] { Familia(""); }),
              QStringLiteral("Erro: O código do produto semelhante (pai) não foi informado."));
}

// Each similar product carries its sales average of the company asked for,
// never another company's.
TEST_F(TSemelhantesTest, TheAverageIsTheCompanysOwn) {
    // A field definition added to an open dataset has no effect on its columns, so it is closed
    // and created again. The other tests run without this column, so a load must also work on a
    // dataset that lacks it.
    Destino.Close();
    Destino.FieldDefs().Add(QStringLiteral("media"), ftFloat);
    Destino.CreateDataSet();
    // 0002 has an average only for company 2 and 0003 only for company 1, the company that Familia
    // asks for.
    Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, media) values ('2', '0002', 9)"));
    Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, media) values ('1', '0003', 4)"));
    // 0002 must stay in the list although company 1 has no average for it; a missing average may
    // not remove the product.
    ASSERT_EQ(Familia("0001"), QStringLiteral("0002,0003"));
    ASSERT_TRUE(Destino.Locate(QStringLiteral("filho"), QStringLiteral("0002")));
    // Null, neither company 2's 9 nor a 0 that would read as "no sales".
    EXPECT_TRUE(Destino.FieldByName(QStringLiteral("media")).IsNull());
    ASSERT_TRUE(Destino.Locate(QStringLiteral("filho"), QStringLiteral("0003")));
    EXPECT_EQ(Destino.FieldByName(QStringLiteral("media")).AsFloat(), 4.0);
}
