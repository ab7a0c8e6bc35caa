/*
 * Checks the lines of sales orders: the digest stored with each line, the served quantity,
 * look-ups and existence tests, and the product shown with a line. Products are inserted first and
 * the lines then go in through the object or by SQL. Reading the columns back with SQL shows what
 * Post really stored. The product object is made on request and from then on moves with the
 * current line, while the bar code comes with the line's own query.
 */
#include "BancoDocumentos.h"

#include <dmBaseProdutos.h>
#include <dmPedidos_Items.h>
#include <uAppCore.h>

#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmPedidos_Items_impl {

// The canonical texts of a line with product "0001", number 1, status "E",
// no service description, 2 units at 10,50 without discount.
constexpr char ProdutoItemStatus[] =
    "0001"
    "000000000000000001"
    "E"
    "";
// Two 18-digit zeros; both are present although IncluirLinha fills just one discount column.
constexpr char Desconto[] =
    "000000000000000000"
    "000000000000000000";
// The unit price × 10 000 in 18 digits: 10.5 gives 105000.
constexpr char ValorUnit[] = "000000000000105000";

class TPedidosItemsTest : public TBancoDocumentos {
protected:
    // Outros adds columns or replaces the defaults given here, for instance to put a line in
    // company 2.
    void NovaLinhaPedido(int PedidoID, int ItemID, const QString& Produto, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("itemspedido"),
                  {{QStringLiteral("pedido_id"), PedidoID},
                   {QStringLiteral("item_id"), ItemID},
                   {QStringLiteral("produto_id"), Produto},
                   {QStringLiteral("qtde"), 1},
                   {QStringLiteral("status"), QStringLiteral("E")},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")}},
                  Outros);
    }
    // A line of order PedidoID written through the object.
    void IncluirLinha(int PedidoID) {
        // Run for its effect of opening the data set; the result is ignored, since an order
        // without lines is the normal case here.
        Items.FindByPedidoItem(PedidoID, QVariant());
        Items.Append();
        Items.FieldByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoID);
        Items.FieldByName(QStringLiteral("item_id")).SetAsInteger(1);
        Items.FieldByName(QStringLiteral("produto_id")).SetAsString(QStringLiteral("0001"));
        Items.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("E"));
        Items.FieldByName(QStringLiteral("qtde")).SetAsFloat(2);
        Items.FieldByName(QStringLiteral("desconto")).SetAsFloat(0);
        Items.FieldByName(QStringLiteral("valorunit")).SetAsFloat(10.5);
        Items.Post();
    }
    QString Gravado(const char* Coluna, int PedidoID = 5) {
        return NaSessao(QStringLiteral("select %1 from itemspedido where pedido_id = %2 and item_id = 1")
                            .arg(QLatin1String(Coluna))
                            .arg(PedidoID));
    }
    QList<int> ItensAbertos() {
        QList<int> itens;
        for (Items.First(); !Items.Eof(); Items.Next()) itens << Items.GetItemID();
        return itens;
    }

    TPedidos_Items Items{nullptr, Sessao->Contexto()};
};

// The quantity served is outside the digest, the quantity ordered inside; the
// order is not part of it, and a null date counts as the date-time zero.
TEST_F(TPedidosItemsTest, ALineCarriesTheDigestOfItsMainColumns) {
    NovoProduto(QStringLiteral("0001"));
    IncluirLinha(5);
    // IncluirLinha sets no date, so the text ends in date zero, 1899-12-30 at 00:00:00, written as
    // fourteen digits. Quantity 2 appears as 20000.
    const QString Inicial =
        Md5(QByteArray("QdSg5") + ProdutoItemStatus + "000000000000020000" + Desconto + ValorUnit + "18991230000000");
    ASSERT_EQ(Gravado("md5"), Inicial);
    EXPECT_EQ(Gravado("produto_id"), QStringLiteral("0001"));

    const QString TresUnidades =
        Md5(QByteArray("QdSg5") + ProdutoItemStatus + "000000000000030000" + Desconto + ValorUnit + "18991230000000");
    // The steps run on one line, each starting from what the step before left. Going back to 2
    // units must bring back the first digest, so the digest depends on the present values and not
    // on the history of changes.
    struct {
        const char* Passo;
        const char* Coluna;
        double Valor;
        QString Md5;
    } const passos[] = {
        {"served quantity only", "quant_atend", 1, Inicial},
        {"ordered quantity", "qtde", 3, TresUnidades},
        {"same values again", "qtde", 3, TresUnidades},
        {"back to two", "qtde", 2, Inicial},
    };
    ASSERT_TRUE(Items.FindByPedidoItem(5, 1));
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Passo);
        Items.Edit();
        Items.FieldByName(QString::fromLatin1(p.Coluna)).SetAsFloat(p.Valor);
        Items.Post();
        EXPECT_EQ(Gravado("md5"), p.Md5);
        // Checked too, so that an unchanged digest cannot simply mean that the quantity was never
        // written.
        EXPECT_EQ(Gravado(p.Coluna).toDouble(), p.Valor);
    }

    // The same line under order 6 must give the same digest, both as stored and as recomputed from
    // the reloaded row.
    IncluirLinha(6);
    EXPECT_EQ(Gravado("md5", 6), Inicial);
    ASSERT_TRUE(Items.FindByPedidoItem(6, 1));
    EXPECT_EQ(Items.CalcularMD5(), Inicial);
}

