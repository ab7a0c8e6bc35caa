// Sales by seller over a few notes: the analytic layout lists each document
// once with its order, payment form and terms (30/60/90 from the order's
// instalments, "A VISTA" without them), with or without IPI and ICMS ST;
// the synthetic one per seller and day; both print every filter taken (the
// sellers, or all of them, and the taxes) and leave out cancelled notes and
// another company's. The dialog hands on no seller list when every seller or
// none is checked.
#include "BancoRelatoriosVendas.h"

#include <Forms.h>
#include <fmDlgParamRelVendasPorVendedor.h>
#include <repVendasPorVendedor.h>
#include <uCamposRelatorios.h>

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_repVendasPorVendedor_impl {

// Only notes 1 to 4 may reach the reports: 300 + 50 + 70 + 20 = 440. Without taxes note 1 drops to
// 300 - 20 - 10 = 270 and the total to 410. The expected texts of all three tests rest on these
// rows, so changing one amount here means working the others out again.
class TVendasPorVendedorTest : public TBancoRelatoriosVendas {
protected:
    TVendasPorVendedorTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (2, '05', 'BOLETO')"));
        // formapgto holds the payment form's codigo, not its id: order 201 points to '05' BOLETO
        // and 202 to '01' DINHEIRO. The tipo picks the printed prefix, "V" giving DAV and "P"
        // giving PV.
        for (const auto& [id, tipo, forma] : {std::tuple{201, "V", "05"}, std::tuple{202, "P", "01"}})
            Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, formapgto) "
                                    "values (:i, :i, :t, 'B', '1', '2026-03-02 00:00:00', :f)"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)},
                      {QStringLiteral("f"), QString::fromLatin1(forma)}});
        // Counted from 2 March these dates fall 30, 60 and 90 days later, which is where the
        // expected "30/60/90" comes from. Order 202 gets no instalment, so it prints "A VISTA".
        for (const auto& [id, data] : {std::pair{1, "2026-04-01"}, std::pair{2, "2026-05-01"}, std::pair{3, "2026-05-31"}})
            Executar(QStringLiteral("insert into pedidos_cheques (id, pedido_id, data, valor) values (:i, 201, :d, 100)"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}});
        Cliente(7, QStringLiteral("MARIA"));
        // Notes 1 and 2 share seller and day, giving the synthetic report two values to put on one
        // line.
        Nota({.Id = 1, .Valor = 300, .Data = "2026-03-02 10:00:00", .Vendedor = 1, .Cliente = 7});
        Nota({.Id = 2, .Valor = 50, .Data = "2026-03-02 15:00:00", .Vendedor = 1, .Cliente = 7});
        // Status "T" still counts as a sale, unlike the "C" of note 5.
        Nota({.Id = 3, .Valor = 70, .Data = "2026-03-03 10:00:00", .Vendedor = 2, .Status = "T"});
        // A note with neither seller nor client must still be listed, under a group of its own
        // that prints first.
        Nota({.Id = 4, .Valor = 20, .Data = "2026-03-03 11:00:00"});
        // Notes 5 and 6 must stay out, one for its status and the other for its company. Their 999
        // would upset any total they leaked into.
        Nota({.Id = 5, .Valor = 999, .Data = "2026-03-03 11:00:00", .Vendedor = 1, .Status = "C"});
        Nota({.Id = 6, .Valor = 999, .Data = "2026-03-03 11:00:00", .Vendedor = 1, .Empresa = "2"});
        // This update touches every note, so it has to run before the next one, or it would set
        // the taxes of note 1 back to zero.
        Executar(QStringLiteral("update notas set modelo = '55', serie = '1', valor_ipi = 0, vr_icms_subst = 0"));
        Executar(QStringLiteral("update notas set pedido_id = 201, valor_ipi = 20, vr_icms_subst = 10 where id = 1"));
        Executar(QStringLiteral("update notas set pedido_id = 202 where id = 2"));
    }
    // Runs one layout over March 2026: Tipo 0 is the synthetic, anything else the analytic. The
    // parameters go in the order sellers, type, taxes, the same order the dialog hands them on,
    // and a null Vendedores means every seller.
    TPrevisto Rodar(int Tipo, const QVariant& Vendedores = {}, bool Impostos = true) {
        return Previsto(Tipo ? QStringLiteral("vendas_vendedor_analitico") : QStringLiteral("vendas_vendedor_sintetico"), [&] {
            const QVariantList p{Vendedores, Tipo, Impostos};
            if (Tipo)
                TqrVendasPorVendedorAnalitico::Executar(Periodo(2026, 3, 1, 3, 31), p);
            else
                TqrVendasPorVendedorSintetico::Executar(Periodo(2026, 3, 1, 3, 31), p);
        });
    }
};

