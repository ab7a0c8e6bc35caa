/*
 * Runs the receivables reports against a small database and compares what they print, line by line
 * or byte by byte. The fixture stores customers, sellers, notes and products, and each test adds
 * its own titles before it asks for a report. Output is then read in one of three ways: from a
 * captured printer job, from the bytes the seller report generates, or from a prepared report
 * caught by a preview hook. The last test stops at the dialogs and checks the parameters they pass
 * on.
 */
#include "RelatoriosReceber.h"

#include <Cp1252.h>
#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <frPeriodo.h>
#include <fmDlgParamRelCRCobranca.h>
#include <fmDlgParamRelCRVendedor.h>
#include <fmDlgParamRelTitulosPorCategoria.h>
#include <repCRCobranca.h>
#include <repCRLocalidade.h>
#include <uImpressoraRaw.h>
#include <uRelCRVendedor.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_relatoriosReceberVendedorLocalidade_impl {

// Today is 13/12/2026; interest 3 % a month, fine 2 %. Sellers 1 (ANA) and 2
// (BETO) sold notes 501 and 502; customers 7 (MARIA, whose second address is
// in Sobral) and 123 (JOSE, Fortaleza).
class TRelatoriosReceberTest : public TBancoRelatorios {
protected:
    TRelatoriosReceberTest() {
        // These rates give the amounts expected below. A title of 1000 due on 03/12 is ten days
        // late on 13/12: 3 % a month for 10 of 30 days is 10, the fine of 2 % is 20, and the open
        // amount is 1.030,00.
        Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
        AjustesRelatorio(false, false, false);
        // Note 501 has an order (900, number 4711, seller 1) and note 502 has none. Customer 123
        // has no second address, so it covers the fallback to the first one. The texts are decoded
        // as UTF-8 because of the brand of product 10.
        for (const char* sql : {
                 "insert into cliente (acodcliente, anome, aendereco, abairro, acidade, auf, acep, afone, "
                 "aponto_referencia, aendereco2, abairro2, acidade2, auf2) values (7, 'MARIA', 'RUA A', 'CENTRO', "
                 "'FORTALEZA', 'CE', '60000000', '(85) 9999-0000', 'PERTO DA IGREJA', 'RUA DO SOL', 'DERBY', 'SOBRAL', "
                 "'CE')",
                 "insert into cliente (acodcliente, anome, aendereco, abairro, acidade, auf, acep) values (123, 'JOSE', "
                 "'RUA B', 'ALDEOTA', 'FORTALEZA', 'CE', '60100000')",
                 "insert into vendedores (acodvendedor, anome, aapelido, acodempresa) values (1, 'ANA', 'ANA', '1')",
                 "insert into vendedores (acodvendedor, anome, aapelido, acodempresa) values (2, 'BETO', 'BETO', '1')",
                 "insert into pedidos (id, numero, dataemissao, vendedor_id) values (900, 4711, '2026-10-30 15:00', 1)",
                 "insert into notas (id, documento, acodempresa, acodvendedor, pedido_id) values (501, '000501', '1', 1, 900)",
                 "insert into notas (id, documento, acodempresa, acodvendedor) values (502, '000502', '1', 2)",
                 "insert into produtos (acodempresa, acodproduto, adescricao, areferencia, marca, aunidade) values "
                 "('1', 10, 'PARAFUSO', 'P-10', 'AÇOS', 'UN')",
                 "insert into produtos (acodempresa, acodproduto, adescricao, aunidade) values ('1', 11, 'PORCA', 'UN')",
                 "insert into produtos (acodempresa, acodproduto, adescricao, aunidade) values ('1', 12, 'ARRUELA', 'CX')",
             })
            Executar(QString::fromUtf8(sql));
        int item = 0;
        // Each of the three items differs between its gross 10 and its net 9.5, which the
        // collection report shows as a discount of 0,50.
        for (int produto : {10, 11, 12})
            Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, npreco, nvalorliquido, "
                                    "vr_liq) values (:id, 501, :p, 2, 5, 10, 9.5)"),
                     {{QStringLiteral("id"), ++item}, {QStringLiteral("p"), produto}});
    }
    // The hook set by Previa stays installed after that call and refers to its local variables, so
    // it is removed when the test ends.
    ~TRelatoriosReceberTest() override { QRSetPreviewInterface(nullptr); }

    // Stores one title linked to a note. Interest, fine and discounts are stored as zero, so any
    // surcharge seen in a report was worked out by the report itself. The due date fills both
    // due-date columns, and the order is 900 for note 501 and null for any other note.
    void Titulo(int Id, int Cliente, int Nota, const QString& Doc, const char* Status, double Nominal, double Pago,
                const QString& Vencto, const QVariant& Pgto, const char* Emissao = "2026-11-01",
                const char* Empresa = "1") {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, valor_nominal, valor_pago, juros, multa, desconto, vr_abatimento, "
                                "data_emissao, data_vencto, data_vencto_real, data_pgto, venda_id, pedido_id) values (:id, "
                                ":e, :d, 'A', 'D', :c, :s, :n, :p, 0, 0, 0, 0, :em, :v, :v, :pg, :nota, :ped)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), Doc},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("n"), Nominal},
                  {QStringLiteral("p"), Pago},
                  {QStringLiteral("em"), QString::fromLatin1(Emissao)},
                  {QStringLiteral("v"), Vencto},
                  {QStringLiteral("pg"), Pgto},
                  {QStringLiteral("nota"), Nota},
                  {QStringLiteral("ped"), Nota == 501 ? QVariant(900) : QVariant()}});
    }
    // Sets only the period. Status and seller keep their defaults, which let open and paid titles
    // of any seller through; tests copy the result and narrow one field.
    static TParamRelCRVendedor Dezembro() {
        TParamRelCRVendedor p;
        p.DataIni = EncodeDate(2026, 12, 1);
        p.DataFin = EncodeDate(2026, 12, 31);
        return p;
    }
    // Runs Imprimir with a preview hook that prepares the report instead of showing it, and
    // returns the prepared pages. If Imprimir opens no preview, the result is a
    // default-constructed report.
    template <class F>
    TQRPreparedReport Previa(F&& Imprimir) {
        TQRPreparedReport r;
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            // A fixed version text, set before Prepare, keeps the output independent of the
            // system's version. The cast throws if the report does not derive from TqrGenHeader.
            dynamic_cast<TqrGenHeader&>(Relatorio).SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
            r = Relatorio.Prepare();
        });
        Imprimir();
        return r;
    }
    // Lets a test see which message boxes a report raised: an empty Caixas() means none, and the
    // text of the last one helps to explain a failure.
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_relatoriosReceberVendedorLocalidade_impl

