/*
 * Checks the late-payment arithmetic on its own, then the customer situation dialog and its text
 * report against rows inserted into the fixture database. A dialog test grants rights, inserts its
 * rows, hands FModal a callback and only then calls Executar; the callback reads the open form,
 * copies what it needs into the test's locals and returns the modal result. The report tests skip
 * the form and the printer: a small subclass generates the lines and hands them back as text.
 * Expected texts use Brazilian formats, such as 1.300,40 and 03/11/2026.
 */
#include "BancoBalcao.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <ztDBEdits.h>
#include <fmDlgConsultaSituacaoCliente.h>
#include <repSituacaoCliente.h>

#include <Chart.h>
#include <DataSetModel.h>
#include <ztDBCtrls.h>

#include <QDateTime>
#include <QTabWidget>

#include <algorithm>

namespace tst_fmDlgConsultaSituacaoCliente_impl {

// Shared starting point of the dialog and report tests: customer 1 with account 101, user 5, and 2
// % for both interest and fine. Orders, products and notes are left to each test, so that a
// section without rows stays without them.
class TfrmDlgConsultaSituacaoClienteTest : public TBancoBalcao {
protected:
    TfrmDlgConsultaSituacaoClienteTest() {
        // These rates must be in the table before TabEnter reads them; the amounts of 2,00
        // expected for an overdue title of 100,00 rest on them.
        Executar(QStringLiteral("update tabparam set njurosmora = 2, npercmulta = 2"));
        TabEnter(false);  // reloads Config with the rates
        NovoCliente({1, "ANA MARIA"});
        NovaConta(101, 1, false);
        // Direito grants its rights to this user and logs it on, so the code 5 has to match there.
        NovoUsuario(5, QStringLiteral("BALCAO"));
    }
    // User 5 logged on with access to exactly these programs.
    void Direito(std::initializer_list<const char*> Programas) {
        // Matching on user and program makes a repeated grant harmless. Rights granted by an
        // earlier call stay, so a test that needs fewer within the same run deletes the rows
        // first. An empty list adds no right and just logs the user on.
        for (const char* p : Programas)
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                    "values (5, :p, 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Logar(5);
    }
    // An order of the customer Cliente; the seller and the payment form are
    // the fixture's only ones.
    void NovoPedido(int Id, const char* Tipo, const char* Status, const char* Emissao, const char* Faturado = "F",
                    int Cliente = 1) {
        // Id serves as both key and order number, which the screens show padded to 11 digits, as
        // 00000000011. The value is always 100 and the company always '1'; a test that wants
        // another company updates the row afterwards. Seller 3 and form '01' get their names from
        // NovoVendedorEFormaPgto, which a test calls when it checks those names.
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, nomecliente, "
                                "dataemissao, valorpedido, lfaturado, formapgto, vendedor_id, modify) values (:i, :i, "
                                ":t, :s, '1', :c, 'ANA MARIA', cast(:e as timestamp), 100, :f, '01', 3, 0)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("e"), QString::fromLatin1(Emissao)},
                  {QStringLiteral("f"), QString::fromLatin1(Faturado)}});
    }
    // Percentual is stored in the column desconto whether it lowers or raises the price;
    // AcrescimoDesconto decides which, "D" for a discount and "A" for a surcharge. So 2 x 50 with
    // 10 and "D" comes to 90,00, and 1 x 10 with 5 and "A" to 10,50.
    void NovoItem(int Pedido, int Item, const char* Qtde, const char* Preco, const char* Percentual,
                  const char* AcrescimoDesconto) {
        // The product is always 77, and the description is built from the item number: item 1
        // reads "ITEM 1".
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, desconto, "
                                "status, acodempresa, descr_servico, acrescimo_desconto) values (:p, :i, '77', :q, :v, "
                                ":d, 'E', '1', 'ITEM ' || :i, :a)"),
                 {{QStringLiteral("p"), Pedido},
                  {QStringLiteral("i"), Item},
                  {QStringLiteral("q"), QString::fromLatin1(Qtde)},
                  {QStringLiteral("v"), QString::fromLatin1(Preco)},
                  {QStringLiteral("d"), QString::fromLatin1(Percentual)},
                  {QStringLiteral("a"), QString::fromLatin1(AcrescimoDesconto)}});
    }
    // The keys 3 and '01' are the ones NovoPedido writes into each order.
    void NovoVendedorEFormaPgto() {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido) values (3, 'JOAO', 'JOAO')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
    }
};

