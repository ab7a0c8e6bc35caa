#include "BancoNegocio.h"

#include <dmItemsPedidoHist.h>

#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmItemsPedidoHist_impl {

class TItemsPedidoHistTest : public TBancoNegocio {
protected:
    void SetUp() override {
        // Order 10: two rows of line 1, one of line 2; order 11: line 1;
        // order 12 belongs to company 2.
        struct {
            int Pedido;
            int Item;
            const char* Empresa;
        } const linhas[] = {{10, 1, "1"}, {10, 1, "1"}, {10, 2, "1"}, {11, 1, "1"}, {12, 1, "2"}};
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into items_pedido_hist (pedido_id, item_id, acodempresa, historico) "
                                    "values (:p, :i, :e, 'alterado')"),
                     {{QStringLiteral("p"), l.Pedido},
                      {QStringLiteral("i"), l.Item},
                      {QStringLiteral("e"), QString::fromLatin1(l.Empresa)}});
    }
};

TEST_F(TItemsPedidoHistTest, FindByPedidoItemWithANullLineOpensTheWholeOrder) {
    struct {
        int Pedido;
        QVariant Item;
        int Linhas;
    } const casos[] = {
        {10, QVariant(), 3}, {10, 1, 2}, {10, 2, 1}, {10, 3, 0}, {11, QVariant(), 1}, {99, QVariant(), 0},
    };
    TItemsPedidoHist Hist;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Pedido).arg(c.Item.toString()).toStdString());
        ASSERT_EQ(Hist.FindByPedidoItem(c.Pedido, c.Item), c.Linhas > 0);
        EXPECT_EQ(Hist.RecordCount(), c.Linhas);
        for (Hist.First(); !Hist.Eof(); Hist.Next()) {
            EXPECT_EQ(Hist.FieldByName(QStringLiteral("pedido_id")).AsInteger(), c.Pedido);
            if (!c.Item.isNull()) {
                EXPECT_EQ(Hist.FieldByName(QStringLiteral("item_id")).AsInteger(), c.Item.toInt());
            }
        }
    }
}

// The count spans every company, and whatever the object held before, its
// main dataset is closed afterwards.
TEST_F(TItemsPedidoHistTest, ExisteItemCountsTheLineAndClosesTheMainDataset) {
    struct {
        int Pedido;
        int Item;
        bool Existe;
    } const casos[] = {{10, 1, true}, {10, 2, true}, {10, 3, false}, {11, 2, false}, {99, 1, false}, {12, 1, true}};
    TItemsPedidoHist Hist;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Pedido).arg(c.Item).toStdString());
        ASSERT_TRUE(Hist.FindByPedidoItem(10, QVariant()));
        EXPECT_EQ(Hist.ExisteItem(c.Pedido, c.Item), c.Existe);
        EXPECT_FALSE(Hist.GetDataSet().Active());
    }
    // Already closed: still answers, still closed.
    EXPECT_TRUE(Hist.ExisteItem(10, 1));
    EXPECT_FALSE(Hist.GetDataSet().Active());
}

TEST_F(TItemsPedidoHistTest, FindAllIsTheCurrentCompanysHistoryWhateverTheArguments) {
    struct {
        const char* Empresa;
        const char* Filtro;
        int Opcao;
        int Linhas;
    } const casos[] = {{"1", "", -1, 4}, {"1", "pedido_id = 12", 3, 4}, {"2", "", 0, 1}, {"3", "", -1, 0}};
    TItemsPedidoHist Hist;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa);
        EXPECT_EQ(Hist.FindAll(QString::fromLatin1(c.Filtro), c.Opcao), c.Linhas > 0);
        EXPECT_EQ(Hist.RecordCount(), c.Linhas);
    }
}

TEST_F(TItemsPedidoHistTest, SingleKeyLookUpsAreNotProvided) {
    TItemsPedidoHist Hist;
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Hist.FindByKey(1); },
                                                  QStringLiteral("TItemsPedidoHist: FindByKey is not provided")));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Hist.CheckExist(1); },
                                                  QStringLiteral("TItemsPedidoHist: CheckExist is not provided")));
}

}  // namespace tst_dmItemsPedidoHist_impl
