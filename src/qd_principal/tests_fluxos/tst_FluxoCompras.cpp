// A purchase from the need to the order, as the shop's buyer runs it: the
// hammers the shop window needs are asked for on "Lançamento de Solicitações
// de Compras" and the request approved; on "Lançamento de Cotação" a new
// quotation takes the request, two suppliers are invited and their prices
// typed as they gave them, the quotation is started and finished, the
// cheaper offer wins and becomes the supplier's purchase order.
#include "FluxoPrograma.h"

#include <dmCotacao.h>
#include <dmPedidosCompra.h>
#include <dmSolicitacoesCompras.h>
#include <fmCadCotacao.h>
#include <fmCadSolicitacoesCompras.h>
#include <fmDlgEscolheFornecedorItensCotacao.h>
#include <fmDlgSelecionarSolicitacoesCompras.h>
#include <fmLanPedidosCompra.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTreeWidget>

namespace tst_FluxoCompras_impl {

class TFluxoCompras : public TFluxoPrograma {
protected:
    // The demo shop lets its buyer type the prices the suppliers gave him.
    TFluxoCompras() : TFluxoPrograma("compras") {}

    // An action of a screen's menu, clicked once the program idled.
    void Menu(TAction* Acao) {
        Ocioso();
        ASSERT_TRUE(Acao->isEnabled()) << Acao->objectName().toStdString();
        Acao->trigger();
        QCoreApplication::processEvents();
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
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, Grade->visualRect(celula).center());
        QTest::keyClicks(Grade, Texto.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != Grade) << "the cell " << Campo << " opened no editor";
        QTest::keyClicks(editor, Texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // The request's status and its approval's, as one text.
    QString Solicitacao(int Codigo) {
        return Linhas(QStringLiteral("select status || status_aprov from solicitacoes_compras where acodempresa = '1' "
                                     "and codigo = :c"),
                      {{QStringLiteral("c"), Codigo}});
    }
};

}  // namespace tst_FluxoCompras_impl

using namespace tst_FluxoCompras_impl;

TEST_F(TFluxoCompras, ARequestIsQuotedAndTheCheaperOfferBecomesThePurchaseOrder) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));

    // Ten hammers for the shop window, asked for and approved.
    auto* pedir = Abrir<TfrmCadSolicitacoesCompras>("actAbrirCadSolicitacoesCompras");
    ASSERT_TRUE(pedir);
    Passo(QStringLiteral("solicitacao_vazia"));
    Clicar(pedir->tbIncluir);
    Digitar(pedir->edtDescricao, QStringLiteral("MARTELOS PARA A VITRINE"));
    Digitar(pedir->edtCodigoProduto, QStringLiteral("100013"));
    Sair(pedir->edtCodigoProduto);
    EXPECT_EQ(pedir->edtDescricaoProduto->Text(), QStringLiteral("MARTELO DE UNHA 27MM"));
    Digitar(pedir->edtQtde, QStringLiteral("10"));
    Sair(pedir->edtQtde);
    Passo(QStringLiteral("solicitacao_digitada"));
    Clicar(pedir->tbSalvar);
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    Caixas.Limpar();
    const int solicitacao = pedir->edtCodigo->Text().toInt();
    ASSERT_GT(solicitacao, 0);
    EXPECT_EQ(Solicitacao(solicitacao), QStringLiteral("AP"));
    Passo(QStringLiteral("solicitacao_gravada"));

    Aba(pedir->PageControl1, pedir->cboTipoEvento);
    Escolher(pedir->cboTipoEvento, QStringLiteral("000005 - Aprovar"));
    Digitar(pedir->edtDescricaoEvento, QString::fromUtf8("VITRINE DE NATAL"));
    Passo(QStringLiteral("aprovacao"));
    Clicar(pedir->btnRegistrarEvento);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Solicitacao(solicitacao), QStringLiteral("AA"));
    Passo(QStringLiteral("aprovada"));

    // A new quotation beside the one in progress, with the approved request.
    Caixas.Limpar();
    auto* cotar = Abrir<TfrmCadCotacao>("actAbrirCadCotacao");
    ASSERT_TRUE(cotar);
    Passo(QStringLiteral("cotacao_em_andamento"));
    Caixas.Responder(IDYES);
    Clicar(cotar->tbIncluir);
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Atenção, a Cotação No.: 001500")))
        << Caixas.Ultima().Texto.toStdString();
    Caixas.Limpar();
    Digitar(cotar->edtDescricao, QStringLiteral("MARTELOS DA VITRINE"));
    Sair(cotar->edtDescricao);

    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgSelecionarSolicitacoesCompras&>(F);
        Digitar(d.edtFiltro, QStringLiteral("MARTELO"));
        // "Marcar Todos..." of the grid's menu marks the approved requests shown.
        d.actMarcarTodos->trigger();
        EXPECT_EQ(d.cdsSolicitacoes.FieldByName(QStringLiteral("SELECIONADO")).AsString(), QStringLiteral("T"));
        Passo(QStringLiteral("solicitacoes"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    Menu(cotar->actAdicionarSolicitacoesCompras);
    ASSERT_EQ(modal.Executados(), 1);
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Operação realizada com sucesso")))
        << Caixas.Ultima().Texto.toStdString();
    Caixas.Limpar();
    ASSERT_EQ(cotar->Cotacao().Itens().RecordCount(), 1);
    EXPECT_EQ(cotar->Cotacao().Itens().FieldByName(QStringLiteral("qtde")).AsFloat(), 10.0);

    // The two suppliers the buyer called, and what each asked.
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgEscolheFornecedorItensCotacao&>(F);
        for (const char* codigo : {"1", "3"}) {
            Digitar(d.edtCodFornecedor, QLatin1String(codigo));
            Sair(d.edtCodFornecedor);
            QTest::mouseClick(d.btnAdicionar, Qt::LeftButton);
        }
        EXPECT_EQ(d.dbgFornecedores->topLevelItemCount(), 2);
        Passo(QStringLiteral("fornecedores"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    Menu(cotar->actAdicionarFornecedorTodosOsItens);
    ASSERT_EQ(modal.Executados(), 2);
    TClientDataSet& ofertas = cotar->Cotacao().Fornecedores();
    ASSERT_EQ(ofertas.RecordCount(), 2);
    TDBGrid* grade = cotar->dbgFornecedores;
    for (int linha = 0; linha < 2; ++linha) {
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualRect(Celula(grade, linha, "cod_fornecedor")).center());
        const bool primeiro = ofertas.FieldByName(QStringLiteral("cod_fornecedor")).AsInteger() == 1;
        DigitarNaGrade(grade, linha, "vr_unit", primeiro ? QStringLiteral("27,50") : QStringLiteral("25,90"));
    }
    QTest::keyClick(grade, Qt::Key_Up);  // leaves the row typed
    Passo(QStringLiteral("precos"));
    Clicar(cotar->tbSalvar);
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    Caixas.Limpar();
    const int cotacao = cotar->Cotacao().GetId();
    ASSERT_GT(cotacao, 0);
    EXPECT_EQ(Linhas(QStringLiteral("select cf.cod_fornecedor || '|' || cf.vr_unit from cotacao_forn cf join cotacao_itens "
                                    "ci on ci.row_id = cf.cotacao_item_id where ci.cotacao_id = :c order by 1"),
                     {{QStringLiteral("c"), cotacao}}),
              QStringLiteral("1|27.5000;3|25.9000"));

    // Started, finished, won by the cheaper offer, ordered.
    Menu(cotar->actIniciarCotacao);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Caixas.Responder(IDYES);
    Menu(cotar->actFinalizarCotacao);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cotação finalizada com sucesso"));
    Menu(cotar->actDefinirGanhadorPeloMenorPreco);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso"));
    EXPECT_EQ(cotar->cboGanhadores->currentText(), QStringLiteral("Sim"));
    Passo(QStringLiteral("ganhador"));
    Caixas.Limpar();
    Caixas.Responder(IDNO);
    Menu(cotar->actCriarPedidosDeCompra);
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Operação realizada com sucesso em ")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select p.acodfornecedor, trim(i.produto_id), cast(i.qtde as integer), "
                                    "cast(i.valorunit * 100 as integer) from pedidos p join itemspedido i on i.pedido_id "
                                    "= p.id where p.tipo = 'C' and p.acodempresa = '1' and p.cotacao_id = :c"),
                     {{QStringLiteral("c"), cotacao}}),
              QStringLiteral("3:100013:10:2590"));

    // The order, opened from the winning offer.
    ASSERT_TRUE(ofertas.Locate(QStringLiteral("cod_fornecedor"), 3));
    Menu(cotar->actAbrirPedidoCompra);
    TfrmLanPedidosCompra* pedido = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = dynamic_cast<TfrmLanPedidosCompra*>(w)) pedido = p;
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->Pedido().Itens().RecordCount(), 1);
    EXPECT_EQ(pedido->Pedido().Itens().FieldByName(QStringLiteral("produto_id")).AsString().trimmed(),
              QStringLiteral("100013"));
    if (Janela->isAncestorOf(pedido)) {
        Passo(QStringLiteral("pedido"));
    } else {
        Passo(QStringLiteral("pedido"), *pedido);
        delete pedido;
    }
}
