// The inventory items maintenance over fixture rows: the audit line per
// changed value, the copy to every row, a failed save that loses nothing,
// the frame's item filters, the totals and the close question.
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <dmManItensInventario.h>
#include <fmDlgManItensInventario.h>
#include <frFiltrosItensInventario.h>
#include <uCriteriaImpl.h>
#include <uEventos.h>
#include <ztDBCtrls.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace tst_fmDlgManItensInventario_impl {

// Drives the inventory items dialog through real rows in the test database. A test creates
// products with items in inventory 900, opens the form and searches, then edits the result dataset
// through the helpers. Edits stay pending there until a save, so tests compare three places: the
// dataset's ChangeCount, the stored items and the audit lines in log_sys. One form at a time is
// held in FForm, which Pesquisar reuses when it is already open.
class TfrmDlgManItensInventarioTest : public TBancoCadastrosProdutos {
protected:
    // The criteria classes are registered and the logger's hooks set before any form exists.
    // Station 3 and user 7 are fixed values because they come back in the audit text: Auditoria()
    // returns lines that begin "04:7:3:", for type, user and station.
    TfrmDlgManItensInventarioTest() {
        RegistrarClassesCriteria();
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
        Executar(
            QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values (900, '1', "
                           "'INV TESTE', '2025-12-31 23:59:59')"));
    }
    // The form goes first, while the hooks and criteria classes it was created under are still in
    // place. The hooks are static, so they are reset here or the lambdas would stay set for later
    // tests. Deleting is harmless when no form was opened, as FForm is then null.
    ~TfrmDlgManItensInventarioTest() override {
        delete FForm.data();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
        LiberarClassesCriteria();
    }

    // A product of the company with one item in inventory 900.
    void NovoItem(const QString& Codigo, double Quant, double Venda, double Custo, const char* Tipo = "1",
                  const char* Inativo = "F") {
        NovoProduto(Codigo, {{QStringLiteral("adescricao"), QStringLiteral("PRODUTO ") + Codigo},
                             {QStringLiteral("tipoproduto"), QLatin1String(Tipo)},
                             {QStringLiteral("linativo"), QLatin1String(Inativo)}});
        // One cost fills three columns, since :c is bound to the purchase, cost and accounting
        // prices alike. NovoItem("0001", 3, 10, 4) stores quantity 3, sale price 10 and 4 in the
        // other three, so a test that needs those to differ has to change them afterwards.
        Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, "
                                "preco_venda, preco_compra, preco_custo, preco_contabil) values (900, '1', :p, :q, "
                                ":v, :c, :c, :c)"),
                 {{QStringLiteral("p"), Codigo},
                  {QStringLiteral("q"), Quant},
                  {QStringLiteral("v"), Venda},
                  {QStringLiteral("c"), Custo}});
    }
    // Setting the number is not enough: the exit handler is called by hand, as if the user had
    // left the field. No search is made here, so the totals test can use the form before any item
    // has been listed.
    TfrmDlgManItensInventario* Abrir() {
        auto* f = TForm::Create<TfrmDlgManItensInventario>();
        FForm = f;
        f->edtCodigo->SetAsInteger(900);
        f->edtCodigoExit();
        return f;
    }
    // Filters are applied before the click because they must be in the frame when the search runs.
    // An open form is reused together with the choices already made in its frame; a test that
    // wants the defaults back deletes FForm first.
    TfrmDlgManItensInventario* Pesquisar(const std::function<void(TfmeFiltrosItensInventario&)>& Filtrar = {}) {
        TfrmDlgManItensInventario* f = FForm ? FForm.data() : Abrir();
        if (Filtrar) Filtrar(*f->fmeFiltros);
        f->btnPesquisarClick();
        return f;
    }
    // Post leaves the new value as a pending change in the dataset; the table is untouched until a
    // save. The cursor stays on the edited row, which the copy test depends on. A failed
    // ASSERT_TRUE leaves this helper but not the calling test.
    static void Alterar(TClientDataSet& D, const QString& Codigo, const char* Campo, double Valor) {
        ASSERT_TRUE(D.Locate(QStringLiteral("ACODPRODUTO"), Codigo, {}));
        D.Edit();
        D.FieldByName(QLatin1String(Campo)).SetAsFloat(Valor);
        D.Post();
    }
    // Reads the rows in the dataset's current order, so it serves for filter and sort checks
    // alike. It moves the cursor past the last row; a caller that needs a given row has to locate
    // it again. Codes are trimmed so that padding does not reach the comparison.
    static QString Codigos(TClientDataSet& D) {
        QStringList c;
        for (D.First(); !D.Eof(); D.Next()) c << D.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
        return c.join(u',');
    }
    QString Auditoria() {
        return Linhas(QStringLiteral("select tipo, acodusuario, sestacao, observacoes from log_sys order by id"));
    }

    // A QPointer turns null by itself when the form is destroyed. This lets the destructor delete
    // without asking, and lets the closing test see whether the form survived.
    QPointer<TfrmDlgManItensInventario> FForm;
};

