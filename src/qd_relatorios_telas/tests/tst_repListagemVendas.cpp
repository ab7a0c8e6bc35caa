// The sales listings of a period (by group and product, by seller, every
// line of a product) on a small set of notes: each total against a plain
// sum of the same lines written here, cancelled notes and lines, the other
// company and the next month left out; and the dialogs' refusals.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgParamRelVendas.h>
#include <fmDlgParamRelVendasNoPeriodoPorProduto.h>
#include <frPeriodo.h>
#include <repListagemPedidos.h>
#include <repListagemVendas.h>
#include <repVendasPorFormPgto.h>
#include <uAppCore.h>
#include <uRelVendas.h>

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_repListagemVendas_impl {

// The constructor builds one month whose sums are easy to do by hand: 20 + 50 + 36 + 7 = 113,00
// sold in company 1. Around those four lines sit rows that must stay out, with amounts large or
// distinct enough to show in a total if a filter lets them through. Helpers turn the same rows
// into expected strings, so changing a row here moves those totals along with it, but not the
// literal lines written in the tests.
class TListagemVendasTest : public TBancoRelatoriosVendas {
protected:
    TListagemVendasTest() {
        // The two rates differ on purpose: commission at 10% on 106,00 of FERRAMENTAS plus 5% on
        // 7,00 of TINTAS gives 10,60 + 0,35 = 10,95, a figure that a single rate for all products
        // would miss.
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend) values (1, 'FERRAMENTAS', 10)"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend) values (2, 'TINTAS', 5)"));
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Produto("1", "P1", QStringLiteral("MARTELO"), 1);
        Produto("1", "P2", QStringLiteral("SERROTE"), 1);
        Produto("1", "P3", QStringLiteral("TINTA AZUL"), 2);
        Produto("1", "P4", QStringLiteral("PINCEL"), 2);
        // The branch's product of the same code, in another group.
        Produto("2", "P1", QStringLiteral("MARTELO FILIAL"), 2);
        // There is no company in the condition, so the branch's P1 gets the cost of 6 as well. The
        // cost of P1 sold in March is then 5 × 6 = 30,00 and that of P2 is 1 × 40 = 40,00.
        Executar(QStringLiteral("update produtos set nprecocusto = 6 where acodproduto = 'P1'"));
        Executar(QStringLiteral("update produtos set nprecocusto = 40 where acodproduto = 'P2'"));
        Nota({.Id = 1, .Valor = 70, .Data = "2026-03-02 09:00:00", .Vendedor = 1, .Estacao = 1});
        Item({.Id = 1, .Nota = 1, .Produto = "P1", .Qtde = 2, .Preco = 10, .Liquido = 20});
        Item({.Id = 2, .Nota = 1, .Produto = "P2", .Qtde = 1, .Preco = 50, .Liquido = 50});
        // A cancelled line on a note that is itself regular: it checks the filter on the line's
        // status, apart from the note's. Counted by mistake, it would add 450,00 to the 113,00.
        Item({.Id = 3, .Nota = 1, .Produto = "P2", .Qtde = 9, .Preco = 50, .Liquido = 450, .Status = "C"});
        // Dated one minute before the end of the period's last day. The listings receive 31 March
        // as a date without time, so this note drops out if the end is compared as midnight. Its
        // status T must also count as regular, like E.
        Nota({.Id = 2, .Valor = 43, .Data = "2026-03-31 23:59:00", .Vendedor = 2, .Status = "T", .Estacao = 2});
        Item({.Id = 4, .Nota = 2, .Produto = "P1", .Qtde = 3, .Preco = 12, .Liquido = 36});
        Item({.Id = 5, .Nota = 2, .Produto = "P3", .Qtde = 1, .Preco = 7, .Liquido = 7});
        Nota({.Id = 3, .Valor = 1000, .Data = "2026-03-05 09:00:00", .Vendedor = 1, .Status = "C", .Estacao = 1});
        Item({.Id = 6, .Nota = 3, .Produto = "P1", .Qtde = 100, .Preco = 10, .Liquido = 1000});
        // Same product code, date and seller code as company 1's rows, so only the company filter
        // tells this sale apart.
        Nota({.Id = 4, .Valor = 50, .Data = "2026-03-05 09:00:00", .Vendedor = 1, .Empresa = "2"});
        Item({.Id = 7, .Nota = 4, .Produto = "P1", .Qtde = 5, .Preco = 10, .Liquido = 50, .Empresa = "2"});
        // The very first instant after the period, which an end bound of "up to and including 1
        // April 00:00" would wrongly take in.
        Nota({.Id = 5, .Valor = 10, .Data = "2026-04-01 00:00:00", .Vendedor = 1});
        Item({.Id = 8, .Nota = 5, .Produto = "P1", .Qtde = 1, .Preco = 10, .Liquido = 10});
        // A purchase of a product sold and one of a product not sold.
        Nota({.Id = 6, .Valor = 1079, .Data = "2026-03-03 09:00:00", .Tipo = 2});
        // Bought at 8 each, a price different from both the cost of 6 and the sale prices of 10
        // and 12, so a column filled from the wrong source shows at once.
        Item({.Id = 9, .Nota = 6, .Produto = "P1", .Qtde = 10, .Preco = 8, .Liquido = 80});
        Item({.Id = 10, .Nota = 6, .Produto = "P4", .Qtde = 1, .Preco = 999, .Liquido = 999});
        // Payments: note 1 in cash with a line of form 80, note 2 split, a
        // receipt of another model, the cancelled note and the branch's too.
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (1, '1', 'CAIXA 1')"));
        // The stations' names become the headings of the synthetic payment report, which the tests
        // compare as CAIXA 1 and CAIXA 2.
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (2, '1', 'CAIXA 2')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (911, '11', 'ESPECIE')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (913, '13', 'CARTAO')"));
        // This note has a payment but no lines, so it changes the payment totals and leaves those
        // by product as they were.
        Nota({.Id = 7, .Valor = 15, .Data = "2026-03-02 10:00:00", .Vendedor = 1, .Estacao = 1});
        // Only note 7 gets a model outside the list of the synthetic payment report. It separates
        // the two reports: the analytic one counts its 15,00, the synthetic one does not. The
        // update reaches the notes that exist now; a test that adds notes has to set their model
        // itself.
        Executar(QStringLiteral("update notas set modelo = iif(id = 7, '99', '55')"));
        // What should remain for March is 70 from note 1, 20 + 23 from note 2 and 15 from note 7,
        // 128,00 in all. The 5 of form 80, the 1000 of the cancelled note and the branch's 50 must
        // not appear. Form 09 is given no row in formas_pgto here, to exercise a payment without a
        // registered name.
        const struct {
            int Id, Nota;
            const char* Forma;
            double Valor;
        } pagamentos[] = {{1, 1, "11", 70}, {2, 1, "80", 5},   {3, 2, "11", 20},   {4, 2, "13", 23},
                          {5, 7, "09", 15}, {6, 3, "11", 1000}, {7, 4, "11", 50}};
        for (const auto& pg : pagamentos)
            Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, :n, :f, :v)"),
                     {{QStringLiteral("i"), pg.Id},
                      {QStringLiteral("n"), pg.Nota},
                      {QStringLiteral("f"), QString::fromLatin1(pg.Forma)},
                      {QStringLiteral("v"), pg.Valor}});
        // These two updates run last because they copy columns of rows already inserted. Notes and
        // lines added later by a test keep whatever the insert gave them, so such a test repeats
        // the part it depends on.
        Executar(QStringLiteral("update notas set dentsaid = dvenda"));
        Executar(QStringLiteral("update notas_items set nvalorliquido = vr_liq, nsubtotal = npreco * nqtde, aunidade = 'UN'"));
    }
    // One money figure of a plain query over the regular sale lines of March.
    QString Vendido(const QString& Valor, const QString& Mais = QString()) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select cast(coalesce(sum(%1), 0) as double precision) from notas_items i join notas n on "
                           "(n.id = i.nota_id) join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = "
                           "n.acodempresa) left join classes c on (c.acodclasse = p.aclasse) where n.acodempresa = '1' "
                           "and n.tipo_nota_id = 1 and n.astatus in ('E','T') and i.astatus = 'E' and n.dvenda "
                           "between '2026-03-01' and '2026-03-31 23:59:59.999' %2")
                .arg(Valor, Mais));
        // Formatted with the same thousands and decimals pattern as the text looked for in the
        // reports, since the comparison is between strings and not between numbers.
        return FormatCurr(QStringLiteral("##,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }
    // The payments of the regular sales of March, form 80 apart.
    QString Pago(const QString& Mais = QString()) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select cast(coalesce(sum(pg.valor), 0) as double precision) from notas_pgtos pg join notas n "
                           "on (n.id = pg.nota_id) where n.acodempresa = '1' and n.tipo_nota_id = 1 and n.astatus in "
                           "('E','T') and pg.pgto_id <> '80' and n.dvenda between '2026-03-01' and '2026-03-31 "
                           "23:59:59.999' %1")
                .arg(Mais));
        return FormatCurr(QStringLiteral("##,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }
};

// Each listing's grand total, and its filters, against the plain sums.
TEST_F(TListagemVendasTest, TotalsMatchThePlainSums) {
    using namespace uRelVendas;
    // Both bounds are plain dates at midnight. The listings themselves have to stretch the end to
    // cover the whole of 31 March, as the plain sums do with 23:59:59.999.
    const TDateTime ini = EncodeDate(2026, 3, 1), fin = EncodeDate(2026, 3, 31);
    // 10 × 8 of P1. The 999,00 of P4 is left out because P4 was not sold. The figure also holds
    // for seller 2 alone, who sold P1 too: the seller filter narrows the sales, not the purchases.
    const QString compraP1 = QStringLiteral("80,00");  // purchases only of products sold
    // Esperado is worked out while the table is built, before any report opens; Abrir runs later,
    // inside the loop. Each expected text starts at the total's label and joins the columns with a
    // bar, as the bands are read back, so the order of the columns is checked along with the
    // amounts.
    const struct {
        const char* Nome;
        std::function<void()> Abrir;
        QString Esperado;
    } casos[] = {
        {"classe_produto", [&] { TqrVendasClasseProd::Executar(ini, fin, {}); },
         QStringLiteral("Total Geral:|") + Vendido(QStringLiteral("p.nprecocusto * i.nqtde")) + u'|' + compraP1 + u'|' +
             Vendido(QStringLiteral("i.npreco * i.nqtde"))},
        {"classe_produto_vendedor", [&] { TqrVendasClasseProd::Executar(ini, fin, {.Vendedor = 2}); },
         QStringLiteral("Total Geral:|") + Vendido(QStringLiteral("p.nprecocusto * i.nqtde"), QStringLiteral("and n.acodvendedor = 2")) +
             u'|' + compraP1 + u'|' + Vendido(QStringLiteral("i.npreco * i.nqtde"), QStringLiteral("and n.acodvendedor = 2"))},
        {"vendedor_classe", [&] { TqrVendasClasse::Executar(ini, fin, {}); },
         QStringLiteral("TOTAL GERAL:|") + Vendido(QStringLiteral("i.vr_liq")) + u'|' +
             Vendido(QStringLiteral("i.vr_liq * c.ncomissao_vend / 100"))},
        {"vendedor_classe_grupo", [&] { TqrVendasClasse::Executar(ini, fin, {.Classe = 2}); },
         QStringLiteral("TOTAL GERAL:|") + Vendido(QStringLiteral("i.vr_liq"), QStringLiteral("and p.aclasse = 2")) + u'|' +
             Vendido(QStringLiteral("i.vr_liq * c.ncomissao_vend / 100"), QStringLiteral("and p.aclasse = 2"))},
        {"produto_analitico", [&] { TqrVendasPorProdutoAnalitico::Executar({}, {}, ini, fin); },
         QStringLiteral("TOTAL GERAL:|") + Vendido(QStringLiteral("i.vr_liq"))},
        {"produto_analitico_estacao", [&] { TqrVendasPorProdutoAnalitico::Executar(2, QStringLiteral("P1"), ini, fin); },
         QStringLiteral("TOTAL GERAL:|") + Vendido(QStringLiteral("i.vr_liq"), QStringLiteral("and n.sestacao = 2 and i.acodproduto = 'P1'"))},
        {"forma_pgto_analitico", [&] { TqrVendasPorFormPgtoAnalitico::Executar(ini, fin, {}, 3); },
         QStringLiteral("TOTAL GERAL:|") + Pago()},
        {"forma_pgto_analitico_estacao", [&] { TqrVendasPorFormPgtoAnalitico::Executar(ini, fin, 2, 0); },
         QStringLiteral("TOTAL GERAL:|") + Pago(QStringLiteral("and n.sestacao = 2"))},
    };
    for (const auto& c : casos) {
        // Puts the case's name in the failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("listagem_") + QLatin1String(c.Nome), c.Abrir);
        const QStringList sumario = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
        // Stops the test here when the summary is missing or repeated, before sumario[0] is read.
        ASSERT_EQ(sumario.size(), 1);
        EXPECT_TRUE(sumario[0].contains(c.Esperado)) << sumario[0].toStdString() << "\n" << c.Esperado.toStdString();
        // Guards the test against itself: if a plain sum came to zero, a report that found nothing
        // would match it. A new case therefore needs rows that give every expected column an
        // amount.
        EXPECT_FALSE(c.Esperado.contains(QStringLiteral("|0,00"))) << c.Esperado.toStdString();
    }
}

// By group: one line per product sold, purchases beside it, the margin over cost.
TEST_F(TListagemVendasTest, ByGroupListsTheProductsSoldWithTheirPurchases) {
    const TPrevisto p = Previsto(QStringLiteral("listagem_classe_linhas"), [] {
        TqrVendasClasseProd::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {});
    });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    // P1, P2 and P3. A fourth line would mean that P4, only bought, or the branch's P1 had got in.
    ASSERT_EQ(linhas.size(), 3) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("P1|"))) << linhas[0].toStdString();
    // In order: cost 5 × 6 = 30,00; 10 bought at 8,00 for 80,00; 5 sold, at 11,00, for 20 + 36 =
    // 56,00; margin (56 − 30) / 30 = 86,67%. The 11,00 is the mean of the two line prices, 10 and
    // 12, whereas 56 / 5 would give 11,20.
    EXPECT_TRUE(linhas[0].contains(QStringLiteral("|30,00|10|8,00|80,00|5|11,00|56,00|86,67%")))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("P3|"))) << linhas[2].toStdString();
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("|7,00|100,00%"))) << linhas[2].toStdString();
    // P1 belongs to group 1 in company 1 and to group 2 in the branch, so the headings and the
    // order of the lines also depend on the product being looked up by company.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgClasse")), (QStringList{"001|FERRAMENTAS", "002|TINTAS"}));
}