// Each row of the dataset as "F1|F2|…" of the fields' display texts (a CASE
// of Firebird answers blank-padded CHAR).
QStringList Linhas(TDataSet& D, std::initializer_list<const char*> Campos) {
    // Reading moves the dataset's cursor, and any detail query that follows it moves too. An empty
    // dataset gives an empty list.
    QStringList linhas;
    for (D.First(); !D.Eof(); D.Next()) {
        QStringList l;
        for (const char* c : Campos) l << D.FieldByName(QString::fromLatin1(c)).DisplayText().trimmed();
        linhas << l.join(u'|');
    }
    // Back to the first row, so that a caller can go on to read the details of the first record or
    // step on with Next().
    D.First();
    return linhas;
}

TEST(CalcularEncargosAtraso, InterestByThirtyDayMonthAndTheFineOnlyWhenLate) {
    // A fixed date keeps this test free of both the clock and the database. Interest runs on the
    // full nominal value, even when part is paid: 100 x 2 % x 15/30 = 1. With the fine of 2, less
    // the discount of 1 and the 50 paid, 52 remains. On the due date and before it the open amount
    // is 0, though nothing was paid, and the days late turn negative before it.
    const TDateTime hoje = EncodeDate(2026, 12, 13);
    const struct {
        const char* Nome;
        TDateTime Vencimento;
        const char *Desconto, *Pago;
        int Dias;
        const char *Juros, *Multa, *EmAberto;
    } casos[] = {
        {"30 days late", hoje - 30, "0", "0", 30, "2", "2", "104"},
        {"15 days, part paid and a discount", hoje - 15, "1", "50", 15, "1", "2", "52"},
        {"due today", hoje, "0", "0", 0, "0", "0", "0"},
        {"not yet due", hoje + 3, "0", "0", -3, "0", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The closing pair of 2s are the interest and fine percentages. The table holds whole
        // amounts as text, so StrToCurr reads them alike whatever the decimal separator, and the
        // comparison is made in Currency.
        const TEncargosAtraso e = CalcularEncargosAtraso(c.Vencimento, hoje, Currency(100), StrToCurr(c.Desconto),
                                                         StrToCurr(c.Pago), 2, 2);
        EXPECT_EQ(e.DiasAtraso, c.Dias);
        EXPECT_EQ(e.Juros, StrToCurr(c.Juros));
        EXPECT_EQ(e.Multa, StrToCurr(c.Multa));
        EXPECT_EQ(e.EmAberto, StrToCurr(c.EmAberto));
    }
}

// A title of 100,00 thirty days late under 2 % a month and a 2 % fine.
TEST_F(TfrmDlgConsultaSituacaoClienteTest, OverdueTitleShowsInterestFineAndTotalToPay) {
    // The first right opens the financial page that this test reads; the second opens the page of
    // purchases by payment form.
    Direito({"ABA_FINAC_STCLI", "ABA_CP_FP_STCLI"});
    NovoTitulo(1, 1, 30, "100.00");
    NovoTitulo(2, 1, 0, "40.00");  // due today: to fall due, not overdue
    // Filled inside the callback and checked after Executar returns, when the form's own fields
    // can no longer be relied on.
    QStringList linha;
    QString qtdEmAtraso, total, qtdAVencer, vrAVencer, limite;
    QWidget* pagina = nullptr;
    // Must be set up before Executar, which would otherwise open the dialog with no script to
    // answer it. The cast to a reference throws std::bad_cast should a different form open,
    // instead of reading the wrong object.
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        pagina = f.pgcSituacao->currentWidget();
        TDataSet& t = *f.qryTitulosEmAtraso->GetDataSet();
        for (const char* campo : {"DOCUMENTO", "DIASATRASO", "VR_JUROS", "VR_MULTA", "VR_EMABERTO"})
            linha << t.FieldByName(QString::fromLatin1(campo)).DisplayText();
        qtdEmAtraso = f.edtQtdEmAtraso->Text();
        total = f.edtTotalEmAtraso->Text();
        qtdAVencer = f.edtQtdAVencer->Text();
        vrAVencer = f.edtVrAVencer->Text();
        // Looked up by its Qt object name, so renaming the control would make findChild return
        // null here.
        limite = f.findChild<TDBEdit*>(QStringLiteral("edtConta_limite"))->text();
        // With the financial right the dialog opens on this page; without it the next test finds
        // the products page instead.
        EXPECT_EQ(pagina, f.tabFinanceiro);
        FotografarWidget(f, QStringLiteral("situacao_cliente"));
        return int(mrOk);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
    // 100,00 + 2,00 interest for thirty days + 2,00 fine = 104,00. The title due today adds
    // nothing to this and is counted only among those to fall due.
    EXPECT_EQ(linha.join(u'|'), QStringLiteral("DOC1|30|2,00|2,00|104,00"));
    EXPECT_EQ(qtdEmAtraso, QStringLiteral("1"));
    EXPECT_EQ(total, QStringLiteral("R$ 104,00"));
    EXPECT_EQ(qtdAVencer, QStringLiteral("1"));
    EXPECT_EQ(vrAVencer, QStringLiteral("R$ 40,00"));
    EXPECT_EQ(limite, QStringLiteral("500,00"));
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, WithoutTheFinancialRightItsPageAndReportSectionsAreHidden) {
    Direito({});
    // An overdue title exists on purpose: the page has to be hidden for want of the right, not for
    // want of data.
    NovoTitulo(1, 1, 30, "100.00");
    FModal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        // isTabVisible takes an index, hence the indexOf. The tab and the action that leads to it
        // are checked separately, since hiding one does not disable the other.
        EXPECT_FALSE(f.pgcSituacao->isTabVisible(f.pgcSituacao->indexOf(f.tabFinanceiro)));
        EXPECT_FALSE(f.actFinanceiro->Enabled());
        EXPECT_FALSE(f.pgcSituacao->isTabVisible(f.pgcSituacao->indexOf(f.tabComprasPorPgto)));
        // The first page is hidden, so the dialog has to start on one that needs no right.
        EXPECT_EQ(f.pgcSituacao->currentWidget(), f.tabProdutosComprados);
        return int(mrCancel);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
}

// Open (A), awaiting payment (P) and awaiting analysis (I) orders of the
// customer, the newest first; closed ones and other customers' stay out. A
// quotation shows "---" for its status; the selected order's lines carry the
// total of the discount or the surcharge strategy.
TEST_F(TfrmDlgConsultaSituacaoClienteTest, PendingOrdersPageListsTheOpenOrdersAndTheLinesOfTheSelectedOne) {
    Direito({});
    NovoVendedorEFormaPgto();
    // The dates run against the numbers: newest first means 11, 12, 10, which neither ascending
    // nor descending order numbers would give.
    NovoPedido(10, "V", "A", "2026-11-01 09:00:00");
    NovoPedido(11, "P", "P", "2026-11-03 10:30:00", "T");
    NovoPedido(12, "O", "I", "2026-11-02 08:00:00");
    NovoPedido(13, "V", "F", "2026-11-04 08:00:00");  // closed
    NovoCliente({2, "OUTRO"});
    NovoPedido(14, "V", "A", "2026-11-05 08:00:00", "F", 2);
    // Order 11 is the newest and so the one selected at first; the item of order 10 is there to
    // show that other orders' lines stay out.
    NovoItem(11, 1, "2", "50", "10", "D");
    NovoItem(11, 2, "1", "10", "5", "A");
    NovoItem(10, 1, "3", "1", "0", "D");
    // Both companies hold product 77: each line shows once, with its order's company's product.
    for (const char* e : {"1", "2"})
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) values (:i, :e, 77, "
                                "'PRODUTO 77')"),
                 {{QStringLiteral("i"), 770 + QString::fromLatin1(e).toInt()}, {QStringLiteral("e"), QLatin1String(e)}});
    QStringList pedidos, itens, estilos;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        // Executing the action switches the page, as the user's click would.
        f.actDavPvPendentes->Execute();
        EXPECT_EQ(f.pgcSituacao->currentWidget(), f.tabDavPvPendentes);
        TDataSet& d = *f.qryPedidosPendentes->GetDataSet();
        pedidos = Linhas(d, {"DESC_TIPO", "NUMERO", "AAPELIDO", "DATAEMISSAO", "VALORPEDIDO", "DESC_STATUS", "DESC_PGTO"});
        // The style handler receives no record, only the column and the style, so the dataset has
        // to stand on the order being asked about. A fresh TCellStyle for each row keeps one
        // order's colours from carrying over to the next.
        for (d.First(); !d.Eof(); d.Next()) {
            TCellStyle e;
            f.grdPedidosPendentes->OnGetCellStyle(0, f.grdPedidosPendentes->Columns()[0], e);
            estilos << QStringLiteral("%1/%2").arg(e.Foreground.name(), e.Background.name());
        }
        // The loop left the dataset at its end; the item query follows the selected order, so the
        // cursor returns to order 11 before the items are read.
        d.First();
        itens = Linhas(*f.qryItensPedido->GetDataSet(), {"DESCR_SERVICO", "QTDE", "VALORUNIT", "DESCONTO", "TOTAL"});
        FotografarWidget(f, QStringLiteral("situacao_cliente_pendentes"));
        return int(mrOk);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
    EXPECT_EQ(pedidos, QStringList({"Pré-Venda|00000000011|JOAO|03/11/2026 10:30:00|100,00|Aguardando pagamento|DINHEIRO",
                                    "Orçamento Pedido|00000000012|JOAO|02/11/2026 08:00:00|100,00|---|DINHEIRO",
                                    "DAV|00000000010|JOAO|01/11/2026 09:00:00|100,00|Em aberto|DINHEIRO"}));
    // P green, I blue, invoiced on Delphi's money green.
    EXPECT_EQ(estilos, QStringList({"#008000/#c0dcc0", "#0000ff/#000000", "#000000/#000000"}));
    // 2 x 50 less 10 % is 90,00; 1 x 10 plus 5 % is 10,50.
    EXPECT_EQ(itens, QStringList({"ITEM 1|2|50,00|10|90,00", "ITEM 2|1|10,00|5|10,50"}));
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, PurchasesByPaymentFormChartShowsOneBarPerForm) {
    Direito({"ABA_CP_FP_STCLI"});
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (3, '03', 'CARTAO')"));
    // The notes inserted below refer to this type through tipo_nota_id 1.
    Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
    // Two notes share form 01, so a correct chart has two bars, not three: 1200.50 + 100 = 1300.50
    // for DINHEIRO and 80 for CARTAO.
    const struct {
        int Nota;
        const char* Forma;
        const char* Valor;
    } pagamentos[] = {{1, "01", "1200.50"}, {2, "03", "80"}, {3, "01", "100"}};
    for (const auto& p : pagamentos) {
        Executar(QStringLiteral("insert into notas (id, acodcliente, tipo_nota_id, astatus, valor_contabil) "
                                "values (:n, 1, 1, 'E', :v)"),
                 {{QStringLiteral("n"), p.Nota}, {QStringLiteral("v"), QString::fromLatin1(p.Valor)}});
        // One payment per note, for its full value, with the note's number reused as the payment's
        // key.
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:n, :n, :f, :v)"),
                 {{QStringLiteral("n"), p.Nota},
                  {QStringLiteral("f"), QString::fromLatin1(p.Forma)},
                  {QStringLiteral("v"), QString::fromLatin1(p.Valor)}});
    }
    // Receives a copy of the chart's description, so that title and points can be compared once
    // the dialog has closed.
    TChartDescription grafico;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        f.actComprasPorPgto->Execute();
        grafico = f.chtComprasPorPgto->Description();
        FotografarWidget(f, QStringLiteral("situacao_cliente_compras_pgto"));
        return int(mrOk);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
    EXPECT_EQ(grafico.Title, QStringLiteral("Compras por forma de pagamento"));
    // ASSERT rather than EXPECT: with no series, Series[0] below would read outside the vector.
    ASSERT_EQ(grafico.Series.size(), 1u);
    std::vector<TChartPoint> esperados = {{QStringLiteral("CARTAO"), 80, {}}, {QStringLiteral("DINHEIRO"), 1300.5, {}}};
    std::vector<TChartPoint> lidos = grafico.Series[0].Points;
    // Sorted by label because the order of the bars is not part of what is tested.
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) { return a.Label < b.Label; });
    EXPECT_EQ(lidos, esperados);
}