TEST_F(TPedidosItemsTest, SetQuantAtendIsWrittenKeepingTheKey) {
    NovoProduto(QStringLiteral("0001"));
    NovaLinhaPedido(5, 1, QStringLiteral("0001"), {{QStringLiteral("quant_atend"), 0}});
    ASSERT_TRUE(Items.FindByPedidoItem(5, 1));
    Items.Edit();
    Items.SetQuantAtend(0.5);
    Items.Post();
    // Scaling to an integer avoids depending on how the decimal is written out: 0.5 × 10 000 is
    // 5000.
    EXPECT_EQ(Gravado("cast(quant_atend * 10000 as integer)"), QStringLiteral("5000"));
    // Still one row: the update changed the existing line and did not add another.
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from itemspedido")), QStringLiteral("1"));
}

// The count runs on its own query: the caller keeps walking its lines.
TEST_F(TPedidosItemsTest, FindByPedidoItemAndExisteItemLeaveTheLinesWhereTheyWere) {
    NovoProduto(QStringLiteral("0001"));
    for (int item : {1, 2, 3}) NovaLinhaPedido(5, item, QStringLiteral("0001"));
    NovaLinhaPedido(6, 1, QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        int Pedido;
        QVariant Item;
        QList<int> Itens;
    } const buscas[] = {{5, QVariant(), {1, 2, 3}}, {5, 2, {2}}, {5, 4, {}}, {7, QVariant(), {}}};
    for (const auto& b : buscas) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(b.Pedido).arg(VarToStr(b.Item)).toStdString());
        EXPECT_EQ(Items.FindByPedidoItem(b.Pedido, b.Item), !b.Itens.isEmpty());
        EXPECT_EQ(ItensAbertos(), b.Itens);
    }

    ASSERT_TRUE(Items.FindByPedidoItem(5, QVariant()));
    Items.Next();
    struct {
        int Pedido;
        int Item;
        // Order 6 belongs to the other company, yet its line counts as existing; the test goes by
        // order and item alone.
        bool Existe;
    } const casos[] = {{5, 3, true}, {5, 4, false}, {6, 1, true}, {7, 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Pedido).arg(c.Item).toStdString());
        EXPECT_EQ(Items.ExisteItem(c.Pedido, c.Item), c.Existe);
        EXPECT_EQ(Items.GetItemID(), 2);
        EXPECT_EQ(Items.RecordCount(), 3);
    }

    EXPECT_TRUE(Items.FindAll(QString(), -1));
    EXPECT_EQ(ItensAbertos(), (QList<int>{1, 2, 3}));
    EXPECT_THROW(Items.FindByKey(1), EOperacaoInvalida);
    EXPECT_THROW(Items.CheckExist(1), EOperacaoInvalida);
}

TEST_F(TPedidosItemsTest, TheProductFollowsTheCurrentLineOnceAskedFor) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000000017")}});
    NovoProduto(QStringLiteral("0002"));
    NovaLinhaPedido(5, 1, QStringLiteral("0001"));
    NovaLinhaPedido(5, 2, QStringLiteral("0002"));

    // A second object, so that asking it for its product does not create the one of Items, which
    // must still be absent in the next check.
    TPedidos_Items Fechado{nullptr, Sessao->Contexto()};
    EXPECT_FALSE(Fechado.GetProduto().GetDataSet().Active());  // asked for before any look-up
    EXPECT_FALSE(Items.FindByPedidoItem(9, QVariant()));       // no product object yet: no error
    ASSERT_TRUE(Items.FindByPedidoItem(5, QVariant()));
    // The bar code is a column of the line's query, so it is there before any product object
    // exists.
    EXPECT_EQ(Items.FieldByName(QStringLiteral("acodbarras")).AsString(), QStringLiteral("7890000000017"));
    // The first request creates the product and brings it to the current line. Later requests
    // return the same object, so a reference held by the caller goes on following the lines.
    TBaseProdutos& Produto = Items.GetProduto();
    EXPECT_EQ(Produto.GetCodProduto(), QStringLiteral("0001"));
    EXPECT_EQ(&Items.GetProduto(), &Produto);
    Items.Next();
    EXPECT_EQ(Produto.GetCodProduto(), QStringLiteral("0002"));
    // Without a current line the product is empty but the reference stays good: the next
    // successful look-up fills it again.
    EXPECT_FALSE(Items.FindByPedidoItem(9, QVariant()));
    EXPECT_TRUE(Produto.IsEmpty());
    ASSERT_TRUE(Items.FindByPedidoItem(5, 1));
    EXPECT_EQ(Produto.GetCodProduto(), QStringLiteral("0001"));
    Items.Close();
    EXPECT_FALSE(Produto.GetDataSet().Active());
}

// Both companies keep a product "0001": each line shows its own company's,
// once; a line whose product its company lacks still shows, with no bar code.
TEST_F(TPedidosItemsTest, ALineShowsTheProductOfItsOwnCompanyOnce) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000000017")}});
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("acodbarras"), QStringLiteral("7890000000024")}});
    // Product "0002" exists in company 1 alone, while the line of order 7 that uses it belongs to
    // company 2.
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000000031")}});
    NovaLinhaPedido(5, 1, QStringLiteral("0001"));
    NovaLinhaPedido(6, 1, QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovaLinhaPedido(7, 1, QStringLiteral("0002"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    struct {
        int Pedido;
        const char* CodBarras;
    } const casos[] = {{5, "7890000000017"}, {6, "7890000000024"}, {7, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Pedido);
        ASSERT_TRUE(Items.FindByPedidoItem(c.Pedido, QVariant()));
        // Matching products by code alone would show the lines of orders 5 and 6 twice, once for
        // each company's "0001", and would give order 7 the bar code of company 1.
        EXPECT_EQ(Items.RecordCount(), 1);
        EXPECT_EQ(Items.FieldByName(QStringLiteral("acodbarras")).AsString(), QLatin1String(c.CodBarras));
    }
}

}  // namespace tst_dmPedidos_Items_impl