using namespace tst_relatoriosReceberVendedorLocalidade_impl;

// The seller report sent from its dialog to the report printer: the printer's
// set-up, each seller's block and totals, an open overdue title with interest
// and fine, a paid one with its payment date, a title without a note left out,
// another company's left out; golden bytes.
TEST_F(TRelatoriosReceberTest, TheSellerReportPrintsItsGoldenBytes) {
    // Three titles fall inside the period: an overdue one and a paid one for seller 1, and one not
    // yet due on note 502, which gives seller 2 a block.
    Titulo(1, 7, 501, QStringLiteral("A100"), "A", 1000, 0, QStringLiteral("2026-12-03"), QVariant());
    Titulo(2, 123, 501, QStringLiteral("A101"), "B", 250, 250, QStringLiteral("2026-12-10"), QStringLiteral("2026-12-09"));
    Titulo(3, 123, 502, QStringLiteral("B200"), "A", 80, 0, QStringLiteral("2026-12-20"), QVariant());
    // Inserted by hand because Titulo always links a note. The company and the due date fit the
    // report, so neither of them explains why the title is left out.
    Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, cliente_id, status, valor_nominal, "
                            "data_vencto) values (4, '1', 'SEMNOTA', 7, 'A', 5, '2026-12-05')"));
    // Differs from a printable title by its company, 2, while its note and due date would fit.
    Titulo(5, 7, 501, QStringLiteral("OUTRA"), "A", 9, 0, QStringLiteral("2026-12-05"), QVariant(), "2026-11-01", "2");
    // Must exist before the OK button is clicked, so that the job is captured.
    TCapturaImpressao impressao;
    TFormPtr<TfrmDlgParamRelCRVendedor> d(TForm::Create<TfrmDlgParamRelCRVendedor>());
    QdTeste::Ativar(d.get());
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    d->radImprimir->click();
    FotografarWidget(*d, QStringLiteral("relatorio_cr_vendedor"));
    d->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    // Stops the test here if there is no job, because the lines below read the first one.
    ASSERT_EQ(impressao.Jobs().size(), 1);
    // Printing leaves the dialog open.
    EXPECT_TRUE(d->isVisible());
    const QByteArray dados = impressao.Jobs()[0].Data;
    // The length is given because the sequence contains a zero byte, at which a plain C string
    // would end. The literals are split after \x1b because 2, C and B are hexadecimal digits and
    // would otherwise be read as part of the escape.
    EXPECT_TRUE(dados.startsWith(QByteArray("\x1b@\x1bx\x00\x1b" "2\x1b" "CB\x1bO\x1bP\x0f", 15)));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("RelCRVendedor.txt"), dados));
    const QString texto = Cp1252::Decode(dados);
    // The row shows the amount with surcharges, 1.030,00, and dashes in place of the missing
    // payment date.
    EXPECT_TRUE(texto.contains(QStringLiteral("| | A100                  |     1.030,00 |         0,00 | 03/12/26 | --------"
                                              " | 00007-MARIA")))
        << qPrintable(texto);
    EXPECT_FALSE(texto.contains(QStringLiteral("SEMNOTA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("OUTRA")));
}

// One seller with 60 titles: 45 on the first page up to line 56, the rest
// under a new page header and the seller's header again, the seller's total
// once after the last row; the filters by status and seller.
TEST_F(TRelatoriosReceberTest, ASellerOfSixtyTitlesGoesOnToPageTwoAndTotalsOnce) {
    // Odd numbers are open and even ones paid, 30 of each at 10,00. The due dates run from 15/12
    // to 21/12, after today, so no interest or fine disturbs the two totals of 300,00.
    for (int i = 1; i <= 60; ++i)
        Titulo(i, 7, 501, QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), i % 2 ? "A" : "B", 10, i % 2 ? 0 : 10,
               QStringLiteral("2026-12-%1").arg(15 + i / 10), QVariant());
    const QStringList linhas = Cp1252::Decode(TRelCRVendedor::Gerar(Dezembro())).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.filter(QStringLiteral("| VENDEDOR: 1 - ANA")).size(), 2);
    EXPECT_EQ(linhas.filter(QStringLiteral("| Totais ")).size(), 1);
    EXPECT_EQ(linhas.filter(QStringLiteral("PAG:  002 |")).size(), 1);
    // indexOf with a regular expression must match the whole line, hence the closing .*; filter
    // also accepts a partial match and needs only the ^ anchor.
    const int quebra = int(linhas.indexOf(QRegularExpression(QStringLiteral("^\x1b\x0c.*"))));
    // A missing page break gives -1, and the line before the break is read below.
    ASSERT_GT(quebra, 0);
    EXPECT_EQ(linhas.mid(0, quebra).filter(QRegularExpression(QStringLiteral("^\\| \\| T\\d{3}"))).size(), 45);
    // The seller's box is closed with a border before the page ends.
    EXPECT_TRUE(linhas[quebra - 1].startsWith(u'+'));
    // With 45 rows before the break, 15 remain for page two; a total of 60 shows that no row is
    // lost or repeated there.
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\| \\| T\\d{3}"))).size(), 60);
    EXPECT_TRUE(linhas.filter(QStringLiteral("| | Total Geral ")).first().contains(QStringLiteral("300,00 |       300,00")))
        << qPrintable(linhas.join(u'\n'));

    TParamRelCRVendedor abertos = Dezembro();
    abertos.Status = TParamRelCRVendedor::stAbertos;
    // Counts over the whole text rather than line by line, so the pattern has no ^ anchor. Only
    // the 30 odd-numbered titles are open.
    EXPECT_EQ(Cp1252::Decode(TRelCRVendedor::Gerar(abertos)).count(QRegularExpression(QStringLiteral("\\| \\| T\\d{3}"))), 30);
    // All 60 titles belong to note 501 of seller 1, so a filter on seller 2 leaves none.
    TParamRelCRVendedor beto = Dezembro();
    beto.VendedorId = 2;
    EXPECT_FALSE(Cp1252::Decode(TRelCRVendedor::Gerar(beto)).contains(QStringLiteral("T001")));
}

