// The price-table maintenance screen over three products of company "1":
// the price chosen and its margin filter, the save asked first and its
// failure shown with the edits kept, the close question, the rounding dialog
// and the copy from another price, and the colours of the grid.
#include "BancoCadastrosProdutos.h"

#include <dmManTabelaPrecosModel.h>
#include <fmDlgParamArredondamento.h>
#include <fmDlgParamCalculoPrecos.h>
#include <fmManTabelasPreco.h>
#include <frFiltrosTabelaPrecos.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <uCriteriaImpl.h>
#include <uEventos.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tst_fmManTabelasPreco_impl {

using TT = TfrmManTabelasPreco;

// The constructor seeds the products, Abrir builds the form, and Ir and Digitar then work on the
// dataset of its model. Tela is empty until Abrir has run, so Dados, Ir and Digitar need that call
// first. Gravado goes to the produtos table with its own query, which lets a case tell a saved
// price from one that is only pending in the grid.
class TfrmManTabelasPrecoTest : public TBancoCadastrosProdutos {
protected:
    TfrmManTabelasPrecoTest() {
        RegistrarClassesCriteria();
        Parametro(QStringLiteral("ncustofixo = 0, nperdas = 0, auditar_alt_precos_produto = 'F'"));
        // These hooks are static and outlive the fixture, so the destructor has to clear them or
        // later tests would see station 3 and user 7.
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
        const struct {
            const char *Codigo, *Descricao;
            double Custo, Varejo, PrecoB;
        } produtos[] = {
            {"0001", "ARRUELA LISA", 6, 10, 11},
            {"0002", "BROCA 8MM", 20, 30, 32},
            {"0003", "CHAVE PHILIPS", 12.87, 20, 21},
        };
        // The prices are spread so that each column gives a different value per product: 0002
        // costs 20, sells at 30 and has 32 as its price B, so an assertion shows which column was
        // loaded.
        for (const auto& p : produtos)
            NovoProduto(QLatin1String(p.Codigo), {{QStringLiteral("adescricao"), QString::fromUtf8(p.Descricao)},
                                                  {QStringLiteral("nprecocusto"), p.Custo},
                                                  {QStringLiteral("nprecovenda"), p.Varejo},
                                                  {QStringLiteral("npreco_b"), p.PrecoB}});
    }
    // The form is destroyed while the logger hooks are still set; only then are they cleared.
    ~TfrmManTabelasPrecoTest() override {
        Tela.reset();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    // The unique_ptr owns the form, and a second call would destroy the first one, leaving earlier
    // references dangling.
    TT& Abrir() {
        Tela.reset(TForm::Create<TT>());
        Tela->show();
        return *Tela;
    }
    TClientDataSet& Dados() { return Tela->Model().GetDados(); }
    // ASSERT_TRUE returns from this helper alone, so after a failed Locate the calling test is
    // marked failed but carries on.
    void Ir(const char* Codigo) { ASSERT_TRUE(Dados().Locate(QStringLiteral("acodproduto"), QLatin1String(Codigo))); }
    // Edits whichever row is current, so Ir usually comes first. Post ends the row's edit in the
    // dataset; the table keeps its old value until the screen saves.
    void Digitar(const char* Campo, double Valor) {
        Dados().Edit();
        Dados().FieldByName(QLatin1String(Campo)).SetAsFloat(Valor);
        Dados().Post();
    }
    double Gravado(const char* Coluna, const char* Codigo) {
        return Consultar(QStringLiteral("select %1 from produtos where acodproduto = '%2'")
                             .arg(QLatin1String(Coluna), QLatin1String(Codigo)))
            .value(0)
            .value(0)
            .toDouble();
    }

    // Answers are queued with Responder before the click that opens the box, and Ultima gives the
    // box shown last.
    QdTeste::TCaixasRoteirizadas Caixas;
    std::unique_ptr<TT> Tela;
};

TEST_F(TfrmManTabelasPrecoTest, ChangingThePriceReloadsTheResultWithItsMarginFilter) {
    TT& t = Abrir();
    EXPECT_EQ(t.Caption(), QStringLiteral("Manutenção de Tabelas de Preço"));
    EXPECT_EQ(t.cboPrecoACalcular->currentText(), QStringLiteral("Preço de Venda Varejo AP"));
    EXPECT_FALSE(t.fmeFiltros->cboMargem->isEnabled());
    EXPECT_EQ(t.PageControl1->currentWidget(), t.tbsFiltros);
    FotografarWidget(t, QStringLiteral("fmManTabelasPreco_filtros"));
    EXPECT_FALSE(t.btnCopiarPrecosDe->isEnabled());
    // The search fills the dataset, moves to the results tab and enables the copy button, which
    // was disabled while nothing was loaded.
    t.btnPesquisarClick();
    EXPECT_TRUE(t.btnCopiarPrecosDe->isEnabled());
    EXPECT_EQ(t.PageControl1->currentWidget(), t.tbsResultados);
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("3"));
    Ir("0002");
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(30));
    FotografarWidget(t, QStringLiteral("fmManTabelasPreco_resultados"));

    // Setting the index is followed by the handler call, which reloads without another search. The
    // field is still named preco_venda but now carries npreco_b, so 0002 goes from 30 to 32.
    t.cboPrecoACalcular->setCurrentIndex(3);
    t.cboPrecoACalcularChange();
    EXPECT_EQ(t.Model().PrecoACalcular(), 3);
    EXPECT_EQ(t.fmeFiltros->cboMargem->currentText(), QStringLiteral("Margem B"));
    // The result was loaded anew, so the row has to be located again before its price is read.
    Ir("0002");
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(32));
}