// The documents a product was sold in follow the product chosen above them.
// Company 2 codes another product 77 and sold it to the same customer: it is
// a product of its own, with its own documents.
TEST_F(TfrmDlgConsultaSituacaoClienteTest, ProductsBoughtShowTheDocumentsOfTheSelectedProduct) {
    Direito({});
    NovoPedido(30, "V", "B", "2026-10-01 09:00:00");
    NovoPedido(31, "V", "B", "2026-10-01 09:00:00");
    // NovoPedido always writes company '1', so the second order is moved to company 2 afterwards.
    Executar(QStringLiteral("update pedidos set acodempresa = '2' where id = 31"));
    Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
    // Products 77 and 277 share the code 77 and differ by company; the reference tells them apart
    // in the expected rows.
    const struct {
        int Id;
        const char *Empresa, *Produto, *Referencia;
    } produtos[] = {{77, "1", "77", "REF77"}, {78, "1", "78", "REF78"}, {277, "2", "77", "REF77-2"}};
    for (const auto& p : produtos)
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia) "
                                "values (:i, :e, :c, :d, :r)"),
                 {{QStringLiteral("i"), p.Id},
                  {QStringLiteral("e"), QLatin1String(p.Empresa)},
                  {QStringLiteral("c"), QLatin1String(p.Produto)},
                  {QStringLiteral("d"), QStringLiteral("PRODUTO ") + QLatin1String(p.Produto)},
                  {QStringLiteral("r"), QLatin1String(p.Referencia)}});
    // Quantities sold: 5 + 1 = 6 of company 1's product 77, 2 of product 78 and 1 of company 2's
    // product 77. That gives the expected order, largest first, and merging the two products 77
    // would show as a missing row.
    const struct {
        int Nota, Documento;
        const char *Modelo, *Produto, *Qtde, *Empresa;
    } vendas[] = {{1, 501, "55", "77", "5", "1"},
                  {2, 502, "01", "78", "2", "1"},
                  {3, 503, "37", "77", "1", "1"},
                  {4, 504, "55", "77", "1", "2"}};
    for (const auto& v : vendas) {
        // The note number doubles as the day of October 2026, so note 3 is newer than note 1 and
        // document 503 comes before 501. Company 1's notes point to order 30, company 2's to order
        // 31.
        Executar(QStringLiteral("insert into notas (id, acodempresa, acodcliente, tipo_nota_id, astatus, tipo, "
                                "pedido_id, documento, modelo, dvenda, valor_contabil) values (:n, :e, 1, 1, 'E', 'S', "
                                ":p, :d, :m, :dv, 10)"),
                 {{QStringLiteral("n"), v.Nota},
                  {QStringLiteral("e"), QLatin1String(v.Empresa)},
                  {QStringLiteral("p"), QLatin1String(v.Empresa) == QLatin1String("1") ? 30 : 31},
                  {QStringLiteral("d"), v.Documento},
                  {QStringLiteral("m"), QString::fromLatin1(v.Modelo)},
                  {QStringLiteral("dv"), QDateTime(QDate(2026, 10, v.Nota), QTime(10, 0))}});
        // The item row carries only the product code; the company that separates the two products
        // 77 comes from the note and its order.
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, npreco, descr_servico) "
                                "values (:n, :n, :p, :q, 10, :d)"),
                 {{QStringLiteral("n"), v.Nota},
                  {QStringLiteral("p"), QString::fromLatin1(v.Produto)},
                  {QStringLiteral("d"), QStringLiteral("PRODUTO ") + QString::fromLatin1(v.Produto)},
                  {QStringLiteral("q"), QString::fromLatin1(v.Qtde)}});
    }
    QStringList resumo, primeiro, segundo, terceiro;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgConsultaSituacaoCliente&>(Form);
        TDataSet& produtos = *f.qryResumoProdutosComprados->GetDataSet();
        resumo = Linhas(produtos, {"ACODPRODUTO", "AREFERENCIA"});
        // Linhas left the products on their first row, so these are the documents of company 1's
        // product 77. Each Next() below moves the document query on to the following product,
        // which is why the order of these steps matters.
        primeiro = Linhas(*f.qryDocumentosProduto->GetDataSet(), {"DOCUMENTO", "NUMERO", "DESC_MODELO"});
        produtos.Next();
        segundo = Linhas(*f.qryDocumentosProduto->GetDataSet(), {"DOCUMENTO", "NUMERO", "DESC_MODELO"});
        produtos.Next();
        terceiro = Linhas(*f.qryDocumentosProduto->GetDataSet(), {"DOCUMENTO", "NUMERO", "DESC_MODELO"});
        return int(mrOk);
    });
    TfrmDlgConsultaSituacaoCliente::Executar(1);
    // Product 77 sold the most, so it comes first; its newest document first.
    EXPECT_EQ(resumo, QStringList({"77|REF77", "78|REF78", "77|REF77-2"}));
    // Both documents of this product belong to order 30, and the model appears as text: "37" as
    // Cupom Fiscal and "55" as Nota Fiscal Eletrônica. Document 504 has the same product code but
    // company 2, so it must not appear here.
    EXPECT_EQ(primeiro, QStringList({"503|30|Cupom Fiscal", "501|30|Nota Fiscal Eletrônica"}));
    EXPECT_EQ(segundo, QStringList({"502|30|Nota Fiscal - Modelo 1"}));
    EXPECT_EQ(terceiro, QStringList({"504|31|Nota Fiscal Eletrônica"}));
}