TEST_F(TVendasPorVendedorTest, AnalyticListsEachDocumentWithItsTerms) {
    // Only note 1 carries taxes, so its line and the grand total are the only figures that change
    // between the two cases.
    const struct {
        bool Impostos;
        const char* Primeira;
        const char* Total;
    } casos[] = {{true, "300,00", "Total Geral:|440,00"}, {false, "270,00", "Total Geral:|410,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Impostos);
        const TPrevisto p = Rodar(1, {}, c.Impostos);
        const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
        // An assertion rather than an expectation, because the lines below index the list and a
        // shorter one would be read past its end.
        ASSERT_EQ(linhas.size(), 4);
        // No seller first, then Ana's two documents (pre-sale before DAV) and Beto's.
        EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("03/03/2026|")));
        // Note 4 has no order at all, and its terms still read "A VISTA".
        EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("|A VISTA|20,00"))) << linhas[0].toStdString();
        // Order numbers are padded to ten digits and client codes to six. Note 2 comes before note
        // 1 although it was issued five hours later, so the hour does not decide the order of the
        // lines.
        EXPECT_EQ(linhas[1], QStringLiteral("02/03/2026|PV0000000202|000007 MARIA|NFe 2|1|DINHEIRO|A VISTA|50,00"));
        EXPECT_EQ(linhas[2], QStringLiteral("02/03/2026|DAV0000000201|000007 MARIA|NFe 1|1|BOLETO|30/60/90|") + QLatin1String(c.Primeira));
        EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).endsWith(QLatin1String(c.Total)))
            << Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
    }
}

TEST_F(TVendasPorVendedorTest, SyntheticSumsEachSellerPerDay) {
    const TPrevisto p = Rodar(0);
    // After the date come the highest note, the lowest, the average, the count and the total. For
    // seller 1: 300 and 50, (300 + 50) / 2 = 175, 2 notes, 350.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"03/03/2026|20,00|20,00|20,00|1|20,00", "02/03/2026|300,00|50,00|175,00|2|350,00",
                           "03/03/2026|70,00|70,00|70,00|1|70,00"}));
    // Footer 0 belongs to the group without a seller, so ANA's is at index 1. With value() a
    // missing footer gives an empty text and a failed check instead of a bad index.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgVendedorRodape")).value(1),
              QStringLiteral("Total do Vendedor:|350,00"));
}

TEST_F(TVendasPorVendedorTest, FilterLineNamesTheChosenSellers) {
    // Linhas counts analytic lines. Seller 002 has just note 3; 001 and 002 together have notes 1,
    // 2 and 3, since naming sellers leaves out note 4, which has none.
    const struct {
        QVariant Vendedores;
        bool Impostos;
        const char* Filtros;
        int Linhas;
    } casos[] = {{QVariant(), true, "Filtros: Vendedor(es): Todos; IPI e ICMS ST incluídos", 4},
                 {QVariantList{QStringLiteral("002")}, false, "Filtros: Vendedor(es): 002-BETO; IPI e ICMS ST não incluídos", 1},
                 {QVariantList{QStringLiteral("001"), QStringLiteral("002")}, true,
                  "Filtros: Vendedor(es): 001-ANA,002-BETO; IPI e ICMS ST incluídos", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filtros);
        for (int tipo : {0, 1}) {
            const TPrevisto p = Rodar(tipo, c.Vendedores, c.Impostos);
            EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Filtros))) << p.Texto.toStdString();
            // The synthetic layout groups notes by day, so its number of lines is not compared.
            if (tipo) { EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")).size(), c.Linhas); }
        }
    }
    std::unique_ptr<TfrmDlgParamRelVendasPorVendedor> d(TForm::Create<TfrmDlgParamRelVendasPorVendedor>());
    QVariantList recebidos;
    // The executor only keeps the parameters, so the dialog is tested without running a report.
    d->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebidos = P.toList(); });
    const struct {
        int Comando;  // applied to the list before Ok
        QVariant Vendedores;
    } marcas[] = {{0, QVariant()}, {1, QVariant()}};
    for (const auto& m : marcas) {
        MarcarPessoas(*d->ckbVendedores, m.Comando);
        d->Executar();
        EXPECT_EQ(recebidos.value(0), m.Vendedores);
    }
    // The loop above ends with "uncheck all", so checking item 1 leaves 002 as the only seller.
    // Swapping the two cases of marcas would break the expectation below.
    d->ckbVendedores->item(1)->setCheckState(Qt::Checked);
    d->cboTipoRel->setCurrentIndex(1);
    d->Executar();
    EXPECT_EQ(recebidos, (QVariantList{QVariantList{QStringLiteral("002")}, 1, false}));
}

}  // namespace tst_repVendasPorVendedor_impl
