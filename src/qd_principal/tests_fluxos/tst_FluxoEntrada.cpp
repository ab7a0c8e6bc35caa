// Goods arriving. A supplier's NF-e arrives: on "Lançamento de NF-e de
// Entrada (Compra)" the buyer clicks "Importar XML", picks DISPAFER's file, ties it to purchase
// order 1871 on the pre-entry, gives the operation and saves; the pliers come
// into stock, the order is served and the note's two payables are created.
// On "Consulta de Contas a Pagar" the first of them is found by its document
// and paid from the payments account through its dialog: the title shows
// paid and both accounts move by its value. A supplier's paper note is typed
// by hand and saved as well.
#include "FluxoPrograma.h"

#include <DateUtils.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fmConPagamentos.h>
#include <fmDlgPreLanNFeEnt.h>
#include <fmDlgPropPagamento.h>
#include <fmLanNF1EntCompra.h>
#include <fmLanNFeEntCompra.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QFile>

#include <QTabWidget>
#include <QToolButton>

namespace tst_FluxoEntrada_impl {

class TFluxoEntrada : public TFluxoPrograma {
protected:
    // The program's folder of this station holds the schemas as an
    // installation does, beside the program.
    TFluxoEntrada() : TFluxoPrograma("entrada") {
        QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas"),
                    Pasta.Arquivo(QStringLiteral("esquemas")));
    }
    // The balance in cents of the account the condition names.
    qint64 Saldo(const QString& Conta) {
        return Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where acodempresa = '1' and ") + Conta)
            .toLongLong();
    }
    QString Estoque(const char* Produto = "100010") {
        return Linhas(
            QStringLiteral("select cast(sum(nestoqatual) as integer) from produtos_estoque where acodempresa = "
                           "'1' and acodproduto = :p and setor_id = 1"),
            {{QStringLiteral("p"), QLatin1String(Produto)}});
    }
    // The product's price of its last note, in cents, and its cost in
    // ten-thousandths.
    QString Custos(const char* Produto) {
        return Linhas(
            QStringLiteral("select cast(nprecocompra_nf * 100 as integer), cast(nprecocusto * 10000 as integer) "
                           "from produtos where acodempresa = '1' and acodproduto = :p"),
            {{QStringLiteral("p"), QLatin1String(Produto)}});
    }
    // The cell of Campo on the grid's row Linha.
    static QModelIndex Celula(TDBGrid* Grade, int Linha, const char* Campo) {
        for (int c = 0; c < Grade->model()->columnCount(); ++c)
            if (TColumn* coluna = Grade->ColumnOf(c))
                if (coluna->FieldName().compare(QLatin1String(Campo), Qt::CaseInsensitive) == 0)
                    return Grade->model()->index(Linha, c);
        ADD_FAILURE() << "no column " << Campo;
        return {};
    }
    // Texto typed in the cell, as the keyboard opens its editor and leaves it.
    static void DigitarNaGrade(TDBGrid* Grade, int Linha, const char* Campo, const QString& Texto) {
        const QModelIndex celula = Celula(Grade, Linha, Campo);
        if (QApplication::activeWindow() != Grade->window()) QdTeste::Ativar(Grade->window());
        Grade->setFocus();
        Grade->scrollTo(celula);
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, Grade->visualRect(celula).center());
        QTest::keyClicks(Grade, Texto.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != Grade) << "the cell " << Campo << " opened no editor";
        QTest::keyClicks(editor, Texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    static QString Celula(TDBGrid* Grade, int Linha, const char* Campo, int Papel) {
        return Grade->model()->data(Celula(Grade, Linha, Campo), Papel).toString();
    }
};

}  // namespace tst_FluxoEntrada_impl

using namespace tst_FluxoEntrada_impl;

