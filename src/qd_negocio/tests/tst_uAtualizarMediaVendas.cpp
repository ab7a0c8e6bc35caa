#include "BancoNegocio.h"

#include <uAtualizarMediaVendas.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uAtualizarMediaVendas_impl {

// The clock is pinned on 13/12/2026: M_01 is August, M_04 November.
class TAtualizarMediaVendasTest : public TBancoNegocio {
protected:
    TAtualizarMediaVendasTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (2, '02')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (5, '05')"));
        struct {
            int Id;
            const char* Tipo;
            int TipoNota;
            const char* Status;
            QDateTime Venda;
            double Quant;  // of P1
            const char* Empresa;
            const char* StatusItem;
        } const notas[] = {
            {1, "S", 1, "E", QDateTime(QDate(2026, 8, 1), QTime(0, 0)), 3, "1", "E"},        // M_01, its first moment
            {2, "S", 5, "T", QDateTime(QDate(2026, 11, 30), QTime(23, 0)), 6, "1", "E"},     // M_04, kind 05
            {3, "S", 1, "E", QDateTime(QDate(2026, 9, 10), QTime(10, 0)), 4, "1", "E"},      // M_02
            {4, "S", 1, "E", QDateTime(QDate(2026, 10, 31), QTime(23, 59)), 7, "1", "E"},    // M_03, its last moment
            {5, "S", 1, "E", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), 100, "1", "E"},     // this month
            {6, "S", 1, "E", QDateTime(QDate(2026, 7, 31), QTime(23, 59)), 100, "1", "E"},   // the fifth month back
            {7, "S", 1, "C", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100, "1", "E"},   // cancelled note
            {8, "E", 1, "E", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100, "1", "E"},   // inbound
            {9, "S", 2, "E", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100, "1", "E"},   // kind 02
            {10, "S", 1, "E", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100, "2", "E"},  // company 2
            {11, "S", 1, "E", QDateTime(QDate(2026, 10, 10), QTime(10, 0)), 100, "1", "C"},  // cancelled line
        };
        for (const auto& n : notas) {
            Executar(QStringLiteral("insert into notas (id, tipo, tipo_nota_id, astatus, dvenda) "
                                    "values (:i, :t, :tn, :s, :d)"),
                     {{QStringLiteral("i"), n.Id},
                      {QStringLiteral("t"), QString::fromLatin1(n.Tipo)},
                      {QStringLiteral("tn"), n.TipoNota},
                      {QStringLiteral("s"), QString::fromLatin1(n.Status)},
                      {QStringLiteral("d"), n.Venda}});
            Item(n.Id * 10, n.Id, "P1", n.Quant, n.Empresa, n.StatusItem);
        }
        Item(11, 1, "P2", 2, "1", "E");    // boxes: counted as stored, no unit conversion
        Item(51, 5, "P4", 9, "1", "E");    // sold only this month: a row of zeros
    }

    void Item(int Id, int Nota, const char* Produto, double Quant, const char* Empresa, const char* Status) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, nunid_trans, acodempresa, "
                                "astatus) values (:i, :n, :p, :q, 6, :e, :s)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Quant},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    // "m_01 m_02 m_03 m_04 media" of the product under the company; "" without a row.
    QString Linha(const char* Produto, const char* Empresa = "1") {
        const auto l = Consultar(QStringLiteral("select m_01, m_02, m_03, m_04, media from tbl_media_vendas_prod "
                                                "where acodproduto = :p and acodempresa = :e"),
                                 {{QStringLiteral("p"), QString::fromLatin1(Produto)},
                                  {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
        if (l.isEmpty()) return {};
        QStringList v;
        for (int i = 0; i < 5; ++i) v << (l[0][i].isNull() ? QStringLiteral("null") : QString::number(l[0][i].toDouble()));
        return v.join(u' ');
    }
    // The stamp's day (the column holds a date), "" when null.
    QString Carimbo() {
        const QVariant v = Consultar(QStringLiteral("select dult_atlz_med_vda from tabparam where acodempresa = '1'"))[0][0];
        return v.isNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.value<TDateTime>());
    }
    // P3 and company 2's P1 carry figures of an earlier refresh.
    void Preparar(const QVariant& Carimbo) {
        Executar(QStringLiteral("delete from tbl_media_vendas_prod"));
        Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, m_04, "
                                "media) values ('1', 'P3', 9, 9, 9, 9, 9)"));
        Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, m_04, "
                                "media) values ('2', 'P1', 8, 8, 8, 8, 8)"));
        Executar(QStringLiteral("update tabparam set dult_atlz_med_vda = :d where acodempresa = '1'"),
                 {{QStringLiteral("d"), Carimbo}});
    }
};

