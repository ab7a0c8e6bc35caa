/*
 * Checks the cheques of sales orders: look-ups by order and id, the listing by company, an
 * existence test that leaves the open rows alone, and inserts and updates through the object.
 * Cheques inserted by SQL take ids counted up from 101, which the expected lists rely on.
 */
#include "BancoDocumentos.h"

#include <dmPedidos_Cheques.h>
#include <uAppCore.h>

#include <SysUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmPedidos_Cheques_impl {

class TPedidosChequesTest : public TBancoDocumentos {
protected:
    // Returns the id given to the cheque, which also stays in FUltimo for a later look-up. The
    // flag gerado_contasreceb is left null.
    int NovoCheque(int PedidoID, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into pedidos_cheques (id, pedido_id, data, valor, acodempresa) "
                                "values (:i, :p, current_date, 100, :e)"),
                 {{QStringLiteral("i"), ++FUltimo},
                  {QStringLiteral("p"), PedidoID},
                  {QStringLiteral("e"), QLatin1String(Empresa)}});
        return FUltimo;
    }
    QList<int> Abertos() {
        QList<int> ids;
        for (Cheques.First(); !Cheques.Eof(); Cheques.Next())
            ids << Cheques.FieldByName(QStringLiteral("id")).AsInteger();
        // Sorted because the look-ups are not held to an order here. The walk leaves the data set
        // at its end.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    int FUltimo = 100;  // clear of the ids the table's generator hands out
    TPedidos_Cheques Cheques{nullptr, Sessao->Contexto()};
};

TEST_F(TPedidosChequesTest, LookUpsByOrderAndCompanyAndTheUndisturbingExistenceTest) {
    // These get the ids 101 and 102 under order 5, and 103 under order 6 of the other company.
    NovoCheque(5);
    NovoCheque(5);
    NovoCheque(6, "2");
    struct {
        int Pedido;
        QVariant Id;
        QList<int> Ids;
    } const casos[] = {
        {5, QVariant(), {101, 102}}, {5, 102, {102}}, {5, 103, {}}, {6, QVariant(), {103}}, {7, QVariant(), {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Pedido).arg(VarToStr(c.Id)).toStdString());
        EXPECT_EQ(Cheques.FindByPedido(c.Pedido, c.Id), !c.Ids.isEmpty());
        EXPECT_EQ(Abertos(), c.Ids);
    }
    // FindAll keeps to the session's company and leaves out 103, although the look-up by order 6
    // did find it.
    EXPECT_TRUE(Cheques.FindAll(QString(), -1));
    EXPECT_EQ(Abertos(), (QList<int>{101, 102}));

    ASSERT_TRUE(Cheques.FindByPedido(5, QVariant()));
    // Moves off the first row, so that a test which reopened or rewound the data set would be
    // noticed.
    Cheques.Last();
    const int Atual = Cheques.FieldByName(QStringLiteral("id")).AsInteger();
    // ExisteCheque looks beyond the open rows and the company: 103 counts as existing, while 104
    // was never inserted.
    for (const auto& [Id, Existe] : {std::pair{101, true}, std::pair{103, true}, std::pair{104, false}}) {
        SCOPED_TRACE(Id);
        EXPECT_EQ(Cheques.ExisteCheque(Id), Existe);
        EXPECT_EQ(Cheques.FieldByName(QStringLiteral("id")).AsInteger(), Atual);
        EXPECT_EQ(Cheques.RecordCount(), 2);
    }
    EXPECT_THROW(Cheques.FindByKey(1), EOperacaoInvalida);
    EXPECT_THROW(Cheques.CheckExist(1), EOperacaoInvalida);
}

// The update object writes the order, date, amount and flag; the id comes
// from the table.
TEST_F(TPedidosChequesTest, ANewChequeIsWrittenAndChangedByItsId) {
    Cheques.FindByPedido(-1, QVariant());
    Cheques.Append();
    Cheques.FieldByName(QStringLiteral("pedido_id")).SetAsInteger(8);
    Cheques.FieldByName(QStringLiteral("data")).SetAsDateTime(EncodeDate(2026, 6, 1));
    Cheques.FieldByName(QStringLiteral("valor")).SetAsFloat(250.75);
    Cheques.FieldByName(QStringLiteral("gerado_contasreceb")).SetAsString(QStringLiteral("F"));
    Cheques.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select valor || '/' || gerado_contasreceb || '/' || data from pedidos_cheques "
                                      "where pedido_id = 8")),
              QStringLiteral("250.75/F/2026-06-01"));

    NovoCheque(8);
    ASSERT_TRUE(Cheques.FindByPedido(8, FUltimo));
    Cheques.Edit();
    Cheques.FieldByName(QStringLiteral("gerado_contasreceb")).SetAsString(QStringLiteral("T"));
    Cheques.Post();
    // The first cheque keeps its F, so the update touched just the row with the id looked up.
    EXPECT_EQ(NaSessao(QStringLiteral("select list(gerado_contasreceb) from pedidos_cheques where pedido_id = 8")),
              QStringLiteral("F,T"));
}

}  // namespace tst_dmPedidos_Cheques_impl