TEST_F(TfrmManTabelasPrecoTest, SaveAsksFirstAndThePriceComboWaitsForPendingChanges) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    Ir("0001");
    Digitar("preco_venda", 12);
    EXPECT_FALSE(t.cboPrecoACalcular->isEnabled());

    Caixas.Responder(IDNO);
    t.btnSalvarClick();
    // Answering No leaves 10 in the table and 12 pending in the grid; the second click below saves
    // that same 12 without it being typed again.
    EXPECT_EQ(Gravado("nprecovenda", "0001"), 10);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("As alterações feitas serão salvas. Confirma?"),
                                                QStringLiteral("Manutenção de preços"), MB_YESNO | MB_ICONWARNING}));

    Caixas.Responder(IDYES);
    t.btnSalvarClick();
    EXPECT_EQ(Gravado("nprecovenda", "0001"), 12);
    // The last box is now the success message, which follows the confirmation.
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_TRUE(t.cboPrecoACalcular->isEnabled());
}

TEST_F(TfrmManTabelasPrecoTest, FailedSaveShowsTheProductAndKeepsTheEdits) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    Ir("0002");
    Digitar("preco_venda", 33);
    // The row changes behind the form: the grid loaded 30, the table now holds 31 and the pending
    // edit wants 33, so the save is expected to fail instead of overwriting the 31.
    Executar(QStringLiteral("update produtos set nprecovenda = 31 where acodproduto = '0002'"));
    Caixas.Responder(IDYES);
    t.btnSalvarClick();
    const QdTeste::TCaixa erro = Caixas.Ultima();
    EXPECT_EQ(erro.Titulo, QStringLiteral("Manutenção da Tabela de Preços"));
    EXPECT_TRUE(erro.Texto.startsWith(
        QStringLiteral("Ocorreu um erro aplicando as altrerações: \r\nProduto: 0002-BROCA 8MM\r\n")))
        << erro.Texto.toStdString();
    EXPECT_EQ(Caixas.Caixas().size(), 2) << "no success box after the error";
    // The edit survives the failure: one change is still pending and the field still shows 33.
    EXPECT_EQ(t.Model().AlteracoesPendentes(), 1);
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(33));
}

TEST_F(TfrmManTabelasPrecoTest, ClosingWithPendingChangesAsksAndStaysOnNo) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    // No Ir is needed, since one pending change on any row is enough to bring up the question.
    Digitar("noutros", 3);
    Caixas.Responder(IDNO);
    t.close();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Fechar"));
    Caixas.Responder(IDYES);
    // Closing hides the form without deleting it, as Tela still owns it and isVisible is read
    // afterwards.
    t.close();
    EXPECT_FALSE(t.isVisible());
}

TEST_F(TfrmManTabelasPrecoTest, RoundingDialogChoosesTheDecimalsOfEveryPrice) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    t.Model().CopiarPrecos(2, 2, 0);  // every price is its cost: 6, 20, 12,87
    QdTeste::TModalRoteirizado modal;
    // The lambda is queued before the action runs because Execute does not return until the dialog
    // is closed. Its return value stands as the dialog's result.
    modal.Esperar([](TForm& Form) {
        auto& f = static_cast<TfrmDlgParamArredondamento&>(Form);
        EXPECT_EQ(f.Caption(), QStringLiteral("Parâmetros de arredondamento"));
        EXPECT_EQ(f.edtQtdeCasasDecimais->value(), 1);
        f.edtQtdeCasasDecimais->setValue(5);
        EXPECT_EQ(f.edtQtdeCasasDecimais->value(), 2) << "the box keeps 0..2";
        FotografarWidget(f, QStringLiteral("fmDlgParamArredondamento"));
        // With 0 decimals the copied cost of 12.87 becomes 13, the value read from 0003 below.
        f.edtQtdeCasasDecimais->setValue(0);
        return int(mrOk);
    });
    t.actArredondarPrecos->Execute();
    Ir("0003");
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(13));
}

