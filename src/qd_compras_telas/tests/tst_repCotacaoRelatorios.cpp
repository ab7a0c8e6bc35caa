/*
 * Tests the analysis of a quotation's winning offers, the list of items without a price and the
 * dialog that previews the analysis, all against rows the fixture inserts before each test.
 * Quotation 900 exists in two companies, so a report that forgot the company would pick up foreign
 * rows. Company 1 starts without a winner; the tests that need winning lines update the offers
 * before they build the report or open the dialog. Printed results are read back from the prepared
 * report by band name or as a text dump, and errors are compared by their exact text.
 */
#include "../../qd_compras/tests/BancoCotacao.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <fmDlgParamRelAnaliseCotacaoFornXItens.h>
#include <repCotacaoRelatorios.h>
#include <ztButton.h>

#include <QComboBox>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_repCotacaoRelatorios_impl {

// Quotation 900 of company 1: item 1 (0001) won by ACME with two offers' worth
// of lines, item 2 (0002) priced 0 by ACME and unpriced by BETA, item 3 (0003)
// without participants; quotation 900 of company 2 holds the same code.
class CotacaoRelatoriosTest : public TBancoCotacao {
protected:
    // Parents go in before the rows that point to them: quotation, item, offer. Both quotations
    // get code 900, so the row ids 9000 and 9100 are what tells them apart when items are
    // attached.
    CotacaoRelatoriosTest() {
        Cotacao(9000, "1");
        Cotacao(9100, "2");
        Item(9001, 9000, 1, "0001");
        Item(9002, 9000, 2, "0002");
        Item(9003, 9000, 3, "0003");
        // Product 0003 comes twice in the quotation: row 9003 has no offer, while this one gets a
        // price of 3 below. The report of unquoted items must therefore judge each item row, not
        // the product code.
        Item(9004, 9000, 4, "0003");
        Item(9101, 9100, 1, "0001");
        Oferta(9011, 9001, 1, 2, 10, false);
        Oferta(9012, 9002, 1, 0, 5, false);
        // Empty QVariants store NULL in price and quantity, a case apart from the price of 0 in
        // the row before. Item 9002 thus has two offers and no positive price.
        Oferta(9013, 9002, 2, QVariant(), QVariant(), false);
        Oferta(9014, 9004, 2, 3, 5, false);
        // The one offer flagged as winner belongs to company 2, which makes it the row that would
        // show up if the company filter failed.
        Oferta(9111, 9101, 2, 9, 9, true);
    }
    void Cotacao(int Id, const char* Empresa) {
        Executar(QStringLiteral("insert into cotacao (row_id, codigo, descricao, status, acodempresa, datahora, "
                                "data_termino) values (:id, 900, 'PARAFUSOS', 'F', :e, '2026-11-20', '2026-11-30')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
    }
    // The description is built from the product code, so it starts with "PRODUTO" and can't be
    // taken for a code when printed texts are filtered by prefix. Each item asks for 10 units,
    // whatever quantity its offers have available.
    void Item(int Id, int Cotacao, int Num, const char* Produto) {
        Executar(QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, adescricao, "
                                "aunidade, qtde) values (:id, :c, :n, :p, 'PRODUTO ' || :p, 'UN', 10)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("c"), Cotacao},
                  {QStringLiteral("n"), Num},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }
    // Price and quantity are QVariant so that a test can store NULL as well as 0. The winner flag
    // is kept as the text 'T' or 'F', the same form the updates in the tests write.
    void Oferta(int Id, int Item, int Fornecedor, const QVariant& Preco, const QVariant& Qtde, bool Ganhador) {
        Executar(QStringLiteral("insert into cotacao_forn (row_id, cotacao_item_id, cod_fornecedor, vr_unit, "
                                "qtde_disponivel, ganhador) values (:id, :i, :f, :v, :q, :g)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("i"), Item},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("v"), Preco},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("g"), Ganhador ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    static QStringList Textos(const TQRPreparedReport& R, const QString& Banda) {
        QStringList t;
        // Walks pages, bands and items in their stored order and joins repeated bands into one
        // list, so a band printed twice gives its texts twice. Items of other kinds than text are
        // skipped; an unknown band name gives an empty list.
        for (const TQRPreparedPage& p : R.Pages)
            for (const TQRBandInstance& b : p.Bands)
                if (b.Name == Banda)
                    for (const TQRPrimitive& i : b.Items)
                        if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
        return t;
    }
};

}  // namespace tst_repCotacaoRelatorios_impl

using namespace tst_repCotacaoRelatorios_impl;

TEST_F(CotacaoRelatoriosTest, AnalysisWithoutWinnersHasNothingToShow) {
    TqrAnaliseCotacaoFornXItens rel(900, 1, 4);
    EXPECT_EQ(Erro([&] { rel.Preparar(); }), QStringLiteral("Erro: Nenhum dado para exibir"))
        << "company 2's winner is not this company's";
    // The order is refused by the constructor itself, before Preparar. This call fails on supplier
    // order 2; the next one passes 0 there, which is accepted, and fails on product order 5.
    EXPECT_EQ(Erro([] { TqrAnaliseCotacaoFornXItens(900, 2, 0); }),
              QStringLiteral("A ordem do fornecedor informada é inválida"));
    EXPECT_EQ(Erro([] { TqrAnaliseCotacaoFornXItens(900, 0, 5); }),
              QStringLiteral("A ordem do produto informada é inválida"));
}

// One supplier with two winning lines, 10 at 2,00 and 5 at 3,00: 35,00.
TEST_F(CotacaoRelatoriosTest, AnalysisTotalsEachSupplierAndNamesItsOrder) {
    // Both lines move to supplier 1 because offer 9014 was inserted for supplier 2. With two
    // winning suppliers the total band would print twice and the joined text below would not
    // match.
    Executar(QStringLiteral("update cotacao_forn set ganhador = 'T', cod_fornecedor = 1 where row_id in (9011, 9014)"));
    TqrAnaliseCotacaoFornXItens rel(900, 1, 4);
    rel.Preparar();
    EXPECT_EQ(rel.Filtros(), QStringLiteral("Cotação: 000900-PARAFUSOS, Ordenado por: Razão Social, Valor, "
                                            "Ordenado pelo: Valor"));
    const TQRPreparedReport r = rel.Prepare();
    // The amounts use the quantity of the offer, not the 10 units asked for by the item: 2,00 x 10
    // = 20,00 and 3,00 x 5 = 15,00, together 35,00. With a single supplier, its total equals the
    // grand total.
    EXPECT_EQ(Textos(r, QStringLiteral("qrbTotalFornecedor")).join(u'|'), QStringLiteral("Total do Produto:|35,00"));
    EXPECT_EQ(Textos(r, QStringLiteral("qrbSummary")).join(u'|'), QStringLiteral("Total Geral:|35,00"));
    const QStringList detalhe = Textos(r, QStringLiteral("qrbDetail"));
    for (const char* v : {"2,00", "20,00", "3,00", "15,00"}) EXPECT_TRUE(detalhe.contains(QLatin1String(v))) << v << " in " << detalhe.join(u'|').toStdString();
}

// No positive price: the item with a 0 and an empty offer, the one without
// participants; never the item with a price, nor company 2's.
TEST_F(CotacaoRelatoriosTest, ItemsNotQuotedAreThoseWithoutAPositivePrice) {
    TqrListagemItensNaoCotados rel(900);
    const TQRPreparedReport r = rel.Prepare();
    QStringList produtos;
    // Keeps the product codes out of all the texts in the detail band. Duplicates are not removed,
    // so the exact match below also proves that 0003 is listed once, for row 9003 and not for
    // 9004.
    for (const QString& t : Textos(r, QStringLiteral("qrbDetail")))
        if (t.startsWith(QStringLiteral("000"))) produtos << t;
    EXPECT_EQ(produtos.join(u','), QStringLiteral("0002,0003"));
    const QString texto = r.DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("No Cotacao: 000900")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde de itens listados: 2")));
}

// The dialog opens on the quotation with its description and the orders
// "Razão Social" and "Descrição"; each OK previews the report in the orders
// chosen and the dialog stays; an unknown code is refused and clears the
// description.
TEST_F(CotacaoRelatoriosTest, AnalysisDialogPreviewsInTheChosenOrdersAndStaysOpen) {
    Executar(QStringLiteral("update cotacao_forn set ganhador = 'T', cod_fornecedor = 1 where row_id in (9011, 9014)"));
    QStringList previas;
    // Stands in for the preview and records the filter line of each report. A report of another
    // type, or a preview that isn't modal, is recorded as "?" and makes the final comparison fail.
    QRSetPreviewInterface([&](TQuickRep& R, bool Modal) {
        auto* rel = dynamic_cast<TqrAnaliseCotacaoFornXItens*>(&R);
        previas << (rel && Modal ? rel->Filtros() : QStringLiteral("?"));
    });
    // The hook is global and holds a reference to previas, so it must be removed before that list
    // dies, even when the test leaves early through an exception. Being declared later, the guard
    // runs first.
    const auto fim = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    QdTeste::TModalRoteirizado modais;
    // The script is registered before Exibir, which opens the form it acts on. The reference cast
    // throws if a different form turns up.
    modais.Esperar([&](TForm& F) {
        auto& dlg = dynamic_cast<TfrmDlgParamRelAnaliseCotacaoFornXItens&>(F);
        EXPECT_EQ(dlg.edtCodigo->Text(), QStringLiteral("000900"));
        EXPECT_EQ(dlg.edtDescricao->Text(), QStringLiteral("PARAFUSOS"));
        EXPECT_EQ(dlg.cboOrdemFornecedor->currentText(), QStringLiteral("Razão Social"));
        EXPECT_EQ(dlg.cboOrdemProduto->currentText(), QStringLiteral("Descrição"));
        FotografarWidget(dlg, QStringLiteral("fmDlgParamRelAnaliseCotacaoFornXItens"));
        dlg.btnOkClick();
        // Index 0 is the supplier's code and index 4 the value, as the second recorded line shows.
        // The combo indexes match the order numbers that the report's constructor takes.
        dlg.cboOrdemFornecedor->setCurrentIndex(0);
        dlg.cboOrdemProduto->setCurrentIndex(4);
        dlg.btnOkClick();
        EXPECT_TRUE(dlg.isVisible());
        // No quotation has code 901. The lookup is triggered by calling the exit handler directly,
        // and the old description must not remain beside the refused code.
        dlg.edtCodigo->SetAsInteger(901);
        EXPECT_EQ(Erro([&] { dlg.edtCodigoExit(); }), QStringLiteral("Erro: Registro não encontrado"));
        EXPECT_EQ(dlg.edtDescricao->Text(), QString());
        return int(mrCancel);
    });
    TfrmDlgParamRelAnaliseCotacaoFornXItens::Exibir(900);
    // Exactly two entries are expected, one for each OK and in that order; the refused code adds
    // none. The wording also follows gender, "pela: Descrição" but "pelo: Valor".
    EXPECT_EQ(previas,
              QStringList({QStringLiteral("Cotação: 000900-PARAFUSOS, Ordenado por: Razão Social, Descrição, Ordenado pela: "
                                          "Descrição"),
                           QStringLiteral("Cotação: 000900-PARAFUSOS, Ordenado por: Código Fornecedor, Valor, Ordenado "
                                          "pelo: Valor")}));
}