// Raising a price and lowering a quantity write one line each, "mais" and
// "menos", and nothing for the three values left alone.
TEST_F(TfrmDlgManItensInventarioTest, SaveWritesOneAuditLinePerChangedValue) {
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    NovoItem(QStringLiteral("0002"), 5, 8, 4);
    TfrmDlgManItensInventario* f = Pesquisar();
    TClientDataSet& itens = f->Itens().Resultado();
    Alterar(itens, QStringLiteral("0001"), "PRECO_VENDA", 12.5);
    Alterar(itens, QStringLiteral("0001"), "QUANT", 2);
    Alterar(itens, QStringLiteral("0002"), "PRECO_CUSTO", 4);  // typed again, unchanged
    // The answer has to be ready before the click, as the handler asks while it runs. The tests
    // that call Itens().Salvar() directly prepare none.
    Caixas.Responder(IDYES);
    f->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(Auditoria(),
              QStringLiteral("04:7:3:Preço de venda do item do inventário 000900-INV TESTE alterado p/ mais: Produto: "
                             "0001-PRODUTO 0001    De: R$ 10,00 -  Para: R$ 12,50;"
                             "04:7:3:Quantidade do item do inventário 000900-INV TESTE alterado p/ menos: Produto: "
                             "0001-PRODUTO 0001    De: R$ 3,00 -  Para: R$ 2,00"));
    // Checks the table itself, not the dataset: 0001 went from 3 and 10 to 2 and 12,5, while 0002
    // keeps 5 and 8.
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, quant, preco_venda from inventarios_items order by id")),
              QStringLiteral("0001:2:12,5;0002:5:8"));
    // Read again after the save: what is stored is now the "before" copy.
    ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0001"), {}));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("PRECO_VENDA_OLD")).AsFloat(), 12.5);
    EXPECT_EQ(itens.ChangeCount(), 0);
}

// A cost copied to every row is one line per row whose cost changed; the
// current row stays where it was.
TEST_F(TfrmDlgManItensInventarioTest, CopyingAValueToAllRowsAuditsEveryChangedRow) {
    // Codes run from 0001 to 0041, all with cost 5 except 0030, which already has the 7 that will
    // be copied.
    for (int i = 1; i <= 41; ++i) NovoItem(QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')), 1, 10, i == 30 ? 7 : 5);
    TfrmDlgManItensInventario* f = Pesquisar();
    TClientDataSet& itens = f->Itens().Resultado();
    Alterar(itens, QStringLiteral("0005"), "PRECO_CUSTO", 7);
    f->Itens().CopiarValorParaTodos(QStringLiteral("PRECO_CUSTO"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("0005"));
    // Of 41 rows, 0030 had cost 7 from the start and counts as unchanged. The edit of 0005 is one
    // change and the copy adds the other 39, which makes 40.
    EXPECT_EQ(itens.ChangeCount(), 40);
    f->Itens().Salvar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where observacoes starting with 'Preço de custo'")),
              QStringLiteral("40"));
    // All 41 rows hold 7 although 40 audit lines were written: the extra one is 0030, which needed
    // no change.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items where preco_custo = 7")),
              QStringLiteral("41"));
}