// By group the purchases beside a product are its lines bought on regular
// notes, issued late ones too; a line cancelled on such a note was not.
TEST_F(TListagemVendasTest, ByGroupPurchasesAreTheLinesBoughtOnRegularNotes) {
    // Belongs to note 6, which is regular. If it were counted, P1 would show 62 bought for 500,00
    // instead of 12 for 100,00.
    Item({.Id = 20, .Nota = 6, .Produto = "P1", .Qtde = 50, .Preco = 8, .Liquido = 400, .Status = "C"});
    Nota({.Id = 20, .Valor = 20, .Data = "2026-03-10 09:00:00", .Status = "T", .Tipo = 2});
    Item({.Id = 21, .Nota = 20, .Produto = "P1", .Qtde = 2, .Preco = 10, .Liquido = 20});
    Executar(QStringLiteral("update notas set dentsaid = dvenda where id = 20"));
    Executar(QStringLiteral("update notas_items set nvalorliquido = vr_liq where id in (20, 21)"));
    const TPrevisto p = Previsto(QStringLiteral("listagem_classe_compras"), [] {
        TqrVendasClasseProd::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {});
    });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_FALSE(linhas.isEmpty());
    // 10 × 8 and 2 × 10.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("P1|")) && linhas[0].contains(QStringLiteral("|12|8,33|100,00|")))
        << linhas.join(u'\n').toStdString();
}

