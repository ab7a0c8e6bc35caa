// The product's costs after one line of an inbound note: unit values, ICMS
// credit or cost, the weighted average with the stock held, the options and
// the refusals. Expected values are worked out by hand in the comments.
#include "BancoProdutos.h"

#include <uAppCore.h>
#include <uEventos.h>

#include <DBClient.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace tst_dmBaseProdutosCusto_impl {

// The fixture keeps one product object, inherited as Produtos, and one session for a whole test. A
// case rebuilds row 0001 through Produto, builds the note line through Linha, passes both to
// AtualizarCusto with the session's transaction, and reads the results back from the same object.
class TCustoNotaTest : public TBancoProdutos {
protected:
    // The product is written through the audited object, which logs the station and user.
    TCustoNotaTest() {
        // These hooks are static, so they must be set before the first write to the product. The
        // fixed numbers spare the tests a real station and login.
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 5; };
    }
    ~TCustoNotaTest() override {
        // The hooks outlive the fixture object, so they are cleared here. Otherwise the fixed
        // station and user would carry over into whatever test runs next in the process.
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    // Product 0001 with the given columns, opened in the object.
    TBaseProdutos& Produto(const QVariantMap& Colunas = {}) {
        Sessao->CommitRetaining();  // the rows the object wrote are locked against the deletes
        // Clearing both tables lets one test call this many times with the same key 0001, each
        // time without stock or costs left by the case before.
        Executar(QStringLiteral("delete from produtos_estoque"));
        Executar(QStringLiteral("delete from produtos"));
        // Defaults for a product with no cost and no reduction. A case states only the columns it
        // cares about.
        QVariantMap c{{QStringLiteral("alegendaaliquota"), QStringLiteral("T")},
                      {QStringLiteral("aposicaoaliquota"), QStringLiteral("01")},
                      {QStringLiteral("nfatorreducao"), 0},
                      {QStringLiteral("nfatorreducao_compra"), 0},
                      {QStringLiteral("nprecocusto"), 0},
                      {QStringLiteral("nprecocompra"), 0},
                      {QStringLiteral("nestoqbloq"), 0},
                      // an empty one would be filled on post, which needs the identity right
                      {QStringLiteral("acodbarras"), QStringLiteral("0001")}};
        // QMap's insert replaces the value of an existing key, so a case's column wins over the
        // default: nfatorreducao_compra of 0.5 takes the place of the 0 above.
        for (auto it = Colunas.cbegin(); it != Colunas.cend(); ++it) c.insert(it.key(), *it);
        NovoProduto(QStringLiteral("0001"), c);
        // A failed lookup is reported but does not stop the test, so later mismatches in the same
        // case may only follow from this one. The reference returned is the same object on every
        // call, now positioned on the new row.
        EXPECT_TRUE(Produtos->FindByKey(QStringLiteral("0001")));
        return *Produtos;
    }
    // A line of 10 units at 10.00, CST 000, every other value 0; Valores
    // overrides or adds keys, Sem removes them.
    static std::unique_ptr<TBundle> Linha(const QVariantMap& Valores = {}, const QStringList& Sem = {}) {
        // The caller owns the bundle and lends it to AtualizarCusto as a raw pointer, so it has to
        // stay alive until that call returns.
        auto d = std::make_unique<TBundle>();
        const QString zerados = QStringLiteral(
            "items_npercdesc notas_npercicmsfrete items_npercicms items_npercipi items_vr_ipi items_vr_custo_adic "
            "items_nperccustoadic items_vr_custo_adic_frete items_nperccustoadicfrete items_npercseguro "
            "items_npercdespesas items_npercfrete items_vr_frete items_vr_despesas items_vr_seguro items_vr_icms_st "
            "items_vr_icms items_mva items_vr_liq notas_ntotal notas_frete notas_acodfornecedor "
            "notas_base_icms_normal notas_base_reducao");
        // The keys are written as explicit zeros because an absent key is not the same as a zero:
        // without items_npreco, for one, the line is refused.
        for (const QString& chave : zerados.split(u' ')) d->SetFloat(chave, 0);
        d->SetFloat(QStringLiteral("items_npreco"), 10);
        d->SetFloat(QStringLiteral("items_nunid_trans"), 1);
        d->SetFloat(QStringLiteral("items_nqtde"), 10);
        d->SetString(QStringLiteral("items_cfop"), QStringLiteral("1102"));
        d->SetString(QStringLiteral("items_cst"), QStringLiteral("000"));
        d->SetString(QStringLiteral("items_tributacao"), QStringLiteral("T"));
        // The date goes in as a variant, since the loop below handles only text and numbers.
        d->SetVariant(QStringLiteral("notas_dentsaid"), QVariant::fromValue(EncodeDate(2026, 3, 2)));
        for (auto it = Valores.cbegin(); it != Valores.cend(); ++it) {
            // Text stays text so that codes keep their leading zeros: "060" must not turn into 60.
            // Integers and doubles alike go in as floats.
            if (it->typeId() == QMetaType::QString)
                d->SetString(it.key(), it->toString());
            else
                d->SetFloat(it.key(), it->toDouble());
        }
        // Removal comes last, so a key named in Sem is absent even when the defaults or Valores
        // have set it.
        for (const QString& chave : Sem) d->Remove(chave);
        return d;
    }
    double Coluna(const char* Nome) { return Produtos->FieldByName(QLatin1String(Nome)).AsFloat(); }
    TIBTransaction& Transacao() { return Sessao->GetTransaction(); }
};

}  // namespace tst_dmBaseProdutosCusto_impl

