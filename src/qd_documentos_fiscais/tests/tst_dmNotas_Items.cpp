/*
 * Exercises the lines of fiscal notes: look-ups, digest, value-cutting setters, discount
 * conversion, defaults and update rules. Rows come in either through the object or by SQL helpers
 * inherited from the database fixture, and results are read back with SQL on the same session, so
 * what reached the table is checked apart from what the object holds. The object needs a look-up
 * before lines can be appended or walked; one that matches nothing is enough to open it. Sort
 * order and attached product outlast a look-up, while a column list holds for one look-up.
 */
#include "BancoDocumentos.h"

#include <dmNotas_Items.h>
#include <uAppCore.h>

#include <DB.h>
#include <DBClient.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace tst_dmNotas_Items_impl {

class TNotasItemsTest : public TBancoDocumentos {
protected:
    // A new line of document NotaID through the object, not yet posted.
    void NovaLinhaPeloObjeto(int NotaID, int ItemID) {
        // Document -1 has no lines, so this opens the data set empty with its full set of columns,
        // ready for Append.
        Items.FindByNotaItem(-1, QVariant());
        Items.Append();
        Items.SetNotaID(NotaID);
        Items.SetItemID(ItemID);
        Items.SetCodProduto(QStringLiteral("0001"));
        Items.SetUnidade(QStringLiteral("UN"));
        Items.SetCST(QStringLiteral("000"));
        Items.SetPercICMS(18);
        Items.SetPreco(Currency(9.99));
        Items.SetQtde(1);
    }
    // Reads the digest from the table, not from the object, so a value merely pending in the data
    // set cannot satisfy the check.
    QString Md5Gravado(int NotaID, int ItemID) {
        return NaSessao(QStringLiteral("select md5 from notas_items where nota_id = :n and item_id = :i"),
                        {{QStringLiteral("n"), NotaID}, {QStringLiteral("i"), ItemID}});
    }
    // The item numbers of the open lines, in their order.
    QString ItensAbertos() {
        // Walks the data set in its own order and leaves it past the last line; a caller that
        // needs a current line must position it again.
        QStringList itens;
        for (Items.First(); !Items.Eof(); Items.Next()) itens << QString::number(Items.GetItemID());
        return itens.join(u',');
    }

    TNotas_Items Items{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmNotas_Items_impl

using tst_dmNotas_Items_impl::TNotasItemsTest;

TEST_F(TNotasItemsTest, WritesTheDigestOfTheKeyColumnsOnEveryWrite) {
    // nota_id, item_id, acodproduto, nqtde, npreco, npercdesc (Null: 0), nvalordesc (Null: 0), cst,
    // astatus (Null: empty), descr_servico (Null: empty), npercicms, aunidade; numbers × 10 000.
    const auto texto = [](const char* Qtde) {
        // The parts are joined without separators, so their order and fixed width matter. Each
        // number takes 18 digits: quantity 1 gives 10000, price 9.99 gives 99900 and a rate of 18
        // gives 180000. Null discounts still take up their zeros, whereas the null texts add
        // nothing.
        return QByteArray(
                   "QdSg5"
                   "000000000000000007"
                   "000000000000000001"
                   "0001") +
               Qtde +
               "000000000000099900"
               "000000000000000000"
               "000000000000000000"
               "000"
               ""
               ""
               "000000000000180000"
               "UN";
    };
    NovaLinhaPeloObjeto(7, 1);
    // The digest can be computed from the pending line, and must equal the one that Post stores.
    EXPECT_EQ(Items.GerarHash(), Md5(texto("000000000000010000")));
    Items.Post();
    EXPECT_EQ(Md5Gravado(7, 1), Md5(texto("000000000000010000")));
    EXPECT_NE(NaSessao(QStringLiteral("select id from notas_items where nota_id = 7")), QStringLiteral("<none>"));

    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    Items.Edit();
    // Writing the field directly skips the cut to three places in SetQtde. The fourth place
    // survives and reaches the digest: 1.0001 × 10 000 is 10001.
    Items.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1.0001);  // as the screens' own statements would
    Items.Post();
    EXPECT_EQ(Md5Gravado(7, 1), Md5(texto("000000000000010001")));

    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    Items.Edit();
    // Freight is stored but is not a digest column, so the digest stays that of the previous step,
    // with quantity 1.0001.
    Items.SetVrFrete(Currency(12.34));
    Items.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select vr_frete from notas_items where nota_id = 7")),
              QStringLiteral("12,34"));  // Brazilian decimal comma
    EXPECT_EQ(Md5Gravado(7, 1), Md5(texto("000000000000010001")));

    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    Items.Delete();
    Items.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from notas_items where nota_id = 7")), QStringLiteral("0"));
}