// By seller: the same product at two unit prices gives two lines.
TEST_F(TListagemVendasTest, BySellerOneLinePerProductAndPrice) {
    const TPrevisto p = Previsto(QStringLiteral("listagem_vendedor_linhas"), [] {
        TqrVendasClasse::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {.Produto = QStringLiteral("P1")});
    });
    // The price of 10 comes from ANA's note and the price of 12 from BETO's, so each line falls
    // under its own seller and each footer repeats a single line. The last column is the 10%
    // commission of group 1: 2,00 on 20,00 and 3,60 on 36,00.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"P1||MARTELO|2|UN|10,00|20,00|2,00", "P1||MARTELO|3|UN|12,00|36,00|3,60"}));
    // Two footers, one for each seller with a sale of P1 in the period.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgVendedorRodape")),
              (QStringList{"TOTAL VENDEDOR:|20,00|2,00", "TOTAL VENDEDOR:|36,00|3,60"}));
}

// Synthetic: per station and day, then the period's block per form; only
// the models of notes and receipts, an unregistered form as cash.
TEST_F(TListagemVendasTest, ByPaymentFormSyntheticClosesWithThePeriodBlock) {
    const TPrevisto p = Previsto(QStringLiteral("forma_pgto_sintetico"), [] {
        TqrVendasPorFormPgtoSintetico::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {});
    });
    // The first three lines are the stations' days: 70 in cash at station 1, then 20 in cash and
    // 23 by card at station 2. The last two are the period's block, which adds the stations up by
    // form: 70 + 20 = 90,00 and 23,00.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"ESPECIE|70,00", "ESPECIE|20,00", "CARTAO|23,00", "ESPECIE|90,00", "CARTAO|23,00"}));
    // Station 1 closes at 70,00: neither the 5,00 of form 80 nor the 15,00 of the model 99 note is
    // in it.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgEstacaoRodape")),
              (QStringList{QString::fromUtf8("TOTAL DA ESTAÇÃO:|70,00"), QString::fromUtf8("TOTAL DA ESTAÇÃO:|43,00")}));
    const QStringList dias = Bandas(p.Preparado, QStringLiteral("qrgDiaRodape"));
    // One footer for each of the two days with sales and a third for the period's block, which
    // uses the same band with another label.
    ASSERT_EQ(dias.size(), 3);
    EXPECT_EQ(dias[0], QStringLiteral("TOTAL DO DIA 02/03/26:|70,00"));
    // With the models restricted, the plain sum is 70 + 43 = 113,00 rather than 128,00.
    EXPECT_EQ(dias[2], QString::fromUtf8("TOTAL DO PERÍODO |") +
                           Pago(QStringLiteral("and n.modelo in ('00','01','02','37','55','59','65')")));
    // The analytic report counts every model; the unregistered form has no name.
    const TPrevisto a = Previsto(QStringLiteral("forma_pgto_analitico_linhas"), [] {
        TqrVendasPorFormPgtoAnalitico::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), 1, 0);
    });
    // Station 1 alone: the 70,00 of note 1 and the 15,00 of note 7. The form 80 line of note 1 is
    // not listed.
    EXPECT_EQ(Bandas(a.Preparado, QStringLiteral("qrbDetail")).size(), 2);
    // The last argument, 0 here, is what selects the order by document number announced in the
    // heading.
    EXPECT_TRUE(a.Texto.contains(QString::fromUtf8("Estação: 1; Ordenado pelo número do documento"))) << a.Texto.toStdString();
}