TEST_F(TAtualizarMediaVendasTest, RefreshesTheFourMonthsOnlyWhenTheStampIsNotInTheCurrentMonth) {
    struct {
        const char* Nome;
        QVariant Carimbo;
        bool Calcula;
    } const casos[] = {
        {"never computed", QVariant(), true},
        {"last month", QDateTime(QDate(2026, 11, 30), QTime(23, 59)), true},
        {"the same month a year ago", QDateTime(QDate(2025, 12, 20), QTime(8, 0)), true},
        {"a later month (clock set back)", QDateTime(QDate(2027, 1, 5), QTime(8, 0)), true},
        {"first moment of this month", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), false},
        {"earlier today", QDateTime(QDate(2026, 12, 13), QTime(8, 0)), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Preparar(c.Carimbo);
        TAtualizarMediaVendas::Executar();
        EXPECT_EQ(Linha("P1", "2"), QStringLiteral("8 8 8 8 8"));  // another company's figures are its own
        if (c.Calcula) {
            EXPECT_EQ(Linha("P1"), QStringLiteral("3 4 7 6 5"));
            EXPECT_EQ(Linha("P2"), QStringLiteral("2 0 0 0 0.5"));
            EXPECT_EQ(Linha("P3"), QStringLiteral("0 0 0 0 0"));  // unsold in the months: zeros, not stale figures
            EXPECT_EQ(Linha("P4"), QStringLiteral("0 0 0 0 0"));
            EXPECT_EQ(Carimbo(), QStringLiteral("13/12/2026"));
        } else {
            EXPECT_EQ(Linha("P1"), QString());
            EXPECT_EQ(Linha("P3"), QStringLiteral("9 9 9 9 9"));
            EXPECT_EQ(Carimbo(), c.Carimbo.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
}

// A start on the last day of a month and one on the first of the next put
// the same sale in different columns.
TEST_F(TAtualizarMediaVendasTest, TheColumnsFollowTheMonthOfTheStart) {
    Preparar(QVariant());
    const auto relogio = qScopeGuard([] { QdTeste::Relogio().Definir(QdTeste::InstanteFixo()); });
    QdTeste::Relogio().Definir(EncodeDate(2026, 11, 30) + 0.75);
    TAtualizarMediaVendas::Executar();
    EXPECT_EQ(Linha("P1"), QStringLiteral("100 3 4 7 28.5"));  // July to October
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 1) + 0.3);
    TAtualizarMediaVendas::Executar();
    EXPECT_EQ(Linha("P1"), QStringLiteral("3 4 7 6 5"));  // August to November
}

// Two stations starting together: the one that finds the company's row
// locked by the other's refresh leaves the work to it and starts; the other
// commits its figures.
TEST_F(TAtualizarMediaVendasTest, OneOfTwoStationsComputesAndBothStart) {
    Preparar(QVariant());
    auto Outra = Banco().Start();
    Banco()
        .Prepare(*Outra, QStringLiteral("update tabparam set dult_atlz_med_vda = date '2026-12-13' "
                                        "where acodempresa = '1'"))
        ->Execute(*Outra);
    EXPECT_NO_THROW(TAtualizarMediaVendas::Executar());
    EXPECT_EQ(Linha("P3"), QStringLiteral("9 9 9 9 9"));  // nothing written by the station that gave way
    Outra->Commit();
    EXPECT_EQ(Carimbo(), QStringLiteral("13/12/2026"));
    // Its next start finds the stamp current and reads nothing more.
    EXPECT_NO_THROW(TAtualizarMediaVendas::Executar());
    EXPECT_EQ(Linha("P3"), QStringLiteral("9 9 9 9 9"));
}

}  // namespace tst_uAtualizarMediaVendas_impl