// The first row that fails stops the save: nothing is written, no audit line
// stays, and every change is still there to be saved once corrected.
TEST_F(TfrmDlgManItensInventarioTest, FailedSaveKeepsEveryChangePending) {
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    NovoItem(QStringLiteral("0002"), 5, 8, 4);
    // The exception is created first because the trigger body refers to it by name. The trigger
    // makes the database itself refuse a negative quantity, so the failure comes in the middle of
    // the save and not from a check in the form.
    Executar(QStringLiteral("create exception e_quant_negativa 'Quantidade negativa'"));
    Executar(
        QStringLiteral("create trigger tst_quant_negativa for inventarios_items before update as begin "
                       "if (new.quant < 0) then exception e_quant_negativa; end"));
    TfrmDlgManItensInventario* f = Pesquisar();
    TClientDataSet& itens = f->Itens().Resultado();
    Alterar(itens, QStringLiteral("0001"), "PRECO_VENDA", 11);
    // The change to 0001 is valid and the one to 0002 is refused. The stored rows must still read
    // 3:10 and 5:8, so the valid change may not slip through alone.
    Alterar(itens, QStringLiteral("0002"), "QUANT", -1);
    Caixas.Responder(IDYES);
    f->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro aplicando alterações"));
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("Quantidade negativa")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(itens.ChangeCount(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select quant, preco_venda from inventarios_items order by id")),
              QStringLiteral("3:10;5:8"));

    // Only the refused row is corrected. The price of 0001 is not typed again, yet it is saved as
    // 11 along with quantity 6, which proves that the failed attempt kept it pending. Two changed
    // values give two audit lines.
    Alterar(itens, QStringLiteral("0002"), "QUANT", 6);
    f->Itens().Salvar();
    EXPECT_EQ(Linhas(QStringLiteral("select quant, preco_venda from inventarios_items order by id")),
              QStringLiteral("3:11;6:8"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")), QStringLiteral("2"));
}

// What the frame's choices keep of the inventory's items.
TEST_F(TfrmDlgManItensInventarioTest, FrameFiltersTheItems) {
    // Each item differs in what the cases test: 0002 has no quantity, 0003 is inactive with
    // quantity 12 and no sale price, and 1004 is the one code starting with 1. A new item here
    // changes the expected lists below.
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    NovoItem(QStringLiteral("0002"), 0, 8, 4, "S");
    NovoItem(QStringLiteral("0003"), 12, 0, 4, "1", "T");
    NovoItem(QStringLiteral("1004"), 7, 20, 4, "S");
    using F = TfmeFiltrosItensInventario;
    const struct {
        const char* Nome;
        std::function<void(F&)> Filtrar;
        const char* Esperado;
    } casos[] = {
        {"defaults: active products only", [](F&) {}, "0001,0002,1004"},
        {"inactive without filter", [](F& f) { f.cboInativos->setCurrentIndex(0); }, "0001,0002,0003,1004"},
        {"semi-finished type", [](F& f) { f.cboTipoProduto->setCurrentText(QStringLiteral("S - Semi-acabado")); },
         "0002,1004"},
        {"item code prefix",
         [](F& f) {
             // The match is by prefix: 0001 also contains a 1 but does not begin with it, so 1004
             // comes back alone.
             f.cboCampo->setCurrentIndex(0);
             f.edtProcura->SetText(QStringLiteral("1"));
         },
         "1004"},
        {"quantity between",
         [](F& f) {
             // Lifting the inactive filter brings 0003 in, and its quantity 12 sits on the upper
             // limit as the 3 of 0001 sits on the lower one. Both are expected, so the range
             // includes its ends; 0002 with 0 falls outside.
             f.cboInativos->setCurrentIndex(0);
             f.chkEstoque->setChecked(true);
             // Qt's setChecked does not emit clicked, so the handler is called by hand to do what
             // a user's click would.
             f.chkEstoqueClick();
             f.cboComparacao->setCurrentIndex(F::cmpEntre);
             f.cboComparacaoChange();
             f.edtEstoque1->SetAsFloat(3);
             f.edtEstoque2->SetAsFloat(12);
         },
         "0001,0003,1004"},
        {"item's sale price",
         [](F& f) {
             f.chkPreco->setChecked(true);
             f.chkPrecoClick();
             f.cboPreco->setCurrentText(QStringLiteral("Venda"));
             f.cboComparaPreco->setCurrentIndex(F::cmpMaior);
             // Above 9 leaves 0001 at 10 and 1004 at 20; 0002 at 8 is too low, and 0003 is already
             // out as inactive.
             f.edtPreco1->SetAsFloat(9);
         },
         "0001,1004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A new form per case, otherwise Pesquisar would reuse the old one and the choices of one
        // case would narrow the next.
        delete FForm.data();
        EXPECT_EQ(Codigos(Pesquisar(c.Filtrar)->Itens().Resultado()), QString::fromLatin1(c.Esperado));
    }
}

TEST_F(TfrmDlgManItensInventarioTest, QuantityRowShowsOnlyComparatorAndValues) {
    TfmeFiltrosItensInventario f;
    // isVisible() is false for the children of a window that was not shown, so without this the
    // positive checks below would fail.
    f.show();
    EXPECT_EQ(f.chkEstoque->text(), QStringLiteral("Quantidade"));
    f.chkEstoque->setChecked(true);
    f.chkEstoqueClick();
    EXPECT_TRUE(f.cboComparacao->isVisible());
    EXPECT_TRUE(f.edtEstoque1->isVisible());
    EXPECT_FALSE(f.cboEstoque->isVisible());
    EXPECT_FALSE(f.cboEstoque2->isVisible());
    f.chkEstoque->setChecked(false);
    f.chkEstoqueClick();
    EXPECT_FALSE(f.cboComparacao->isVisible());
    EXPECT_FALSE(f.edtEstoque1->isVisible());
}

TEST_F(TfrmDlgManItensInventarioTest, TotalsOfTheInventoryRefusedWithUnsavedChanges) {
    // Product types 1, 4, 5 and 6 feed one cost total each. With quantity times cost they give 3 x
    // 4 = 12, 0 x 2,5 = 0, 2 x 100 = 200 and 1 x 1000,25, together 1.212,25. The sale total is 30
    // + 0 + 2 + 1 = 33. Item 0002 is the one without quantity and without sale price.
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    NovoItem(QStringLiteral("0002"), 0, 0, 2.5, "4");
    NovoItem(QStringLiteral("0003"), 2, 1, 100, "5");
    NovoItem(QStringLiteral("0004"), 1, 1, 1000.25, "6");
    TfrmDlgManItensInventario* f = Abrir();
    QStringList linhas;
    TClientDataSet& t = f->Totais();
    for (t.First(); !t.Eof(); t.Next())
        linhas << t.FieldByName(QStringLiteral("DESCRICAO")).AsString() + u'=' +
                      t.FieldByName(QStringLiteral("VALOR")).AsString();
    EXPECT_EQ(
        linhas.join(u'|'),
        QStringLiteral("Qtde. itens sem preço de venda=1|Qtde. itens sem preço de compra=0|"
                       "Qtde. itens sem preço de custo=0|Qtde. itens sem preço de contábil=0|"
                       "Qtde. itens total=4|Qtde. itens sem quantidade=1|Vr. total (preço de venda)=33,00|"
                       "Vr. total (preço de compra)=1.212,25|Vr. total (preço de custo)=1.212,25|"
                       "Vr. total (preço de contábil)=1.212,25|Vr. Custo (Mercadorias)=12,00|"
                       "Vr. Custo (Uso e Consumo)=0,00|Vr. Custo (Imobilizado)=200,00|Vr. Custo (Outros)=1.000,25"));
    Pesquisar();
    f->btnAtualizarClick();  // right after a search without changes
    Alterar(f->Itens().Resultado(), QStringLiteral("0001"), "QUANT", 4);
    // The handler is called directly so that its exception reaches this catch. FAIL() reports the
    // case where nothing is thrown.
    try {
        f->btnAtualizarClick();
        FAIL() << "no error";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Salve as alterações pendentes e tente novamente"));
    }
}

TEST_F(TfrmDlgManItensInventarioTest, SearchWithoutInventoryAndUnknownCode) {
    // Created without Abrir(), which would fill in inventory 900. FForm still takes the form so
    // that the destructor deletes it.
    auto* f = TForm::Create<TfrmDlgManItensInventario>();
    FForm = f;
    try {
        f->btnPesquisarClick();
        FAIL() << "no error";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe um inventário válido e tente novamente"));
    }
    f->edtCodigo->SetAsInteger(901);
    f->edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    EXPECT_TRUE(f->edtDescricao->Text().isEmpty());
}

// Undoing the selected rows leaves the others' changes; Ctrl+Z undoes the
// current row; a second click on a title turns its order around.
TEST_F(TfrmDlgManItensInventarioTest, UndoSelectedRowsAndSortByTitle) {
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    NovoItem(QStringLiteral("0002"), 5, 8, 4);
    NovoItem(QStringLiteral("0003"), 1, 9, 4);
    TfrmDlgManItensInventario* f = Pesquisar();
    TClientDataSet& itens = f->Itens().Resultado();
    for (const char* c : {"0001", "0002", "0003"}) Alterar(itens, QLatin1String(c), "QUANT", 7);
    for (const char* c : {"0001", "0003"}) {
        ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QLatin1String(c), {}));
        // Selection acts on the current row, hence the Locate before it. The cursor ends on 0003,
        // so 0002 has to be located again before its own change is undone.
        f->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    }
    f->actDesfazerSelecionadosExecute();
    EXPECT_EQ(itens.ChangeCount(), 1);
    ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0002"), {}));
    f->actDesfazerRegistro->trigger();
    EXPECT_EQ(itens.ChangeCount(), 0);

    TColumn* quantidade = nullptr;
    for (int i = 0; i < f->dbgResultados->Columns().Count(); ++i)
        if (f->dbgResultados->Columns()[i].FieldName() == QStringLiteral("QUANT"))
            quantidade = &f->dbgResultados->Columns()[i];
    ASSERT_NE(quantidade, nullptr);
    // With the edits undone the quantities are 3, 5 and 1 again, so ascending order is 0003, 0001,
    // 0002. Left at 7 in every row, they would not show any order.
    f->dbgResultadosTitleClick(*quantidade);
    EXPECT_EQ(Codigos(itens), QStringLiteral("0003,0001,0002"));
    f->dbgResultadosTitleClick(*quantidade);
    EXPECT_EQ(itens.IndexName(), QStringLiteral("idx_QUANT$Desc"));
    EXPECT_EQ(Codigos(itens), QStringLiteral("0002,0001,0003"));
}

TEST_F(TfrmDlgManItensInventarioTest, ClosingWithUnsavedChangesAsks) {
    NovoItem(QStringLiteral("0001"), 3, 10, 4);
    TfrmDlgManItensInventario* f = Pesquisar();
    Alterar(f->Itens().Resultado(), QStringLiteral("0001"), "QUANT", 4);
    // No must keep the form alive and the edit pending: FForm would be null had the form been
    // destroyed, and it is checked before f is used again.
    Caixas.Responder(IDNO);
    f->Close();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Fechar"));
    ASSERT_FALSE(FForm.isNull());
    EXPECT_EQ(f->Itens().Resultado().ChangeCount(), 1);
}

}  // namespace tst_fmDlgManItensInventario_impl