// A station and a day that run onto the next page say they continue; the
// next station's same day starts afresh; the period block prints no day.
TEST_F(TListagemVendasTest, ByPaymentFormSyntheticMarksWhatContinues) {
    // Notes 20 and 21 share the day but not the station. The first is meant to overflow its page,
    // and the second shows whether the "continues" mark leaks into the next station's equal date.
    Nota({.Id = 20, .Valor = 100, .Data = "2026-03-10 10:00:00", .Vendedor = 1, .Estacao = 1});
    Nota({.Id = 21, .Valor = 1, .Data = "2026-03-10 11:00:00", .Vendedor = 1, .Estacao = 2});
    // Needed because the constructor set the models before these notes existed, and this report
    // takes in certain models only.
    Executar(QStringLiteral("update notas set modelo = '55' where id in (20, 21)"));
    // A hundred forms of 1,00 each, adding up to the note's 100. The report prints one line per
    // form, so it takes different forms, not many payments of one, to fill more than a page.
    for (int i = 0; i < 100; ++i) {
        // Two-character codes from A0 (i = 0) to J9 (i = 99), a letter for each ten. They are all
        // distinct and cannot collide with the numeric codes 11 and 13.
        const QString codigo = QString(QChar(u'A' + i / 10)) + QString::number(i % 10);
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (:i, :c, :d)"),
                 {{QStringLiteral("i"), 2000 + i},
                  {QStringLiteral("c"), codigo},
                  {QStringLiteral("d"), QStringLiteral("FORMA ") + codigo}});
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, 20, :c, 1)"),
                 {{QStringLiteral("i"), 2000 + i}, {QStringLiteral("c"), codigo}});
    }
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (3000, 21, '11', 1)"));
    const TPrevisto p = Previsto(QStringLiteral("forma_pgto_sintetico_paginas"), [] {
        TqrVendasPorFormPgtoSintetico::Executar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {});
    });
    // Headers repeated page after page fold into one: the marks are what counts here.
    const auto seguidos = [](QStringList L) {
        // std::unique drops only neighbours that are equal, so a heading that comes back after a
        // different one is kept. That is what lets the second plain 10/03/26 be seen below.
        L.erase(std::unique(L.begin(), L.end()), L.end());
        return L;
    };
    // TOTAL GERAL continues too: its block lists the hundred forms plus ESPECIE and CARTAO, more
    // than a page holds.
    EXPECT_EQ(seguidos(Bandas(p.Preparado, QStringLiteral("qrgEstacao"))),
              (QStringList{"CAIXA 1", "CAIXA 1 (cont.)", "CAIXA 2", "TOTAL GERAL", "TOTAL GERAL (cont.)"}));
    // The dates run by station: 02/03 and 10/03 of CAIXA 1, then 10/03 without a mark and 31/03 of
    // CAIXA 2. The empty text at the end is the period's block, whose repeated blank headings have
    // folded into one.
    EXPECT_EQ(seguidos(Bandas(p.Preparado, QStringLiteral("qrgDia"))),
              (QStringList{"02/03/26", "10/03/26", "10/03/26 (cont.)", "10/03/26", "31/03/26", ""}));
}