// Opens the protected GerarLinhas to the tests and returns the lines it left in the band, with no
// preview or printing. CodCliente has to be set first; an error for an unknown customer passes
// through to the caller.
class TRelSituacao : public TqrSituacaoCliente {
public:
    QStringList Linhas() {
        GerarLinhas();
        return qrsStringsBand->Items;
    }
};

// Titles' summary, credit situation and overdue titles need "ABA_FINAC_STCLI".
TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportLeavesOutTheFinancialSectionsWithoutTheRight) {
    // Inserted once for both cases, so the right is the one thing that differs between them.
    NovoTitulo(1, 1, 30, "100.00");
    const struct {
        const char* Nome;
        bool Financeiro;
    } casos[] = {{"with the right", true}, {"without it", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The case with the right runs first. The second case must delete the granted row, as
        // calling Direito with an empty list would leave it, and then log the user on again.
        if (c.Financeiro) Direito({"ABA_FINAC_STCLI"});
        else Executar(QStringLiteral("delete from tabperm where acodusuario = 5")), Logar(5);
        // A new report for each case, so no line of the first can turn up in the second.
        TRelSituacao rel;
        rel.CodCliente = 1;
        QStringList titulos;
        // Section titles are the lines marked "<h1>"; mid(4) drops those four characters.
        for (const QString& l : rel.Linhas())
            if (l.startsWith(QStringLiteral("<h1>"))) titulos << l.mid(4).trimmed();
        // The expected titles are in printing order, so a section in the wrong place fails as
        // well. There are no orders, and the payment-form right is not granted, so neither of
        // those sections has a title in either case.
        QStringList esperados = {QStringLiteral("Dados do Cliente"), QStringLiteral("Dados da Conta")};
        if (c.Financeiro)
            esperados << QStringLiteral("Resumo dos Títulos") << QStringLiteral("Situação Financeira");
        esperados << QStringLiteral("Média de Compra (Últimos 4 meses)") << QStringLiteral("Média de Compras (Maior x Menor)");
        if (c.Financeiro) esperados << QStringLiteral("Titulos em atraso");
        EXPECT_EQ(titulos, esperados);
    }
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportListsThePendingOrdersWithShortTypeAndStatus) {
    Direito({});
    NovoVendedorEFormaPgto();
    NovoPedido(10, "V", "A", "2026-11-01 09:00:00");
    // The report shortens the texts: type X with status P is expected as "ORC" and "Ag.
    // pagamento", type V with status A as "DAV" and "Em aberto".
    NovoPedido(11, "X", "P", "2026-11-03 10:30:00");
    NovoPedido(13, "V", "F", "2026-11-04 08:00:00");  // closed
    TRelSituacao rel;
    rel.CodCliente = 1;
    const QStringList linhas = rel.Linhas();
    const int inicio = int(linhas.indexOf(QStringLiteral("<h1>Pedidos Pendentes")));
    // indexOf gives -1 when the section is missing. Requiring more than 0 also ensures a line
    // before the title, which mid(inicio - 1) takes in to check the blank separator.
    ASSERT_GT(inicio, 0);
    // Taken through to the end of the report, so nothing may follow this section. The columns have
    // fixed widths and the padding counts: 100,00 is right-aligned in 12 characters, and DINHEIRO
    // is filled up with trailing blanks. The date appears without its time.
    EXPECT_EQ(linhas.mid(inicio - 1),
              QStringList({"", "<h1>Pedidos Pendentes",
                           "<b>  Tipo Número      Nome                                Vendedor      Data              "
                           "Valor Status          Forma de Pgto   ",
                           "  ---- ----------- ----------------------------------- ------------- ---------- "
                           "------------ --------------- ---------------",
                           "  ORC  00000000011 ANA MARIA                           JOAO          03/11/2026       "
                           "100,00 Ag. pagamento   DINHEIRO        ",
                           "  DAV  00000000010 ANA MARIA                           JOAO          01/11/2026       "
                           "100,00 Em aberto       DINHEIRO        "}));
}

// The report's purchases by payment form: each form's notes summed, and
// their total below.
TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportSumsThePurchasesByPaymentForm) {
    Direito({"ABA_CP_FP_STCLI"});
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (3, '03', 'CARTAO')"));
    Executar(QStringLiteral("insert into tipos_nota (id, atipo) values (1, '01')"));
    // Cents that have to add up exactly: 1200.10 + 100.30 = 1300.40, 80.20 + 0.70 = 80.90, and
    // 1381.30 in all.
    const struct {
        int Nota;
        const char* Forma;
        const char* Valor;
    } pagamentos[] = {{1, "01", "1200.10"}, {2, "03", "80.20"}, {3, "01", "100.30"}, {4, "03", "0.70"}};
    for (const auto& p : pagamentos) {
        Executar(QStringLiteral("insert into notas (id, acodcliente, tipo_nota_id, astatus, valor_contabil) "
                                "values (:n, 1, 1, 'E', :v)"),
                 {{QStringLiteral("n"), p.Nota}, {QStringLiteral("v"), QString::fromLatin1(p.Valor)}});
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:n, :n, :f, :v)"),
                 {{QStringLiteral("n"), p.Nota},
                  {QStringLiteral("f"), QString::fromLatin1(p.Forma)},
                  {QStringLiteral("v"), QString::fromLatin1(p.Valor)}});
    }
    TRelSituacao rel;
    rel.CodCliente = 1;
    const QStringList linhas = rel.Linhas();
    const int inicio = int(linhas.indexOf(QStringLiteral("<h1>Compras por Formas de Pagamento")));
    ASSERT_GT(inicio, 0);
    // Skips the title and the two lines of column headings, then takes the two forms, the rule and
    // the total.
    QStringList secao = linhas.mid(inicio + 3, 4);
    // Collapses the column padding, so this test checks texts and sums but not the alignment.
    for (QString& l : secao) l = l.simplified();
    // Sorts the two form lines only, as their order is not tested; the rule and the total have to
    // stay third and fourth.
    std::sort(secao.begin(), secao.begin() + 2);
    EXPECT_EQ(secao, QStringList({"CARTAO 80,90", "DINHEIRO 1.300,40", "------------", "<b> Total 1.381,30"}));
}

TEST_F(TfrmDlgConsultaSituacaoClienteTest, ReportRefusesAnUnknownCustomer) {
    TRelSituacao rel;
    // The constructor creates customer 1 alone, so 999 is unknown.
    rel.CodCliente = 999;
    try {
        rel.Linhas();
        // Reached only if no exception came. The try block is used instead of EXPECT_THROW because
        // the message is checked too; an exception of another type is not caught here and fails
        // the test.
        FAIL() << "no error";
    } catch (const uAppCore::ERecNotFoundError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cliente não localizado ou não cadastrado."));
    }
}

}  // namespace tst_fmDlgConsultaSituacaoCliente_impl