TEST_F(TNotasItemsTest, CalcularHashNeedsEveryListedColumn) {
    // CalcularHash works on whatever data set it is given. Here the row has eleven of the twelve
    // digest columns; the absent one must raise an error instead of counting as empty, which would
    // give a plausible but different digest.
    TClientDataSet cds;
    for (const char* campo : {"nota_id", "item_id", "acodproduto", "nqtde", "npreco", "npercdesc", "nvalordesc", "cst",
                              "astatus", "descr_servico", "npercicms"})  // no aunidade
        cds.FieldDefs().Add(QLatin1String(campo), ftString, 10);
    cds.CreateDataSet();
    cds.Append();
    EXPECT_ANY_THROW(TNotas_Items::CalcularHash(cds));
}

TEST_F(TNotasItemsTest, CutSettersStoreTheValueCutNotRounded) {
    using Setter = std::function<void(TNotas_Items&, double)>;
    // Quantities keep three decimal places (2.9999 gives 2.999), and the cut amounts and the mva
    // keep two (7.999 gives 7.99). The last two rows keep all four places. The double nearest to
    // 1.15 lies slightly below it, so that row shows that the cut does not turn it into 1.14.
    const struct {
        const char* Coluna;
        Setter Definir;
        double Entrada;
        double Esperado;
    } casos[] = {
        {"nqtde", &TNotas_Items::SetQtde, 1.23456, 1.234},
        {"nqtde", &TNotas_Items::SetQtde, 2.9999, 2.999},
        {"npreco", PeloDinheiro(&TNotas_Items::SetPreco), 2.34999, 2.34},
        {"npreco", PeloDinheiro(&TNotas_Items::SetPreco), 2.3499995, 2.34},  // exact: no 0.0001 to absorb binary error
        {"npreco", PeloDinheiro(&TNotas_Items::SetPreco), 1.15, 1.15},
        {"vr_frete", PeloDinheiro(&TNotas_Items::SetVrFrete), 3.456, 3.45},
        {"vr_icms", PeloDinheiro(&TNotas_Items::SetVrICMS), 7.999, 7.99},
        {"vr_base_icms_st", PeloDinheiro(&TNotas_Items::SetVrBaseICMSST), 0.019, 0.01},
        {"mva", &TNotas_Items::SetMVA, 40.129, 40.12},
        {"nprecocusto", PeloDinheiro(&TNotas_Items::SetPrecoCusto), 5.678, 5.67},
        {"nvr_comissao_vend", PeloDinheiro(&TNotas_Items::SetVrComissaoVend), 0.999, 0.99},
        {"nsubtotal", PeloDinheiro(&TNotas_Items::SetSubtotal), 2.3456, 2.3456},  // stored unchanged
        {"vr_ipi_devolucao", PeloDinheiro(&TNotas_Items::SetVrIPIDevolucao), 1.2345, 1.2345},
    };
    Items.FindByNotaItem(-1, QVariant());
    // One pending line serves all the cases, since each one checks just the column it has set.
    // Cancel then drops the line, and nothing is written.
    Items.Append();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Coluna) + " " + std::to_string(c.Entrada));
        c.Definir(Items, c.Entrada);
        EXPECT_DOUBLE_EQ(Items.FieldByName(QLatin1String(c.Coluna)).AsFloat(), c.Esperado);
    }
    Items.Cancel();
}