// These functions are checked directly, without a database or a report. The order number is padded
// to ten digits after a prefix chosen by type.
TEST(TextosRelVendas, OrderModelAndMargin) {
    using namespace uRelVendas;
    EXPECT_EQ(TextoPedido(QStringLiteral("O"), 12), QStringLiteral("DAV-ORC0000000012"));
    EXPECT_EQ(TextoPedido(QStringLiteral("P"), 7), QStringLiteral("PV0000000007"));
    // A type with no prefix of its own still shows its number, while a null number gives empty
    // text instead of a row of zeros.
    EXPECT_EQ(TextoPedido(QStringLiteral("X"), 7), QStringLiteral("0000000007"));
    EXPECT_EQ(TextoPedido(QStringLiteral("P"), QVariant()), QString());
    EXPECT_EQ(TextoModelo(QStringLiteral("55")), QStringLiteral("NFe"));
    // A model without a name of its own comes back as its code.
    EXPECT_EQ(TextoModelo(QStringLiteral("65")), QStringLiteral("65"));
    // The margin is taken over the cost, not over the sale: (56 − 30) / 30 = 86,67%. With a cost
    // of zero that division has no result, and the function answers 100,00%.
    EXPECT_EQ(TextoMargemBruta(Currency(56), Currency(30)), QStringLiteral("86,67%"));
    EXPECT_EQ(TextoMargemBruta(Currency(7), Currency()), QStringLiteral("100,00%"));
}