using namespace tst_dmBaseProdutosCusto_impl;

// Each case checks four results: the purchase price a unit after discount, the line's own cost,
// the accounting cost averaged with the stock, and the suggested price. Without stock the last two
// equal the line's own cost.
TEST_F(TCustoNotaTest, CostsComeFromTheLineAndAverageWithTheStockHeld) {
    // The three stock columns add up to 20 + 5 + 5 = 30 units. Cost and purchase price are both 8,
    // so an average gives the same result from either.
    const QVariantMap comEstoque{{QStringLiteral("nestoqatual"), 20},
                                 {QStringLiteral("nestoqreserv"), 5},
                                 {QStringLiteral("nestoqbloq"), 5},
                                 {QStringLiteral("nprecocusto"), 8},
                                 {QStringLiteral("nprecocompra"), 8}};
    // Line values are totals, divided by the units received: 18 of ICMS over 10 units takes 1.80
    // off 10.00 and leaves 8.20. An IPI value that is present wins over the rate, so 5 / 10 = 0.50
    // counts and the 50 % does not. For the free line over stock, the accounting cost is (30 * 8 +
    // 10 * 0.5) / 40 = 6.125, while the suggested price stays at 0.5.
    const struct {
        const char* Caso;
        QVariantMap Produto;
        QVariantMap Linha;
        QStringList Sem;
        double Compra, Custo, Contabil, Sugerido;
    } casos[] = {
        {"no stock: the line's own cost", {}, {}, {}, 10, 10, 10, 10},
        // 30 units (available, reserved and blocked) at 8 and 10 at 12: 360 / 40
        {"weighted average", comEstoque, {{"items_npreco", 12}}, {}, 12, 12, 9, 9},
        {"negative stock counts as none",
         {{"nestoqatual", -5}, {"nprecocusto", 8}, {"nprecocompra", 8}},
         {{"items_npreco", 12}},
         {},
         12,
         12,
         12,
         12},
        // 2 boxes of 12 at 24.00: 24 units at 2.00
        {"purchase unit", {}, {{"items_npreco", 24}, {"items_nunid_trans", 12}, {"items_nqtde", 2}}, {}, 2, 2, 2, 2},
        {"discount", {}, {{"items_npercdesc", 10}}, {}, 9, 9, 9, 9},
        // 5.00 of IPI over 10 units
        {"IPI by value", {}, {{"items_vr_ipi", 5}, {"items_npercipi", 50}}, {}, 10, 10.5, 10.5, 10.5},
        {"IPI from the rate without a value", {}, {{"items_npercipi", 10}}, {"items_vr_ipi"}, 10, 11, 11, 11},
        {"ICMS credit", {}, {{"items_vr_icms", 18}}, {}, 10, 8.2, 8.2, 8.2},
        {"no credit under tax substitution", {}, {{"items_vr_icms", 18}, {"items_cst", "060"}}, {}, 10, 10, 10, 10},
        // customs ICMS is a cost; the IPI is not
        {"imported", {}, {{"items_vr_icms", 18}, {"items_vr_ipi", 5}, {"items_cst", "100"}}, {}, 10, 11.8, 11.8, 11.8},
        // freight 1.00 a unit less its ICMS 12 %
        {"freight paid by the recipient",
         {},
         {{"notas_frete", 1}, {"items_vr_frete", 10}, {"notas_npercicmsfrete", 12}},
         {},
         10,
         10.88,
         10.88,
         10.88},
        {"freight paid by the sender", {}, {{"notas_frete", 0}, {"items_vr_frete", 10}}, {}, 10, 10, 10, 10},
        // the freight ICMS on the unreduced half: 1.00 * 0.5 * 12 %
        {"reduced freight ICMS",
         {{"nfatorreducao_compra", 0.5}},
         {{"notas_frete", 1}, {"items_vr_frete", 10}, {"notas_npercicmsfrete", 12}},
         {},
         10,
         10.94,
         10.94,
         10.94},
        {"other charges a unit",
         {},
         {{"items_vr_icms_st", 3}, {"items_vr_despesas", 2}, {"items_vr_seguro", 1}, {"items_vr_custo_adic", 4}},
         {},
         10,
         11,
         11,
         11},
        // the ST value a unit rounded to 4 decimals: 10 / 3
        {"unit values to four decimals",
         {},
         {{"items_nqtde", 3}, {"items_vr_icms_st", 10}},
         {},
         10,
         13.3333,
         13.3333,
         13.3333},
        // nothing paid for the goods: the cost stands without scaling
        {"a line given free", {}, {{"items_npreco", 0}, {"items_vr_icms_st", 5}}, {}, 0, 0.5, 0.5, 0.5},
        {"a line given free over valued stock",
         comEstoque,
         {{"items_npreco", 0}, {"items_vr_icms_st", 5}},
         {},
         0,
         0.5,
         6.125,
         0.5},
    };
    for (const auto& c : casos) {
        // The checks below do not stop the loop, so the trace is what ties a failure to its case.
        SCOPED_TRACE(c.Caso);
        // The product is rebuilt for every case because the call changes its costs, which would
        // otherwise feed the next average.
        TBaseProdutos& p = Produto(c.Produto);
        const auto linha = Linha(c.Linha, c.Sem);
        p.AtualizarCusto(linha.get(), nullptr, Transacao());
        EXPECT_NEAR(p.GetPrecoCompra().ToDouble(), c.Compra, 1e-9);
        // The tolerance is tight enough to prove the rounding: an unrounded 10 + 10 / 3 differs
        // from 13.3333 by about 0.00003 and would fail.
        EXPECT_NEAR(p.GetPrecoCusto().ToDouble(), c.Custo, 1e-9);
        EXPECT_NEAR(Coluna("NPRECOCONTABIL"), c.Contabil, 1e-9);
        EXPECT_NEAR(p.GetPrecoSugerido().ToDouble(), c.Sugerido, 1e-9);
    }
}