TEST_F(TFluxoEntrada, TheSuppliersXmlComesInThroughThePreEntryIntoStockAndPayables) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const int estoque = Estoque().toInt();
    const QString custos = Custos("100010");
    auto* tela = ImportarXmlDoFornecedor();
    ASSERT_TRUE(tela);
    Aba(tela->PageControl1, tela->dbgItens);
    // The origin and situation the supplier's file gives, where the user sees them.
    EXPECT_EQ(Celula(tela->dbgItens, 0, "cst_a_nf", Qt::DisplayRole) + u'|' +
                  Celula(tela->dbgItens, 0, "cst_b_nf", Qt::DisplayRole),
              QStringLiteral("0|10"));
    Passo(QStringLiteral("itens"));
    GravarEntrada(tela);
    // The note's price becomes the product's, and its cost takes the ST the
    // supplier charged on each plier (17,20 over 12).
    EXPECT_NE(custos, Custos("100010"));
    EXPECT_EQ(Custos("100010"), QStringLiteral("1990:213333"));
    EXPECT_EQ(Estoque().toInt(), estoque + 12);
    EXPECT_EQ(Linhas(QStringLiteral("select status from pedidos where id = 18701")), QStringLiteral("B"));
    // Each instalment as the file numbers it.
    EXPECT_EQ(Linhas(QStringLiteral("select documento || '/' || desdobramento || '/' || valor_nominal from contaspagar "
                                    "where fornecedor_id = 1 and documento = '4568' and acodempresa = '1' order by "
                                    "data_vencto")),
              QStringLiteral("4568/001/128.00;4568/002/128.00"));

    // The first instalment paid on the payables console, from the payments account.
    const QString pagadora = QString::fromUtf8("nome = 'BANCO ITAÚ C/C 98765-4 (PAGAMENTOS)'");
    const QString doFornecedor = QStringLiteral("fornecedor_id = 1");
    const qint64 saldoPagadora = Saldo(pagadora), saldoFornecedor = Saldo(doFornecedor);
    Caixas.Limpar();
    auto* console = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
    ASSERT_TRUE(console);
    Passo(QStringLiteral("contas_pagar"));
    // Any date and any status, by its document.
    for (QCheckBox* filtro : {console->chkDataIni, console->chkDataFin, console->chkStatus})
        if (filtro->isChecked()) filtro->click();
    if (!console->chkDocumento->isChecked()) console->chkDocumento->click();
    Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConPagamentos::tdDocumento));
    Digitar(console->edtDocAPesq, QStringLiteral("4568"));
    Clicar(console->btnPesquisar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(console->ztQuery1.RecordCount(), 2);
    Passo(QStringLiteral("titulos_da_nota"));

    QdTeste::TModalRoteirizado pagamento;
    pagamento.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        Passo(QStringLiteral("titulo"), F);
        QTest::mouseClick(d.hypBaixar, Qt::LeftButton);
        EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency(), Currency(128));
        Escolher(d.dlcbContas, QString::fromUtf8("BANCO ITAÚ C/C 98765-4 (PAGAMENTOS)"));
        // The shop keeps its ledger: the note's title names no ledger pair,
        // so the user picks the suppliers' account and the paying bank's.
        Escolher(d.dlcbContasFinanceirasOrigem, QStringLiteral("FORNECEDORES DIVERSOS"));
        Escolher(d.dlcbContasFinanceirasDestino, QString::fromUtf8("BANCO ITAÚ C/C"));
        Passo(QStringLiteral("baixa"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    TDBGrid* grade = console->dbgResultados;
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 1)).center());
    const int titulo = console->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 1)).center());
    ASSERT_EQ(pagamento.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("titulo_pago"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer) from contaspagar where id = :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("B:12800"));
    EXPECT_EQ(Linhas(QStringLiteral("select status from contaspagar where documento = '4568' and acodempresa = '1' and "
                                    "id <> :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("A"));
    ASSERT_TRUE(console->ztQuery1.Locate(QStringLiteral("ID"), titulo));
    EXPECT_EQ(console->ztQuery1.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(Saldo(pagadora), saldoPagadora - 12800);
    EXPECT_EQ(Saldo(doFornecedor), saldoFornecedor - 12800);
    // The ledger sees the payment: the suppliers debited, the bank credited.
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas_contabeis_lanc where codempresa = 1 and "
                                    "conta_deb_id = 31105 and conta_cred_id = 31102 and valor = 128")),
              QStringLiteral("1"));
}