// "Cópia" with no percentage copies the base price as it is.
TEST_F(TfrmManTabelasPrecoTest, CopiarPrecosDeCopiesTheChosenPrice) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& f = static_cast<TfrmDlgParamCalculoPrecos&>(Form);
        f.rbCopia->setChecked(true);
        f.cboPrecoBase->setCurrentIndex(f.cboPrecoBase->findText(QStringLiteral("Preço Custo")));
        // The real OK button is clicked so that the dialog's own confirmation runs, and mrOk is
        // passed on only if the dialog accepted the click.
        Botao(f, "btnOk")->click();
        return int(f.ModalResult() == mrOk ? mrOk : mrCancel);
    });
    Caixas.Responder(IDYES);  // the dialog's "Confirma?"
    // click() does nothing on a disabled button, so this is checked first to keep a disabled
    // button from looking like a failed copy.
    ASSERT_TRUE(t.btnCopiarPrecosDe->isEnabled());
    t.btnCopiarPrecosDe->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Processamento concluído com sucesso"));
    Ir("0003");
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(12.87));
    // All three rows count as changed, since no cost equals its selling price: 10 becomes 6, 30
    // becomes 20 and 20 becomes 12.87.
    EXPECT_EQ(t.Model().AlteracoesPendentes(), 3);
}

TEST_F(TfrmManTabelasPrecoTest, GridMarksEditedRowsNegativeMarginsAndLoweredPrices) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    Ir("0001");
    // 9 is under the old price of 10 but over the cost of 6, so the row is bold with the light
    // background and not red.
    Digitar("preco_venda", 9);    // lowered
    Ir("0002");
    Digitar("preco_venda", 15);   // below its cost of 20: a negative margin
    const struct {
        const char* Codigo;
        bool Negrito, Vermelho, FundoClaro;
    } casos[] = {
        {"0001", true, false, true},
        {"0002", true, true, true},
        {"0003", false, false, false},
    };
    TColumn& coluna = t.dbgResultados->Columns()[0];
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        // The style event receives a column but no row, so the row being painted is the dataset's
        // current one and must be located before the call.
        Ir(c.Codigo);
        // A fresh style for each row keeps the colours of the previous one from leaking into the
        // checks.
        TCellStyle estilo;
        t.dbgResultados->OnGetCellStyle(0, coluna, estilo);
        EXPECT_EQ(estilo.Bold, c.Negrito);
        EXPECT_EQ(estilo.Foreground == QColor(Qt::red), c.Vermelho);
        EXPECT_EQ(estilo.Background == QColor(0xFF, 0x7F, 0x80), c.FundoClaro);
    }
    FotografarWidget(t, QStringLiteral("fmManTabelasPreco_cores"));
}

// Ctrl+Z in the grid undoes the current row alone; the menu's option undoes
// the rows selected, the others keep their edits.
TEST_F(TfrmManTabelasPrecoTest, UndoTakesBackTheCurrentRowOrTheSelectedRows) {
    TT& t = Abrir();
    t.btnPesquisarClick();
    for (const char* c : {"0001", "0002", "0003"}) {
        Ir(c);
        Digitar("noutros", 2);
    }
    ASSERT_EQ(t.Model().AlteracoesPendentes(), 3);
    Ir("0002");
    t.dbgResultados->setFocus();
    // Only 0002 is taken back: its noutros returns from 2 to 0 and the pending count drops from 3
    // to 2.
    QTest::keyClick(t.dbgResultados, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(t.Model().AlteracoesPendentes(), 2);
    EXPECT_EQ(Dados().FieldByName(QStringLiteral("noutros")).AsFloat(), 0);

    for (const char* c : {"0001", "0003"}) {
        Ir(c);
        // Selection works on the current row, hence one Ir for each row to be marked.
        t.dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    }
    ASSERT_EQ(t.dbgResultados->SelectedRows().Count(), 2);
    t.actDesfazerSelecionados->Execute();
    EXPECT_EQ(t.Model().AlteracoesPendentes(), 0);
    // With nothing pending any more, the price combo is released again.
    EXPECT_TRUE(t.cboPrecoACalcular->isEnabled());
}

}  // namespace tst_fmManTabelasPreco_impl