TEST_F(TNotasItemsTest, APercentageGivesACutAmountAndAnAmountAnUnroundedPercentage) {
    // The base is price times quantity, 9.99 × 3 = 29.97. Ten per cent of it is 2.997, cut to
    // 2.99; an amount of 3 gives 3 / 29.97 × 100 = 10.01001... per cent. With a base of zero, the
    // amount entered is kept and the percentage becomes 0 instead of dividing by zero.
    const struct {
        const char* Caso;
        double Preco, Qtde;
        bool PeloPercentual;
        double Entrada, Percentual, Valor;
    } casos[] = {
        {"10 % of 29.97", 9.99, 3, true, 10, 10, 2.99},  // 2.997 cut
        {"3.00 of 29.97", 9.99, 3, false, 3, 10.01001001001001, 3},
        {"nothing to divide", 9.99, 0, false, 5, 0, 5},
        {"10 % of nothing", 0, 3, true, 10, 10, 0},
    };
    Items.FindByNotaItem(-1, QVariant());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Items.Append();
        // Price and quantity go in before the discount, because the discount setters derive the
        // other figure from the total present at that moment.
        Items.SetPreco(Currency(c.Preco));
        Items.SetQtde(c.Qtde);
        if (c.PeloPercentual)
            Items.SetPercDesc(c.Entrada);
        else
            Items.SetValorDesc(Currency(c.Entrada));
        // The tolerance is tight enough to catch rounding: 10.0100 in place of 10.01001001 would
        // be off by about 0.00001.
        EXPECT_NEAR(Items.GetPercDesc(), c.Percentual, 1e-12);
        EXPECT_DOUBLE_EQ(Items.GetValorDesc().ToDouble(), c.Valor);
        Items.Cancel();
    }
}

TEST_F(TNotasItemsTest, ANewLineStartsWithTheCompanyOneUnitPerPackageAndZeros) {
    EXPECT_FALSE(Items.FindByNotaItem(-1, QVariant()));
    Items.Append();
    EXPECT_EQ(Items.FieldByName(QStringLiteral("acodempresa")).AsString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Items.GetUnidTrans(), 1);
    for (const char* coluna : {"nsubtotal", "qtde_dev", "vr_base_icms", "vr_liq", "nvr_comissao_vend", "nperccustoadic",
                               "vr_imp_fed", "vr_fcp_uf_dest", "nvr_comissao_corr", "perc_fcp_st"}) {
        SCOPED_TRACE(coluna);
        const TField& campo = Items.FieldByName(QLatin1String(coluna));
        // The null test is needed beside the value test, because a null field can also read as 0.
        EXPECT_FALSE(campo.IsNull());
        EXPECT_EQ(campo.AsFloat(), 0);
    }
    // Only the listed columns get a default.
    for (const char* coluna : {"nqtde", "npreco", "npercdesc", "vr_tot_imp", "nvalorliquido"}) {
        SCOPED_TRACE(coluna);
        EXPECT_TRUE(Items.FieldByName(QLatin1String(coluna)).IsNull());
    }
    Items.Cancel();
}