// Open titles by city, district and customer: the second address wins, a
// period of one issue day takes that day at any hour, subtotals and total of
// what is open today, which the page says; the filters bound (a quote in a
// district).
TEST_F(TRelatoriosReceberTest, TheLocalityReportGroupsByTheCustomersAddress) {
    Titulo(1, 7, 501, QStringLiteral("A100"), "A", 1000, 0, QStringLiteral("2026-12-03"), QVariant(), "2026-11-01");
    Titulo(2, 7, 501, QStringLiteral("A101"), "A", 200, 0, QStringLiteral("2026-12-20"), QVariant(), "2026-11-01");
    Titulo(3, 123, 502, QStringLiteral("B200"), "A", 80, 0, QStringLiteral("2026-12-20"), QVariant(), "2026-11-01");
    // Issued one day after the period, so its 70 must not appear in any subtotal.
    Titulo(4, 123, 502, QStringLiteral("B201"), "A", 70, 0, QStringLiteral("2026-12-20"), QVariant(), "2026-11-02");
    TParamRelCRLocalidade p;
    p.TipoData = TParamRelCRLocalidade::tdEmissao;
    p.DataIni = p.DataFin = EncodeDate(2026, 11, 1);
    const TQRPreparedReport relatorio = Previa([&] { TqrCRLocalidade::Imprimir(p); });
    // Customer 123 is listed under its only address and customer 7 under its second. Only A100 is
    // overdue, so the totals are 1.030,00 + 200,00 = 1.230,00 for Sobral and 1.310,00 with the
    // 80,00 of Fortaleza.
    EXPECT_EQ(Corpo(relatorio), (QStringList{
                                    "qrgCidade: FORTALEZA-CE", "qrgBairro: ALDEOTA", "qrgCliente: 000123 JOSE|RUA B",
                                    "qrbDetail: B200|01/11/2026|20/12/2026|80,00", "qrbSubTotal: SUBTOTAL:|80,00",
                                    "qrgCidade: SOBRAL-CE", "qrgBairro: DERBY", "qrgCliente: 000007 MARIA|RUA DO SOL",
                                    "qrbDetail: A100|01/11/2026|03/12/2026|1.030,00",
                                    "qrbDetail: A101|01/11/2026|20/12/2026|200,00",
                                    "qrbSubTotal: SUBTOTAL:|1.230,00", QString::fromUtf8("qrbSummary: TOTAL GERAL:|1.310,00|Vr. Aberto: valor nominal − abatimento − desconto, com juros e multa até 13/12/2026"),
                                }));
    EXPECT_TRUE(Cortados(relatorio).isEmpty()) << qPrintable(Cortados(relatorio).join(u'|'));
    p.Bairro = QStringLiteral("D'");
    // Boxes from the earlier run are dropped, so the check below speaks only for the run with the
    // quote.
    Caixas.Limpar();
    EXPECT_TRUE(Corpo(Previa([&] { TqrCRLocalidade::Imprimir(p); })).isEmpty());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << "a quote is a value, not SQL";
    // Both filters accept part of a name: DER finds DERBY and SOB finds SOBRAL. The one-day issue
    // period still applies.
    p.Bairro = QStringLiteral("DER");
    p.Cidade = QStringLiteral("SOB");
    EXPECT_EQ(Corpo(Previa([&] { TqrCRLocalidade::Imprimir(p); })).last(), QString::fromUtf8("qrbSummary: TOTAL GERAL:|1.230,00|Vr. Aberto: valor nominal − abatimento − desconto, com juros e multa até 13/12/2026"));
}