// A supplier's paper note typed by hand on "Lançamento de NF1 de Entrada -
// Compra": the supplier, the operation, the number, the screwdrivers by their
// barcode with quantity and price, the duplicata; the grid shows the origin
// and situation of the supplier's note, taken from the product's registry,
// and the note saves: stock rises, the purchase cost moves and the payable
// is created.
TEST_F(TFluxoEntrada, APaperNoteTypedByHandSavesIntoStockCostAndPayable) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const int estoque = Estoque("100001").toInt();
    const QString custos = Custos("100001");
    auto* tela = Abrir<TfrmLanNF1EntCompra>("actAbrirLanNF1EntCompra");
    ASSERT_TRUE(tela);
    if (tela->Dados().State() != dsInsert) Clicar(tela->MainToolBar, tela->actIncluir);
    Passo(QStringLiteral("nf1_vazia"));
    Digitar(tela->edtCodParticipante, QStringLiteral("1"));
    Sair(tela->edtCodParticipante);
    Digitar(tela->edtCFOP, QStringLiteral("1102"));
    Sair(tela->edtCFOP);
    Digitar(tela->edtNumNota, QStringLiteral("004711"));
    Sair(tela->edtNumNota);
    Passo(QStringLiteral("nf1_cabecalho"));

    Aba(tela->PageControl1, tela->dbgItens);
    QTest::keyClick(tela->dbgItens, Qt::Key_Down);
    DigitarNaGrade(tela->dbgItens, 0, "acodbarras", QStringLiteral("7891151000017"));
    DigitarNaGrade(tela->dbgItens, 0, "aunidade", QStringLiteral("UN"));
    DigitarNaGrade(tela->dbgItens, 0, "nqtde", QStringLiteral("10"));
    DigitarNaGrade(tela->dbgItens, 0, "npreco", QStringLiteral("4,10"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("100001"));
    EXPECT_EQ(Celula(tela->dbgItens, 0, "cst_a_nf", Qt::DisplayRole) + u'|' +
                  Celula(tela->dbgItens, 0, "cst_b_nf", Qt::DisplayRole),
              QStringLiteral("0|60"));
    Passo(QStringLiteral("nf1_itens"));

    Aba(tela->PageControl1, tela->dbgContasPagar);
    QTest::keyClick(tela->dbgContasPagar, Qt::Key_Down);
    DigitarNaGrade(tela->dbgContasPagar, 0, "DOCUMENTO", QStringLiteral("4711"));
    DigitarNaGrade(tela->dbgContasPagar, 0, "DESDOBRAMENTO", QStringLiteral("1"));
    // Date() is the test's pinned clock, the day the program takes as today.
    DigitarNaGrade(tela->dbgContasPagar, 0, "DATA_VENCTO", ToQDate(Date()).addDays(30).toString(u"dd/MM/yyyy"));
    DigitarNaGrade(tela->dbgContasPagar, 0, "VALOR_NOMINAL", QStringLiteral("41,00"));
    Passo(QStringLiteral("nf1_duplicata"));

    // The title has no category yet and the note no purchase order: the
    // user goes on past both questions.
    Caixas.Responder(IDYES).Responder(IDYES);
    Clicar(tela->MainToolBar, tela->actGravar);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    Passo(QStringLiteral("nf1_gravada"));
    EXPECT_NE(custos, Custos("100001"));
    EXPECT_EQ(Custos("100001"), QStringLiteral("410:41000"));
    EXPECT_EQ(Estoque("100001").toInt(), estoque + 10);
    EXPECT_EQ(
        Linhas(QStringLiteral("select i.cst_a_nf || i.cst_b_nf from notas_items i join notas n on n.id = i.nota_id "
                              "where n.acodempresa = '1' and n.documento = 4711 and n.modelo = '01'")),
        QStringLiteral("060"));
    EXPECT_EQ(Linhas(QStringLiteral("select documento || '/' || desdobramento || ':' || cast(valor_nominal * 100 as "
                                    "integer) from contaspagar where fornecedor_id = 1 and documento = '4711' and "
                                    "acodempresa = '1'")),
              QStringLiteral("4711/1:4100"));
}