// Each refusal must raise the validation error with its exact text and leave what was typed in
// place for correction. The same dialog object goes through all the steps, so each step starts
// from the fields the previous one left; the report opens only once the last wrong field has been
// put right.
TEST_F(TListagemVendasTest, DialogsRefuseBadInputAndKeepIt) {
    TFormPtr<TfrmDlgParamRelVendas> f(TForm::Create<TfrmDlgParamRelVendas>());
    // The bounds are inverted, 31 March to 1 March. The period is corrected right after the check,
    // so that the next refusal can only come from the group's code.
    f->fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
    f->fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    f->fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->chkClasse->setChecked(true);
    f->edtCodClasse->SetText(QStringLiteral("77"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QStringLiteral("Classe não Cadastrada")));
    EXPECT_EQ(f->edtCodClasse->Text(), QStringLiteral("77"));
    // The group filter clears and locks the product's.
    f->chkProduto->setChecked(true);
    // The group box is already checked, and Qt signals a change only when the state really
    // changes. Unchecking and checking it again makes the dialog apply the lock while the product
    // box is checked.
    f->chkClasse->setChecked(false);
    f->chkClasse->setChecked(true);
    EXPECT_FALSE(f->chkProduto->isChecked());
    EXPECT_FALSE(f->edtCodProd->isEnabled());
    // Group 1 exists, so from here on the only thing left to refuse is seller 9.
    f->edtCodClasse->SetText(QStringLiteral("1"));
    f->chkVendedor->setChecked(true);
    f->edtCodVend->SetText(QStringLiteral("9"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QStringLiteral("Vendedor não Cadastrado")));
    f->edtCodVend->SetText(QStringLiteral("1"));
    f->radPorVendedor->setChecked(true);
    FotografarWidget(*f, QStringLiteral("dlg_rel_vendas"));
    // With group 1 and seller 1 the dialog must pass both filters on: BETO's 36,00 of P1 and the
    // whole of TINTAS stay out, leaving the two regular lines of note 1 with their 10% commission.
    const QList<TPrevisto> p = Previstos(QStringLiteral("rel_vendas_dialogo"), [&] { f->btnOkClick(); });
    // Exactly one report must have opened; the check also protects the access to p[0].
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"P1||MARTELO|2|UN|10,00|20,00|2,00", "P2||SERROTE|1|UN|50,00|50,00|5,00"}));

    TFormPtr<TfrmDlgParamRelVendasNoPeriodoPorProduto> d(TForm::Create<TfrmDlgParamRelVendasNoPeriodoPorProduto>());
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    d->edtCodigoProduto->SetText(QStringLiteral("XYZ"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { d->btnOkClick(); },
                                                           QString::fromUtf8("Produto não cadastrado")));
    EXPECT_EQ(d->edtCodigoProduto->Text(), QStringLiteral("XYZ"));
    // P3 was sold once, for 7,00, so the total shows that the product typed in the dialog reached
    // the listing.
    d->edtCodigoProduto->SetText(QStringLiteral("P3"));
    FotografarWidget(*d, QStringLiteral("dlg_vendas_por_produto"));
    const QList<TPrevisto> q = Previstos(QStringLiteral("vendas_por_produto_dialogo"), [&] { d->btnOkClick(); });
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(Bandas(q[0].Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("TOTAL GERAL:|7,00")), true)
        << Bandas(q[0].Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
    // No station was filled in, and the heading has to say that all of them were taken.
    EXPECT_TRUE(q[0].Texto.contains(QStringLiteral("Produto: P3; Estacao: Todas"))) << q[0].Texto.toStdString();
}