// The collection report: one customer block per customer with the first
// title's amounts (ten days of interest in "Vr. A Receber"), the three
// products of the note under it, the seller of the order as a filter.
TEST_F(TRelatoriosReceberTest, TheCollectionReportShowsEachCustomerWithTheProductsSold) {
    Titulo(1, 7, 501, QStringLiteral("A100"), "A", 1000, 0, QStringLiteral("2026-12-03"), QVariant());
    Titulo(2, 7, 501, QStringLiteral("A101"), "A", 200, 0, QStringLiteral("2026-12-20"), QVariant());
    auto periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 1)),
                                              QVariant::fromValue(EncodeDate(2026, 12, 31)));
    // The report reads this list by position: state, seller and city are the second, third and
    // fourth values, and a null sets no filter.
    const QVariantList parametros{1, QVariant(), QVariant(), QVariant(), QVariant()};
    const QStringList corpo = Corpo(Previa([&] { TqrCRCobranca::Executar(periodo, parametros); }));
    // Two titles of one customer must share a single block; the check also guards the call to
    // first() below.
    ASSERT_EQ(corpo.filter(QStringLiteral("qrgCliente:")).size(), 1) << qPrintable(corpo.join(u'\n')) << qPrintable(Caixas.Ultima().Texto);
    const QString cliente = corpo.filter(QStringLiteral("qrgCliente:")).first();
    // The amounts are those of A100 alone, with 10,00 interest and 20,00 fine, not the sum of both
    // titles. Unlike the locality report, this one prints the customer's first address.
    for (const char* t : {"MARIA", "RUA A - CENTRO - FORTALEZA, CE - 60000000", "PERTO DA IGREJA", "A100/A", "1.000,00",
                          "10,00", "20,00", "1.030,00", "4711", "30/10/2026", "NF/CF     :|501"})
        EXPECT_TRUE(cliente.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(cliente);
    // Both titles belong to note 501, so its three products are printed twice.
    EXPECT_EQ(corpo.filter(QStringLiteral("qrbDetail:")).size(), 6) << "three products of each title's note";
    EXPECT_EQ(corpo.filter(QStringLiteral("qrbDetail:")).first(),
              QString::fromUtf8("qrbDetail: 2|5,00|10|P-10|PARAFUSO|AÇOS|UN|0,50|9,50"));
    // Seller 2 goes in the third position. Both titles come from order 900 of seller 1, so no
    // product row is left.
    const QVariantList doBeto{1, QVariant(), 2, QVariant(), QVariant()};
    EXPECT_TRUE(Corpo(Previa([&] { TqrCRCobranca::Executar(periodo, doBeto); })).filter(QStringLiteral("qrbDetail:")).isEmpty());
}