TEST_F(TNotasItemsTest, LooksUpLinesByDocumentLineAndIdKeepingTheOrderSet) {
    // The arguments are id, document, line number and product. The lines of document 7 go in as 3,
    // 1, 2, so a sorted result cannot come from insertion order by chance.
    NovaLinhaNota(11, 7, 3, QStringLiteral("0001"));
    NovaLinhaNota(12, 7, 1, QStringLiteral("0002"));
    NovaLinhaNota(13, 7, 2, QStringLiteral("0001"));
    NovaLinhaNota(14, 8, 1, QStringLiteral("0001"));

    EXPECT_FALSE(Items.FindByNota(QVariant()));
    EXPECT_TRUE(Items.GetDataSet().Active());
    EXPECT_EQ(Items.GetQtdeLinhas(), 0);
    EXPECT_FALSE(Items.FindByNotaItem(-1, QVariant()));
    EXPECT_TRUE(Items.GetDataSet().Active());
    EXPECT_TRUE(Items.FindByNota(7));
    EXPECT_EQ(Items.GetQtdeLinhas(), 3);
    ASSERT_TRUE(Items.FindByNotaItem(7, 2));
    EXPECT_EQ(Items.GetID(), 13);
    // The id alone finds the line, whatever its document: 14 belongs to document 8, although
    // document 7 was open.
    ASSERT_TRUE(Items.FindByID(14));
    EXPECT_EQ(Items.GetItemID(), 1);
    EXPECT_FALSE(Items.FindByID(99));

    // The spaces around the sort text do no harm. The order belongs to the object and is applied
    // again by later look-ups until another non-blank text replaces it.
    ASSERT_TRUE(Items.FindByNotaItemOrdenado(7, QVariant(), QStringLiteral(" item_id desc ")));
    EXPECT_EQ(ItensAbertos(), QStringLiteral("3,2,1"));
    ASSERT_TRUE(Items.FindByNotaItem(7, QVariant()));  // the order stays
    EXPECT_EQ(ItensAbertos(), QStringLiteral("3,2,1"));
    ASSERT_TRUE(Items.FindByNotaItemOrdenado(7, QVariant(), QStringLiteral("  ")));  // blank: unchanged
    EXPECT_EQ(ItensAbertos(), QStringLiteral("3,2,1"));
    ASSERT_TRUE(Items.FindByNotaItemOrdenado(7, QVariant(), QStringLiteral("item_id")));
    EXPECT_EQ(ItensAbertos(), QStringLiteral("1,2,3"));

    EXPECT_FALSE(Items.FindAll(QString(), -1));
    EXPECT_FALSE(Items.CheckExist(11));
    EXPECT_THROW(Items.FindByKey(11), EOperacaoInvalida);
}

TEST_F(TNotasItemsTest, TheNetAmountIsWrittenByAnInsertOnly) {
    NovaLinhaPeloObjeto(7, 1);
    Items.SetValorLiquido(50);
    Items.Post();
    const QString sql = QStringLiteral("select %1 from notas_items where nota_id = 7");
    EXPECT_EQ(NaSessao(sql.arg(QStringLiteral("nvalorliquido"))), QStringLiteral("50"));
    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    Items.Edit();
    // The setter accepts a new net amount on an existing line, but the update leaves that column
    // out, so 50 stays in the table. The price changed in the same Post proves that the update did
    // run.
    Items.SetValorLiquido(99);
    Items.SetPreco(8);
    Items.Post();
    EXPECT_EQ(NaSessao(sql.arg(QStringLiteral("nvalorliquido"))), QStringLiteral("50"));
    EXPECT_EQ(NaSessao(sql.arg(QStringLiteral("npreco"))), QStringLiteral("8"));
}

TEST_F(TNotasItemsTest, TheTaxBurdenIsNotUsedToFindTheLineBeingUpdated) {
    NovaLinhaNota(11, 7, 1, QStringLiteral("0001"), {{QStringLiteral("vr_imp_fed"), 1}, {QStringLiteral("npreco"), 5}});
    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    // This runs after the look-up, so the object still holds 1 as the old value while the table
    // has 9. An update that searched by the old tax value would find no row; this one must succeed
    // and store 2.
    ExecutarNaSessao(QStringLiteral("update notas_items set vr_imp_fed = 9 where id = 11"));  // recomputed elsewhere
    Items.Edit();
    Items.SetVrImpFed(2);
    Items.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select vr_imp_fed from notas_items where id = 11")), QStringLiteral("2"));

    // Any other column still guards against a line changed meanwhile.
    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    // The object read a price of 5 and the table now has 6. The update compares the old price,
    // finds no such row, and Post throws instead of overwriting the other change.
    ExecutarNaSessao(QStringLiteral("update notas_items set npreco = 6 where id = 11"));
    Items.Edit();
    Items.SetPreco(7);
    EXPECT_ANY_THROW(Items.Post());
}

