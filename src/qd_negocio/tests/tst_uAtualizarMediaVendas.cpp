#include "BancoNegocio.h"

#include <uAtualizarMediaVendas.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace tst_uAtualizarMediaVendas_impl {

// The clock is pinned on 13/12/2026: the average covers September to November.
class TAtualizarMediaVendasTest : public TBancoNegocio {
protected:
    TAtualizarMediaVendasTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (2, '02')"));
        struct {
            int Id;
            const char* Tipo;
            int TipoNota;
            const char* Status;  // nullptr: Null
            QDateTime Venda;
            double Quant;  // of P1
        } const notas[] = {
            {1, "S", 1, "E", QDateTime(QDate(2026, 9, 1), QTime(0, 0)), 3},         // the first day counts
            {2, "S", 1, nullptr, QDateTime(QDate(2026, 11, 30), QTime(23, 0)), 6},  // and the last
            {3, "S", 1, "C", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100},    // cancelled
            {4, "S", 1, "M", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100},    // cancelled late
            {5, "S", 1, "E", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), 100},      // this month
            {6, "S", 1, "E", QDateTime(QDate(2026, 8, 31), QTime(23, 59)), 100},    // before the months
            {7, "E", 2, "E", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100},    // a purchase
        };
        for (const auto& n : notas) {
            Executar(QStringLiteral("insert into notas (id, tipo, tipo_nota_id, astatus, dvenda) "
                                    "values (:i, :t, :tn, :s, :d)"),
                     {{QStringLiteral("i"), n.Id},
                      {QStringLiteral("t"), QString::fromLatin1(n.Tipo)},
                      {QStringLiteral("tn"), n.TipoNota},
                      {QStringLiteral("s"), n.Status ? QVariant(QString::fromLatin1(n.Status)) : QVariant()},
                      {QStringLiteral("d"), n.Venda}});
            Item(n.Id * 10, n.Id, "P1", n.Quant, QVariant());
        }
        Item(11, 1, "P2", 2, 6);  // two boxes of six
    }

    void Item(int Id, int Nota, const char* Produto, double Quant, const QVariant& Unidades) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, nunid_trans) "
                                "values (:i, :n, :p, :q, :u)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Quant},
                  {QStringLiteral("u"), Unidades}});
    }
    QVariant Media(const char* Produto) {
        const auto l = Consultar(QStringLiteral("select media from tbl_media_vendas_prod where acodproduto = :p"),
                                 {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
        return l.isEmpty() ? QVariant() : l[0][0];
    }
    QVariant Carimbo() {
        return Consultar(QStringLiteral("select dult_atlz_med_vda from tabparam where acodempresa = '1'"))[0][0];
    }
    void Preparar(const QVariant& Carimbo) {
        Executar(QStringLiteral("delete from tbl_media_vendas_prod"));
        Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodproduto, media) values ('P3', 9)"));
        Executar(QStringLiteral("update tabparam set dult_atlz_med_vda = :d where acodempresa = '1'"),
                 {{QStringLiteral("d"), Carimbo}});
    }
};

TEST_F(TAtualizarMediaVendasTest, RunsOnlyWhenTheStampIsNotInTheCurrentMonth) {
    struct {
        const char* Nome;
        QVariant Carimbo;
        bool Calcula;
    } const casos[] = {
        {"never computed", QVariant(), true},
        {"last month", QDate(2026, 11, 30), true},
        {"a later month (clock set back)", QDate(2027, 1, 5), true},
        {"first day of this month", QDate(2026, 12, 1), false},
        {"today", QDate(2026, 12, 13), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Preparar(c.Carimbo);
        TAtualizarMediaVendas::Executar();
        if (c.Calcula) {
            EXPECT_DOUBLE_EQ(Media("P1").toDouble(), 3.0);  // (3 + 6) / 3
            EXPECT_DOUBLE_EQ(Media("P2").toDouble(), 4.0);  // 12 units / 3
            EXPECT_DOUBLE_EQ(Media("P3").toDouble(), 0.0);  // no sales in the months
            EXPECT_EQ(Carimbo().value<TDateTime>(), EncodeDate(2026, 12, 13));
        } else {
            EXPECT_TRUE(Media("P1").isNull());
            EXPECT_DOUBLE_EQ(Media("P3").toDouble(), 9.0);
            EXPECT_EQ(Carimbo().value<TDateTime>(),
                      EncodeDate(c.Carimbo.toDate().year(), c.Carimbo.toDate().month(), c.Carimbo.toDate().day()));
        }
    }
}

// Two stations starting together: the one that finds the company's row
// locked leaves the work to the other instead of failing its start-up.
TEST_F(TAtualizarMediaVendasTest, LeavesTheWorkToTheStationHoldingTheRow) {
    Preparar(QVariant());
    auto Outra = Banco().Start();
    Banco()
        .Prepare(*Outra, QStringLiteral("update tabparam set dult_atlz_med_vda = null where acodempresa = '1'"))
        ->Execute(*Outra);
    EXPECT_NO_THROW(TAtualizarMediaVendas::Executar());
    Outra->Rollback();
    EXPECT_TRUE(Carimbo().isNull());
    EXPECT_DOUBLE_EQ(Media("P3").toDouble(), 9.0);
}

}  // namespace tst_uAtualizarMediaVendas_impl