// The collection dialog ticks "Vendedor" only while the code names a seller
// and hands the report its five parameters; the category dialog its one.
TEST_F(TRelatoriosReceberTest, TheDialogsHandOverTheirFilters) {
    TFormPtr<TfrmDlgParamRelCRCobranca> d(TForm::Create<TfrmDlgParamRelCRCobranca>());
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    // Setting the code is enough to look up the seller: the name appears and the box is ticked
    // without a click.
    d->edtCodVendedor->SetText(QStringLiteral("2"));
    EXPECT_TRUE(d->chkVendedor->isChecked());
    EXPECT_EQ(d->lblNomeVendedor->text(), QStringLiteral("BETO"));
    d->edtCidade->SetText(QStringLiteral("SOB"));
    d->cboEstado->setCurrentIndex(6);
    // The state and the city also count once they are filled in, with no box ticked by the test.
    EXPECT_EQ(d->ParametrosCobranca().toList(), (QVariantList{1, QStringLiteral("CE"), 2, QStringLiteral("SOB"), QVariant()}));
    // No seller has code 99, so the name is cleared and the filter switched off, although the
    // field still holds text.
    d->edtCodVendedor->SetText(QStringLiteral("99"));
    EXPECT_FALSE(d->chkVendedor->isChecked());
    EXPECT_EQ(d->lblNomeVendedor->text(), QString());
    d->edtCidade->SetText(QString());
    EXPECT_FALSE(d->chkCidade->isChecked());
    FotografarWidget(*d, QStringLiteral("relatorio_cr_cobranca"));

    // The category is stored before its dialog is created, so the dialog can find it.
    Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (3, 'VENDAS', '1')"));
    TFormPtr<TfrmDlgParamRelTitulosPorCategoria> c(TForm::Create<TfrmDlgParamRelTitulosPorCategoria>());
    // The starting text is not a list, so the first comparison can pass only if the executor was
    // called.
    QVariant recebido = QStringLiteral("<nada>");
    // Takes the place of the report, so Executar passes its parameters here and nothing is
    // printed.
    c->DefinirExecutor([&](IPeriodoPtr, const QVariant& Parametros) { recebido = Parametros; });
    c->Executar();
    // Without a category the list still has its one position, holding a null.
    EXPECT_EQ(recebido.toList(), QVariantList{QVariant()});
    // Ticking the box is enough to choose category 3, the one inserted above.
    c->chkCategoria->setChecked(true);
    c->Executar();
    EXPECT_EQ(recebido.toList(), QVariantList{3});
}