// DISPAFER's NF-e typed by hand on "Lançamento de NF-e de Entrada - COMPRA",
// as the clerk reads it off the DANFE: its number as printed (6 digits), the
// pliers by their barcode, quantity and price. The unit comes from the
// product as it does for a product typed by its code, the totals follow
// the typed line, and the note saves with the number the supplier gave.
TEST_F(TFluxoEntrada, AnNFeTypedByHandTakesTheUnitTheTotalsAndItsNumber) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const int estoque = Estoque().toInt();
    auto* tela = Abrir<TfrmLanNFeEntCompra>("actAbrirLanNFeEntCompra");
    ASSERT_TRUE(tela);
    if (tela->Dados().State() != dsInsert) Clicar(tela->MainToolBar, tela->actIncluir);
    // The whole screen inside the shop's 1366×768 window.
    QWidget* sub = tela->parentWidget();
    EXPECT_LE(sub->geometry().bottom(), Janela->MDIClient()->height()) << "the screen is cut at the window's bottom";
    Digitar(tela->edtCodParticipante, QStringLiteral("1"));
    Sair(tela->edtCodParticipante);
    Digitar(tela->edtCFOP, QStringLiteral("1102"));
    Sair(tela->edtCFOP);
    Digitar(tela->edtChaveAcesso, QStringLiteral("35261245678901000175550010000045681610610613"));
    Sair(tela->edtChaveAcesso);
    Digitar(tela->edtSerie, QStringLiteral("001"));
    Sair(tela->edtSerie);
    Digitar(tela->edtNumNota, QStringLiteral("004568"));
    Sair(tela->edtNumNota);
    Digitar(tela->edtDataEmissao, QStringLiteral("12/12/2026"));
    Sair(tela->edtDataEmissao);
    Passo(QStringLiteral("nfe_cabecalho"));

    Aba(tela->PageControl1, tela->dbgItens);
    QTest::keyClick(tela->dbgItens, Qt::Key_Down);
    DigitarNaGrade(tela->dbgItens, 0, "acodbarras", QStringLiteral("7891151000109"));
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("100010"));
    EXPECT_EQ(Celula(tela->dbgItens, 0, "aunidade", Qt::DisplayRole), QStringLiteral("UN"));
    DigitarNaGrade(tela->dbgItens, 0, "nqtde", QStringLiteral("12"));
    DigitarNaGrade(tela->dbgItens, 0, "npreco", QStringLiteral("19,90"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("nfe_item_digitado"));
    // The line typed, the clerk goes on to the payables: the totals are the
    // line's (12 × 19,90), on the items page when he comes back.
    Aba(tela->PageControl1, tela->dbgContasPagar);
    Aba(tela->PageControl1, tela->dbgItens);
    EXPECT_EQ(tela->edtValorMerc->text(), QStringLiteral("238,80"));
    EXPECT_EQ(tela->Dados().FieldByName(QStringLiteral("valor_contabil")).AsCurrency(), Currency(238.80));
    Passo(QStringLiteral("nfe_totais"));

    Aba(tela->PageControl1, tela->dbgContasPagar);
    QTest::keyClick(tela->dbgContasPagar, Qt::Key_Down);
    DigitarNaGrade(tela->dbgContasPagar, 0, "DOCUMENTO", QStringLiteral("4568"));
    DigitarNaGrade(tela->dbgContasPagar, 0, "DESDOBRAMENTO", QStringLiteral("001"));
    // Date() is the test's pinned clock, the day the program takes as today.
    DigitarNaGrade(tela->dbgContasPagar, 0, "DATA_VENCTO", ToQDate(Date()).addDays(30).toString(u"dd/MM/yyyy"));
    DigitarNaGrade(tela->dbgContasPagar, 0, "VALOR_NOMINAL", QStringLiteral("238,80"));
    Caixas.Responder(IDYES).Responder(IDYES);
    Clicar(tela->MainToolBar, tela->actGravar);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    Passo(QStringLiteral("nfe_gravada"));
    EXPECT_EQ(Estoque().toInt(), estoque + 12);
    EXPECT_EQ(Linhas(QStringLiteral("select i.aunidade || ':' || cast(n.valor_contabil * 100 as integer) from notas n "
                                    "join notas_items i on i.nota_id = n.id where n.acodempresa = '1' and n.documento "
                                    "= 4568 and n.modelo = '55' and n.acodfornecedor = 1")),
              QStringLiteral("UN:23880"));
    EXPECT_EQ(Linhas(QStringLiteral("select documento || '/' || desdobramento || ':' || cast(valor_nominal * 100 as "
                                    "integer) from contaspagar where fornecedor_id = 1 and documento = '4568' and "
                                    "acodempresa = '1'")),
              QStringLiteral("4568/001:23880"));
}
