// A new product, from the registry to the customer: the administrator types
// it on the product screen with what a sale needs (price, unit, NCM, the tax
// situation), saves and closes the screen; then on "Emissão de Notas de Venda
// - Sem Pedido" he sells it to a demo customer paid in cash into the shop's
// cash box, and the fake SEFAZ authorises the note. The screen closes after.
#include "FluxoPrograma.h"
#include "SefazEmissaoTeste.h"

#include <dmCadProdutos.h>
#include <dmProdutos.h>
#include <fmCadProdutos.h>
#include <fmCustomEmiNotaFiscalSaiVendaSemPedido.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmEmiNFeSaiVendaSemPedido.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace tst_FluxoProdutoVendido_impl {

class TFluxoProdutoVendido : public TFluxoPrograma {
protected:
    TFluxoProdutoVendido() : TFluxoPrograma("produto_vendido") {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao_sefaz.ini")));
    }
    ~TFluxoProdutoVendido() override { Estacao.Desligar(); }

    // The screen's window closed as the X does; false while it stays.
    bool Fechar(QWidget* Tela) {
        QMdiSubWindow* janela = qobject_cast<QMdiSubWindow*>(Tela->parentWidget());
        if (!janela) return false;
        janela->close();
        QCoreApplication::processEvents();
        return !Janela->MDIClient()->subWindowList().contains(janela);
    }

    // The product typed from an empty form with what a sale needs, saved,
    // the screen closed; its code, as the system gave it.
    void CriarProduto(QString& Codigo) {
        auto* f = Abrir<TfrmCadProdutos>("actAbrirCadProdutos");
        ASSERT_TRUE(f);
        Clicar(f->tbIncluir);
        ASSERT_EQ(f->Produtos().GetDataSet().State(), dsInsert);
        Digitar(f->edtDescricao, QStringLiteral("PARAFUSO FRANCES 5/16"));
        Sair(f->edtDescricao);
        Aba(f->PageControl1, f->edtPrecos[1]);
        Digitar(f->edtPrecos[1], QStringLiteral("12,50"));
        Sair(f->edtPrecos[1]);
        // No cost yet: the margin waits for it, with no word.
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Passo(QStringLiteral("preco"));

        // The taxes as the demo's hardware has them: screws' NCM, the tax
        // situation of goods whose ICMS was withheld before.
        auto* ncm = Campo<TDBEdit>(f, "edtClass_Fiscal");
        auto* cst = Campo<TDBEdit>(f, "edtSituacaoTrib");
        auto* tributacao = Campo<QComboBox>(f, "ztDbValueCombobox1");
        ASSERT_TRUE(ncm && cst && tributacao);
        Aba(f->PageControl1, ncm);
        Digitar(ncm, QStringLiteral("73181500"));
        Sair(ncm);
        Digitar(cst, QStringLiteral("060"));
        Sair(cst);
        Escolher(tributacao, QStringLiteral("F - Subst"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Passo(QStringLiteral("tributos"));

        // Its unit, as the refusal of a product without one asks.
        Aba(f->PageControl1, f->dbgProdutosUnidades);
        f->dbgProdutosUnidades->setFocus();
        QTest::keyClick(f->dbgProdutosUnidades, Qt::Key_Down);
        ASSERT_EQ(f->Dados().cdsProdutosUnidades.State(), dsInsert);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& D) {
            auto* o = D.findChild<QLineEdit*>(QStringLiteral("edtWhat"));
            if (!o) return int(mrCancel);
            Digitar(o, QStringLiteral("UN"));
            QTest::mouseClick(D.findChild<QWidget*>(QStringLiteral("btnPesquisar")), Qt::LeftButton);
            QTest::mouseClick(D.findChild<QWidget*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return int(D.ModalResult());
        });
        QTest::keyClick(f->dbgProdutosUnidades, Qt::Key_F3);
        Celula(f->dbgProdutosUnidades, 2, QStringLiteral("1"));
        Passo(QStringLiteral("unidade"));

        Caixas.Limpar();
        Clicar(f->tbSalvar);
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Passo(QStringLiteral("produto_gravado"));
        Codigo = Linhas(QStringLiteral("select trim(acodproduto) from produtos where acodempresa = '1' and "
                                       "adescricao = 'PARAFUSO FRANCES 5/16'"));
        ASSERT_FALSE(Codigo.isEmpty());
        EXPECT_EQ(Linhas(QStringLiteral("select nprecovenda, class_fiscal, asituacaotrib, alegendaaliquota from produtos "
                                        "where acodempresa = '1' and acodproduto = :c"),
                         {{QStringLiteral("c"), Codigo}}),
                  QStringLiteral("12,5:73181500:060:F"));
        // Saved, the screen closes without a question.
        ASSERT_TRUE(Fechar(f));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }

    // The product's first stock, as the stock keeper gives it from the menu:
    // "Inicialização do estoque inicial do produto por setor", the code typed,
    // the quantity typed on the station's sector, Ok confirmed.
    void DarEstoque(const QString& Codigo, const QString& Quantidade) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgInicializarEstoqueSetor&>(F);
            Digitar(d.edtIdentProduto, Codigo);
            Sair(d.edtIdentProduto);
            EXPECT_EQ(d.edtDescricao->text(), QStringLiteral("PARAFUSO FRANCES 5/16"));
            // The counter's sector, the first of the goods.
            EXPECT_TRUE(d.dbgEstoque->isEnabled());
            EXPECT_TRUE(d.cdsEstoque.Locate(QStringLiteral("ID"), 1));
            const QModelIndex celula = d.dbgEstoque->model()->index(d.dbgEstoque->currentIndex().row(), 3);
            QTest::mouseClick(d.dbgEstoque->viewport(), Qt::LeftButton, {}, d.dbgEstoque->visualRect(celula).center());
            QTest::keyClicks(d.dbgEstoque, Quantidade.left(1));
            QWidget* editor = QApplication::focusWidget();
            EXPECT_TRUE(editor && editor != d.dbgEstoque);
            if (editor) {
                QTest::keyClicks(editor, Quantidade.mid(1));
                QTest::keyClick(editor, Qt::Key_Return);
            }
            Passo(QStringLiteral("estoque_inicial"), F);
            Caixas.Limpar();
            Caixas.Responder(IDYES);
            QWidget* ok = Campo<QWidget>(&F, "btnOk");
            QWidget* fechar = Campo<QWidget>(&F, "btnCancela");
            if (!ok || !fechar) return int(mrCancel);
            EXPECT_TRUE(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação realizada com sucesso"));
            QTest::mouseClick(fechar, Qt::LeftButton);
            return int(F.ModalResult());
        });
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirInicializarEstoquePorSetor"))->Execute());
        EXPECT_EQ(modal.Executados(), 1);
    }

    SefazEmissaoTeste::TEstacao Estacao;
};

}  // namespace tst_FluxoProdutoVendido_impl