// Built on the same base as the sales tests but with its own rows: five orders, of which only
// order 1 has regular notes in company 1. The tests look for double counting, since joining orders
// to notes gives order 1 one row for each note.
class TListagemPedidosTest : public TBancoRelatoriosVendas {
protected:
    TListagemPedidosTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Cliente(10, QStringLiteral("MARIA"));
        // Order 1 invoiced by two notes (a third cancelled), 2 without a note,
        // 3 a service order, 4 the branch's, 5 of the next month.
        const struct {
            int Id;
            const char* Tipo;
            const char* Data;
            double Valor;
            const char* Empresa;
            const char* Faturado;
        } pedidos[] = {{1, "V", "2026-03-02 09:00:00", 100, "1", "T"}, {2, "P", "2026-03-03 09:00:00", 50, "1", "F"},
                       {3, "S", "2026-03-03 09:00:00", 30, "1", "F"},  {4, "V", "2026-03-03 09:00:00", 70, "2", "T"},
                       {5, "V", "2026-04-01 09:00:00", 90, "1", "F"}};
        for (const auto& pd : pedidos)
            Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, nomecliente, "
                                    "dataemissao, valorpedido, nvalorbruto, nvaloripi, lfaturado, vendedor_id, modify) "
                                    "values (:id, :id, :t, 'B', :e, 10, 'MARIA', :d, :v, :v, 0, :f, 1, 0)"),
                     {{QStringLiteral("id"), pd.Id},
                      {QStringLiteral("t"), QString::fromLatin1(pd.Tipo)},
                      {QStringLiteral("e"), QString::fromLatin1(pd.Empresa)},
                      {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(pd.Data),
                                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("v"), pd.Valor},
                      {QStringLiteral("f"), QString::fromLatin1(pd.Faturado)}});
        // 60 + 40 make up the 100,00 of order 1, which must be listed at its own value and not at
        // 100,00 for each note.
        Nota({.Id = 101, .Valor = 60, .Data = "2026-03-02 10:00:00"});
        Nota({.Id = 102, .Valor = 40, .Data = "2026-03-04 10:00:00"});
        Nota({.Id = 103, .Valor = 100, .Data = "2026-03-02 09:30:00", .Status = "C"});
        Nota({.Id = 104, .Valor = 70, .Data = "2026-03-04 10:00:00", .Empresa = "2"});
        // Notes 101, 102 and 103 go to order 1 and note 104 to the branch's order 4. The cancelled
        // 103 is tied to the order on purpose: taken in, it would show up among the order's note
        // numbers.
        Executar(QStringLiteral("update notas set pedido_id = iif(id = 104, 4, 1), dentsaid = dvenda"));
    }
    // Sums the orders alone, without joining the notes, so an order with two notes cannot be
    // doubled here. Onde follows an "and" already in the text and therefore must not be empty.
    QString Pedidos(const QString& Onde) {
        return FormatCurr(QStringLiteral("##,###,##0.00"),
                          Currency(Consultar(QStringLiteral("select cast(sum(valorpedido) as double precision) from "
                                                            "pedidos p where p.acodempresa = '1' and ") +
                                             Onde)
                                       .value(0)
                                       .value(0)
                                       .toDouble()));
    }
};