// Options passed in the second bundle can keep the product's own rates and change the base of the
// price, while the note line stays the same.
TEST_F(TCustoNotaTest, OptionsChooseWhatTheNoteOverwrites) {
    // The rates held here (7, 3, 4, 5) all differ from those of the line (18, 2, 12, 10), so each
    // expected number shows which side it came from. The average is (30 * 8 + 10 * 12) / 40 = 9.
    const QVariantMap produto{{QStringLiteral("nestoqatual"), 30}, {QStringLiteral("nprecocusto"), 8},
                              {QStringLiteral("nprecocompra"), 8}, {QStringLiteral("nicmscompra"), 7},
                              {QStringLiteral("nfrete"), 3},       {QStringLiteral("npercicmsfrete"), 4},
                              {QStringLiteral("nipi"), 5}};
    const QVariantMap linha{{QStringLiteral("items_npreco"), 12},         {QStringLiteral("items_npercicms"), 18},
                            {QStringLiteral("notas_frete"), 1},           {QStringLiteral("items_npercfrete"), 2},
                            {QStringLiteral("notas_npercicmsfrete"), 12}, {QStringLiteral("items_npercipi"), 10},
                            {QStringLiteral("items_vr_ipi"), 0}};
    // In the second row atlz_frete=False keeps both the freight rate 3 and its ICMS rate 4; the
    // one option governs the pair.
    const struct {
        const char* Opcoes;
        double BaseCalc, ICMS, Frete, ICMSFrete, IPI;
    } casos[] = {
        {"", 9, 18, 2, 12, 10},
        // the price base is the line's own purchase price
        {"atlz_pelo_custo_medio=False;atlz_icms=False;atlz_frete=False;atlz_ipi=False", 12, 7, 3, 4, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        TBaseProdutos& p = Produto(produto);
        // A new bundle for each case, so no option is carried over from the one before.
        TBundle opcoes;
        opcoes.SetParams(QString::fromLatin1(c.Opcoes));
        // The temporary line lives until the end of this full statement, which covers the call
        // that uses its pointer.
        p.AtualizarCusto(Linha(linha).get(), &opcoes, Transacao());
        EXPECT_NEAR(p.GetBaseCalculoPreco().ToDouble(), c.BaseCalc, 1e-9);
        EXPECT_NEAR(p.GetICMSCompra(), c.ICMS, 1e-9);
        EXPECT_NEAR(p.GetFrete(), c.Frete, 1e-9);
        EXPECT_NEAR(p.GetPercICMSFrete(), c.ICMSFrete, 1e-9);
        EXPECT_NEAR(p.GetIPI(), c.IPI, 1e-9);
    }
}

// Here the values come from a note dataset and an item dataset instead of a ready bundle, so the
// test also covers how their field names are matched to what the cost calculation reads.
TEST_F(TCustoNotaTest, TheNoteAndLineFieldsReachTheProduct) {
    TBaseProdutos& p = Produto();
    TClientDataSet nota, item;
    for (const char* campo : {"npercicmsfrete", "ntotal", "base_icms_normal", "base_reducao", "acodfornecedor"})
        nota.FieldDefs().Add(QLatin1String(campo), ftFloat);
    // The freight code is a one-character text in the dataset, whereas Linha supplies it as a
    // number.
    nota.FieldDefs().Add(QStringLiteral("frete"), ftString, 1);
    nota.FieldDefs().Add(QStringLiteral("dentsaid"), ftDateTime);
    // The field definitions must be complete before this call, which creates the in-memory dataset
    // from them.
    nota.CreateDataSet();
    nota.Append();
    nota.FieldByName(QStringLiteral("ntotal")).SetAsFloat(200);
    nota.FieldByName(QStringLiteral("base_icms_normal")).SetAsFloat(100);
    nota.FieldByName(QStringLiteral("base_reducao")).SetAsFloat(60);
    nota.FieldByName(QStringLiteral("dentsaid")).SetAsDateTime(EncodeDate(2026, 3, 2));
    nota.FieldByName(QStringLiteral("frete")).SetAsString(QStringLiteral("1"));
    nota.FieldByName(QStringLiteral("npercicmsfrete")).SetAsFloat(12);
    nota.Post();
    // The IPI value is called nvaloripi here but items_vr_ipi in the bundle, so the names do not
    // match by prefix alone.
    for (const char* campo : {"nunid_trans",
                              "npreco",
                              "nqtde",
                              "npercdesc",
                              "npercicms",
                              "nvaloripi",
                              "npercipi",
                              "vr_custo_adic",
                              "nperccustoadic",
                              "vr_custo_adic_frete",
                              "nperccustoadicfrete",
                              "npercseguro",
                              "npercdespesas",
                              "npercfrete",
                              "vr_frete",
                              "vr_despesas",
                              "vr_seguro",
                              "vr_icms_st",
                              "vr_icms",
                              "mva",
                              "vr_liq"})
        item.FieldDefs().Add(QLatin1String(campo), ftFloat);
    for (const char* campo : {"cfop", "cst", "tributacao"}) item.FieldDefs().Add(QLatin1String(campo), ftString, 4);
    item.CreateDataSet();
    item.Append();
    const struct {
        const char* Campo;
        double Valor;
    } valores[] = {
        {"nunid_trans", 1},   {"npreco", 20},    {"nqtde", 4},         {"nvaloripi", 8},           {"npercipi", 10},
        {"vr_icms", 8},       {"npercicms", 12}, {"vr_custo_adic", 2}, {"vr_custo_adic_frete", 2}, {"npercseguro", 1},
        {"npercdespesas", 3}, {"mva", 40},       {"vr_frete", 4},      {"npercfrete", 5}};
    // Fields not listed, such as npercdesc, vr_icms_st, vr_despesas and vr_seguro, stay null after
    // Append. The expected cost shows that they add nothing.
    for (const auto& v : valores) item.FieldByName(QLatin1String(v.Campo)).SetAsFloat(v.Valor);
    item.FieldByName(QStringLiteral("cst")).SetAsString(QStringLiteral("020"));
    item.Post();

    // The value fields are divided by the 4 units: IPI 8 / 4 = 2, ICMS 8 / 4 = 2, each additional
    // cost 2 / 4 = 0.5, freight 4 / 4 = 1. The freight ICMS is the full 12 %, not lowered by the
    // reduction factor that this same call stores.
    p.AtualizarCustoPelaNota(nota, item, nullptr, Transacao());
    // 20 + IPI 2 - ICMS 2 + additional costs 0.5 + 0.5 + freight 1 less its ICMS 0.12
    EXPECT_NEAR(p.GetPrecoCusto().ToDouble(), 21.88, 1e-9);
    EXPECT_NEAR(p.GetFrete(), 5, 1e-9);
    EXPECT_NEAR(p.GetPercICMSFrete(), 12, 1e-9);
    // Purchase price plus IPI a unit, 20 + 8 / 4, before ICMS, freight and additional costs.
    EXPECT_NEAR(Coluna("NPRECOCOMPRA_NF_IPI"), 22, 1e-9);
    // the additional costs a unit over the note's total: 1 / 200
    EXPECT_NEAR(p.GetPercCustoAdic(), 0.5, 1e-9);
    // The factor comes from the note's two bases, 60 / 100.
    EXPECT_NEAR(p.GetFatorReducaoCompra(), 0.6, 1e-9);
    EXPECT_NEAR(p.GetAgregado(), 40, 1e-9);
    // The insurance and expense rates are stored on the product, yet they are not part of the
    // 21.88, which counts those charges by value and found none.
    EXPECT_NEAR(p.GetSeguro(), 1, 1e-9);
    EXPECT_NEAR(p.GetDespesasAcessorias(), 3, 1e-9);
    EXPECT_NEAR(Coluna("NQTDEULTCOMPRA"), 4, 1e-9);
    EXPECT_EQ(p.FieldByName(QStringLiteral("DULTIMACOMPRA")).AsDateTime(), EncodeDate(2026, 3, 2));
}

// Each refusal must raise a validation error with its exact text and leave the stored cost alone.
TEST_F(TCustoNotaTest, IncompleteOrEmptyLinesAreRefused) {
    // Only the refusals about the conversion factor and the quantity begin with this product
    // heading; those about a missing key do not.
    const QString produto = QStringLiteral("Produto: 0001 () - PRODUTO 0001. \r\n\r\n");
    // In the second case two keys are missing, and the message names items_cst although Sem lists
    // notas_base_reducao first. The order of the checks decides which one is reported.
    const struct {
        const char* Caso;
        QVariantMap Linha;
        QStringList Sem;
        QString Mensagem;
    } casos[] = {
        {"first key", {}, {"items_npreco"}, QStringLiteral("O parâmetro (items_npreco) não foi informado")},
        {"keys in order",
         {},
         {"notas_base_reducao", "items_cst"},
         QStringLiteral("O parâmetro (items_cst) não foi informado")},
        {"no conversion factor",
         {{"items_nunid_trans", 0}},
         {},
         produto + QStringLiteral("O Fator de Conversão deve ser maior que zero.\r\nVerifique o cadastro do produto "
                                  "e tente novamente.")},
        {"no quantity",
         {{"items_nqtde", 0}},
         {},
         produto + QStringLiteral("A quantidade do item da nota deve ser maior que zero para atualizar o custo do "
                                  "produto.\r\nVerifique o item da nota e tente novamente.")},
    };
    // The product is opened once, outside the loop, so that a change made by any refused call
    // would still be there at the final check.
    TBaseProdutos& p = Produto({{QStringLiteral("nprecocusto"), 7}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const auto linha = Linha(c.Linha, c.Sem);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { p.AtualizarCusto(linha.get(), nullptr, Transacao()); }),
                  c.Mensagem);
    }
    // A null line is refused with its own message, which names the product.
    EXPECT_EQ(
        Erro<uAppCore::EValidationError>([&] { p.AtualizarCusto(nullptr, nullptr, Transacao()); }),
        QStringLiteral("Os dados necessários para atualizar o custo do produto: 0001 não foi passado pra função"));
    // The cost is read from the table and not from the object, after all five refused calls, so a
    // value written before a refusal would show up here.
    EXPECT_EQ(NaSessao(QStringLiteral("select nprecocusto from produtos where acodproduto = '0001'")),
              QStringLiteral("7"));
}