TEST_F(TNotasItemsTest, AnAttachedProductFollowsTheCurrentLine) {
    NovoProduto(QStringLiteral("0001"));
    NovoProduto(QStringLiteral("0002"));
    NovaLinhaNota(11, 7, 1, QStringLiteral("0001"));
    NovaLinhaNota(12, 7, 2, QStringLiteral("0002"));
    // The attachment may be made before the lines are open. From then on the product object is
    // opened, moved and closed along with them.
    Items.SetProduto(Produtos.get());
    EXPECT_FALSE(Produtos->GetDataSet().Active());  // the lines are not open yet

    ASSERT_TRUE(Items.FindByNotaItemOrdenado(7, QVariant(), QStringLiteral("item_id")));
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0001"));
    Items.Next();
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0002"));
    Items.Edit();
    // The product follows the code as soon as it is set, before any Post.
    Items.SetCodProduto(QStringLiteral("0001"));
    EXPECT_EQ(Produtos->GetCodProduto(), QStringLiteral("0001"));
    Items.Cancel();

    // With the lines open but empty there is no current product, so the product data set is open
    // and empty too. Closing the lines closes it.
    Items.FindByNota(QVariant());
    EXPECT_TRUE(Produtos->GetDataSet().Active());
    EXPECT_TRUE(Produtos->IsEmpty());
    Items.Close();
    EXPECT_FALSE(Produtos->GetDataSet().Active());

    Items.SetProduto(nullptr);
    ASSERT_TRUE(Items.FindByNota(7));
    EXPECT_FALSE(Produtos->GetDataSet().Active());  // detached: left alone
}

TEST_F(TNotasItemsTest, TheImportDeclarationsAreOpenAndEmptyFromTheStart) {
    // The declarations can be walked without a look-up of the lines first.
    EXPECT_TRUE(Items.ItensDI().GetDataSet().Active());
    EXPECT_TRUE(Items.ItensDI().IsEmpty());
    EXPECT_FALSE(Items.GetDataSet().Active());  // the lines wait for a look-up
}

TEST_F(TNotasItemsTest, ALookUpByAColumnListReadsThoseAloneAndTheNextLookUpEveryColumn) {
    NovaLinhaNota(11, 7, 1, QStringLiteral("0001"), {{QStringLiteral("nqtde"), 3}, {QStringLiteral("npreco"), 12.5}});
    NovaLinhaNota(12, 7, 2, QStringLiteral("0002"), {{QStringLiteral("nqtde"), 1}, {QStringLiteral("npreco"), 4}});
    NovaLinhaNota(13, 8, 1, QStringLiteral("0003"), {{QStringLiteral("nqtde"), 9}});
    // The column-list look-up is given no order, so the texts are sorted before comparison. Each
    // reads as line number, product and quantity: "1 0001 3".
    const auto linhas = [this] {
        QStringList lidas;
        for (Items.First(); !Items.Eof(); Items.Next())
            lidas << QStringLiteral("%1 %2 %3").arg(Items.GetItemID()).arg(Items.GetCodProduto()).arg(Items.GetQtde());
        lidas.sort();
        return lidas.join(u',');
    };

    ASSERT_TRUE(Items.FindByNotaComColunas(7, QStringLiteral("item_id, acodproduto, nqtde")));
    EXPECT_EQ(Items.GetDataSet().FieldCount(), 3);
    EXPECT_EQ(linhas(), QStringLiteral("1 0001 3,2 0002 1"));
    // A column the list left off is an error, never a silent zero.
    EXPECT_THROW(Items.GetPreco(), EDatabaseError);
    EXPECT_FALSE(Items.FindByNotaComColunas(99, QStringLiteral("item_id")));
    EXPECT_TRUE(Items.GetDataSet().Active());

    // Unlike the sort order, the column list is not kept. The next ordinary look-up reads the
    // price again, along with more than a hundred columns.
    ASSERT_TRUE(Items.FindByNotaItem(7, 1));
    EXPECT_EQ(Items.GetPreco(), Currency(12.5));
    EXPECT_GT(Items.GetDataSet().FieldCount(), 100);
}