using namespace tst_FluxoProdutoVendido_impl;

// The price typed before the product's first purchase (no cost yet) is
// taken without a word; the product saved, its screen closes.
TEST_F(TFluxoProdutoVendido, ANewProductIsTypedWithWhatASaleNeedsAndItsScreenCloses) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    QString codigo;
    CriarProduto(codigo);
}

// A product nobody stocked yet is refused by the sale ("quantidade
// insuficiente"): its first ten come in through the stock initialisation.
TEST_F(TFluxoProdutoVendido, ANewProductIsSoldOnAnAuthorisedNFeAndBothScreensClose) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    QString codigo;
    CriarProduto(codigo);
    if (HasFatalFailure()) return;
    DarEstoque(codigo, QStringLiteral("10"));
    if (HasFatalFailure()) return;
    Caixas.Limpar();
    EXPECT_EQ(Linhas(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodempresa = "
                                    "'1' and acodproduto = :c and setor_id = 1"),
                     {{QStringLiteral("c"), codigo}}),
              QStringLiteral("10"));

    // The sale without an order: customer, seller, the line, the cash.
    auto* venda = Abrir<TfrmEmiNFeSaiVendaSemPedido>("actEmiNFeVendaSemPedido");
    ASSERT_TRUE(venda);
    Passo(QStringLiteral("venda_vazia"));
    ASSERT_NO_FATAL_FAILURE(CabecalhoDaVendaDeMaria(venda));
    Passo(QStringLiteral("cliente"));

    Aba(venda->PageControl1, venda->dbgItems);
    venda->dbgItems->setFocus();
    QTest::keyClick(venda->dbgItems, Qt::Key_Down);
    ASSERT_EQ(venda->Itens().State(), dsInsert);
    Celula(venda->dbgItems, 0, codigo);
    EXPECT_EQ(venda->Itens().FieldByName(QStringLiteral("descr_servico")).AsString(),
              QStringLiteral("PARAFUSO FRANCES 5/16"))
        << codigo.toStdString() << " typed as "
        << venda->Itens().FieldByName(QStringLiteral("acodproduto")).AsString().toStdString();
    Celula(venda->dbgItems, 3, QStringLiteral("4"));
    // Down ends the line, as the user goes on to the next.
    QTest::keyClick(venda->dbgItems, Qt::Key_Down);
    EXPECT_EQ(venda->Itens().State(), dsBrowse);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("item"));
    EXPECT_EQ(venda->Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency(50));

    Aba(venda->PageControl1, venda->dlcbFormaPgto);
    Escolher(venda->dlcbFormaPgto, QStringLiteral("DINHEIRO"));
    Digitar(venda->edtValorPgto, QStringLiteral("50,00"));
    Clicar(venda->btnLancarPgto);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(venda->Pgtos().RecordCount(), 1);
    // The shop's cash box.
    Escolher(venda->dlcbContas, QStringLiteral("CAIXA DA LOJA"));
    Passo(QStringLiteral("pagamento"));

    Clicar(venda->MainToolBar, venda->actEmitir);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"))
        << Estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("nota_autorizada"));
    EXPECT_EQ(Linhas(QStringLiteral("select n.astatus, i.nqtde, n.valor_contabil from notas n join notas_items i on "
                                    "i.nota_id = n.id where n.acodempresa = '1' and n.modelo = '55' and "
                                    "i.acodproduto = :c"),
                     {{QStringLiteral("c"), codigo}}),
              QStringLiteral("E:4:50"))
        << Estacao.Sefaz.Log().toStdString();
    // The four sold left the counter's sector.
    EXPECT_EQ(Linhas(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodempresa = "
                                    "'1' and acodproduto = :c and setor_id = 1"),
                     {{QStringLiteral("c"), codigo}}),
              QStringLiteral("6"));

    Caixas.Limpar();
    ASSERT_TRUE(Fechar(venda));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("fechado"));
}