// An order invoiced by two notes is listed once, with both note numbers,
// and summed once, in both listings; DAV-OS only when chosen.
TEST_F(TListagemPedidosTest, AnOrderOfTwoNotesListedAndSummedOnce) {
    const IPeriodoPtr marco = Periodo(2026, 3, 1, 3, 31);
    // The reports read their filters by position: the third is the order's type, and the sixth is
    // 1 for the listings by order and 0 for the synthetic ones. The empty entries filter nothing.
    // An empty type brings types V and P, without the service orders.
    const auto filtros = [](const QVariant& Tipo, int Sintetico = 1) {
        return QVariant(QVariantList{{}, {}, Tipo, {}, {}, Sintetico, {}, {}});
    };
    // The expected totals are 150,00 for the orders issued (100 + 50), 100,00 for those invoiced
    // and 30,00 for the service order. The first condition needs no start date because no order
    // here is earlier than March.
    const struct {
        const char* Nome;
        std::function<void()> Abrir;
        QStringList Numeros;  // the first column of each line
        QString Total;
    } casos[] = {
        {"emitidos", [&] { TqrListagemPedidosEmitidosPeriodo::Executar(marco, filtros({})); },
         {"0000000001", "0000000002"}, Pedidos(QStringLiteral("p.tipo in ('V','P') and p.dataemissao < '2026-04-01'"))},
        {"faturados", [&] { TqrListagemPedidosFaturadosPeriodo::Executar(marco, filtros({})); }, {"0000000001"},
         Pedidos(QStringLiteral("p.id = 1"))},
        {"emitidos_os", [&] { TqrListagemPedidosEmitidosPeriodo::Executar(marco, filtros(QStringLiteral("S"))); },
         {"0000000003"}, Pedidos(QStringLiteral("p.tipo = 'S'"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("pedidos_") + QLatin1String(c.Nome), c.Abrir);
        const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
        QStringList numeros;
        for (const QString& l : linhas) numeros << l.section(u'|', 0, 0);
        EXPECT_EQ(numeros, c.Numeros) << linhas.join(u'\n').toStdString();
        // Only the cases that begin with order 1 have notes to check. Both sequences of the two
        // numbers are accepted; a repeated number or the cancelled 103 is not.
        if (c.Numeros.first() == QLatin1String("0000000001")) {
            const QString notas = linhas.value(0).section(u'|', 2, 2);
            EXPECT_TRUE(notas == QLatin1String("101/102") || notas == QLatin1String("102/101")) << notas.toStdString();
        }
        const QStringList sumario = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
        ASSERT_EQ(sumario.size(), 1);
        // The closing bar fixes where the amount ends, so a longer figure starting with the same
        // digits does not pass.
        EXPECT_TRUE(sumario[0].contains(QStringLiteral("Total Geral:|") + c.Total + u'|'))
            << sumario[0].toStdString() << " " << c.Total.toStdString();
    }
    const TPrevisto s = Previsto(QStringLiteral("pedidos_sintetico"), [&] {
        TqrListagemPedidosEmitidosPeriodoSintetico::Executar(marco, filtros({}, 0));
    });
    // Orders 1 and 2 differ in both day and type, so each one makes its own synthetic line.
    EXPECT_EQ(Bandas(s.Preparado, QStringLiteral("qrbDetail")).size(), 2);
}

// The synthetic invoiced listing counts an order of two notes once, on the
// sale day of its first note of the period, whatever day the goods left.
TEST_F(TListagemPedidosTest, InvoicedSyntheticCountsAnOrderOfTwoNotesOnceOnItsSaleDay) {
    // Moves the goods' departure of the first note to before the period and leaves its sale date
    // on 2 March. A listing that went by departure would lose this note and date the order by note
    // 102, on 4 March.
    Executar(QStringLiteral("update notas set dentsaid = '2026-02-27 08:00:00' where id = 101"));
    const TPrevisto p = Previsto(QStringLiteral("pedidos_faturados_sintetico"), [&] {
        TqrListagemPedidosFaturadosPeriodoSintetico::Executar(Periodo(2026, 3, 1, 3, 31),
                                                              QVariantList{{}, {}, {}, {}, {}, 0, {}, {}});
    });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 1) << linhas.join(u'\n').toStdString();
    // One order and 100,00, on the day of note 101. Counting by note would give two orders or a
    // second line on 4 March.
    EXPECT_EQ(linhas[0].section(u'|', 0, 3), QStringLiteral("02/03/2026|DAV|1|100,00"));
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("Total Geral:|100,00|")));
}

}  // namespace tst_repListagemVendas_impl
