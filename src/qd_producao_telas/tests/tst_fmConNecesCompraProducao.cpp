// The purchase-needs screen: products listed with the month's plan as the
// default quantity, the analysis in the grid, the order typed in its cells
// (a bad value told and the row kept), the supplier tree and the file.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <PlanilhasLidas.h>
#include <fmConNecesCompraProducao.h>
#include <fmDlgPesquisaForn.h>
#include <ztButton.h>
#include <uAppCoreExcecoes.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConNecesCompraProducao_impl {

class TNecesCompraTelaTest : public TTelasProducao {
protected:
    TNecesCompraTelaTest() {
        Executar(QStringLiteral("insert into tab_ano_mes (ano, mes) values (2026, 12)"));
        Executar(QStringLiteral("insert into pcp_mapa_producao (acodempresa, acodproduto, ano_mes_id, qtde_produzir) "
                                "select '1', '1000', id, 15 from tab_ano_mes"));
        Estoque(QStringLiteral("2001"), 6, 12);
        NovoFornecedor(7, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
        Gravar();
        f.reset(TForm::Create<TfrmConNecesCompraProducao>());
        f->Hoje = QDate(2026, 12, 17);
        f->show();
    }
    void Digitar(int Linha, int Coluna, const QString& Texto) { f->dbgNecesCompra->item(Linha, Coluna)->setText(Texto); }
    TFormPtr<TfrmConNecesCompraProducao> f;
};

TEST_F(TNecesCompraTelaTest, AnalysisTypedOrderAndSupplierTree) {
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtQtdProduzir->AsInteger(), 15);  // the month's plan
    f->btnLancarClick();
    ASSERT_EQ(f->dbgProdProduzir->rowCount(), 1);
    f->btnAnalisarClick();
    // 2001: 15 × 2 = 30 against 12; 2002: 15 × 0,5 = 7,5 against 50.
    ASSERT_EQ(f->dbgNecesCompra->rowCount(), 2);
    EXPECT_EQ(f->dbgNecesCompra->item(0, 3)->text(), QStringLiteral("30,00"));
    EXPECT_EQ(f->dbgNecesCompra->item(0, 5)->text(), QStringLiteral("18,00"));
    EXPECT_EQ(f->dbgNecesCompra->item(1, 5)->text(), QStringLiteral("0,00"));
    Digitar(0, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("-2"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quantidade inválida"));
    EXPECT_EQ(f->dbgNecesCompra->item(0, TfrmConNecesCompraProducao::colAPedir)->text(), QStringLiteral("0,00"));
    Digitar(0, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("18"));
    Digitar(0, TfrmConNecesCompraProducao::colPreco, QStringLiteral("2,50"));
    Digitar(0, TfrmConNecesCompraProducao::colIPI, QStringLiteral("10"));
    Digitar(0, TfrmConNecesCompraProducao::colCodForn, QStringLiteral("7"));
    EXPECT_EQ(f->dbgNecesCompra->item(0, 13)->text(), QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    EXPECT_EQ(f->dbgNecesCompra->item(0, TfrmConNecesCompraProducao::colSubTotal)->text(), QStringLiteral("49,50"));
    EXPECT_EQ(f->edtTotal->Text(), QStringLiteral("49,50"));
    FotografarWidget(*f, QStringLiteral("fmConNecesCompraProducao"));
    f->btnResumoGeralClick();
    ASSERT_EQ(f->vstResumo->topLevelItemCount(), 1);
    EXPECT_EQ(f->vstResumo->topLevelItem(0)->text(2), QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    ASSERT_EQ(f->vstResumo->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(f->vstResumo->topLevelItem(0)->child(0)->text(7), QStringLiteral("49,50"));
    EXPECT_EQ(f->edtVrTotal->Text(), QStringLiteral("49,50"));
    FotografarWidget(*f, QStringLiteral("fmConNecesCompraProducao_resumo"));

    const QString arquivo = QDir::current().filePath(QStringLiteral("2026-12 - Necessidade de Compra.cds"));
    f->SalvarNecessidade(arquivo);
    const QList<TNecesCompra> antes = f->Necessidade.Necessidades;
    f->btnNovoClick();
    EXPECT_EQ(f->dbgNecesCompra->rowCount(), 0);
    f->RecuperarNecessidade(arquivo);
    EXPECT_EQ(f->Necessidade.Necessidades, antes);
    EXPECT_EQ(f->dbgNecesCompra->item(0, TfrmConNecesCompraProducao::colSubTotal)->text(), QStringLiteral("49,50"));
}

TEST_F(TNecesCompraTelaTest, NothingToAnalyseOrToSum) {
    EXPECT_THROW(f->btnAnalisarClick(), uAppCore::EValidationError);
    EXPECT_THROW(f->btnResumoGeralClick(), uAppCore::EValidationError);
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    f->btnLancarClick();
    f->btnAnalisarClick();
    try {
        f->btnResumoGeralClick();
        ADD_FAILURE();
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um valor na "
                                              "coluna 'Preço Unt.'"));
    }
}

// Enter walks the cells the user types in, row after row.
TEST(TNecesCompraEnterTest, EnterWalksTheTypedColumnsThenTheNextRow) {
    using T = TfrmConNecesCompraProducao;
    const struct {
        int Linha, Coluna, Linhas;
        std::pair<int, int> Seguinte;
    } casos[] = {
        {0, T::colUnd, 3, {0, T::colAPedir}},       {0, T::colAPedir, 3, {0, T::colPreco}},
        {0, T::colIPI, 3, {0, T::colRefForn}},      {0, T::colRefForn, 3, {0, T::colCodForn}},
        {0, T::colCodForn, 3, {1, T::colAPedir}},   {1, 14, 3, {2, T::colAPedir}},
        {2, T::colCodForn, 3, {2, T::colAPedir}},   {0, 0, 1, {0, 1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(T::CelulaSeguinte(c.Linha, c.Coluna, c.Linhas), c.Seguinte) << c.Linha << "," << c.Coluna;
}

// The analytic summary per supplier, its rows to a new purchase order (the
// hub's purchase-order screen stands behind the service) with a line in the
// history, the quotation sheet of every supplier read back from its .xlsx,
// and F3 on the grid choosing the row's supplier.
class TNecesCompraResumoTest : public TNecesCompraTelaTest {
protected:
    TNecesCompraResumoTest() {
        NovoFornecedor(8, QStringLiteral("FERRAGENS SUL"), {{QStringLiteral("linativo"), QStringLiteral("F")}});
        Gravar();
        FAnterior = TfrmConNecesCompraProducao::Servicos().AbrirPedidoCompra;
        TfrmConNecesCompraProducao::Servicos().AbrirPedidoCompra = [this](const TPedidoCompraNecessidade& P) {
            Pedidos << P;
        };
        f->edtCodProduto->SetText(QStringLiteral("1000"));
        f->edtCodProdutoExit();
        f->btnLancarClick();
        f->btnAnalisarClick();
        // 2001 (18 at 2,50 + 10 %) from the apostrophe's supplier, 2002 (7 at 4) from the other.
        Digitar(0, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("18"));
        Digitar(0, TfrmConNecesCompraProducao::colPreco, QStringLiteral("2,50"));
        Digitar(0, TfrmConNecesCompraProducao::colIPI, QStringLiteral("10"));
        Digitar(0, TfrmConNecesCompraProducao::colRefForn, QStringLiteral("TB-30"));
        Digitar(0, TfrmConNecesCompraProducao::colCodForn, QStringLiteral("7"));
        Digitar(1, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("7"));
        Digitar(1, TfrmConNecesCompraProducao::colPreco, QStringLiteral("4"));
        Digitar(1, TfrmConNecesCompraProducao::colCodForn, QStringLiteral("8"));
    }
    ~TNecesCompraResumoTest() override { TfrmConNecesCompraProducao::Servicos().AbrirPedidoCompra = FAnterior; }
    QStringList Linha(int L) {
        QStringList l;
        for (int c = 0; c < f->dbgResumo->columnCount(); ++c) l << f->dbgResumo->item(L, c)->text();
        return l;
    }
    QList<TPedidoCompraNecessidade> Pedidos;
    std::function<void(const TPedidoCompraNecessidade&)> FAnterior;
};

// A second branch of the firm (same legal name, another code): two entries
// of one caption, each with its own row and its own order.
TEST_F(TNecesCompraResumoTest, TwoSuppliersOfOneNameGetTheirOwnOrders) {
    NovoFornecedor(9, QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    Gravar();
    Digitar(1, TfrmConNecesCompraProducao::colCodForn, QStringLiteral("9"));
    f->btnResumoAnaliticoClick();
    ASSERT_EQ(f->cboFornecedor->count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->cboFornecedor->itemText(i), QStringLiteral("MADEIREIRA D'OESTE LTDA"));
        f->cboFornecedor->setCurrentIndex(i);
        f->cboFornecedorChange();
        ASSERT_EQ(f->dbgResumo->rowCount(), 1);
        f->btnGerarPedidoCompra->click();
    }
    ASSERT_EQ(Pedidos.size(), 2);
    EXPECT_EQ(Pedidos[0].CodFornecedor, 7);
    EXPECT_EQ(Pedidos[1].CodFornecedor, 9);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Pedidos[i].Itens.size(), 1);
    EXPECT_EQ(Pedidos[0].Itens[0].CodProd, QStringLiteral("2001"));
    EXPECT_EQ(Pedidos[1].Itens[0].CodProd, QStringLiteral("2002"));
}

TEST_F(TNecesCompraResumoTest, AnalyticSummaryPerSupplierToAPurchaseOrder) {
    // Choosing the tab builds the summary as the button does.
    f->pgcNecessidade->setCurrentWidget(f->tbsResumoAnalitico);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(f->cboFornecedor->count(), 2);
    EXPECT_EQ(f->cboFornecedor->itemText(0), QStringLiteral("MADEIREIRA D'OESTE LTDA"));
    EXPECT_EQ(f->cboFornecedor->currentIndex(), 0);
    ASSERT_EQ(f->dbgResumo->rowCount(), 1);
    EXPECT_EQ(Linha(0), (QStringList{QStringLiteral("2001"), QString(), QStringLiteral("TB-30"),
                                     f->Necessidade.Necessidades[0].DescProd, QStringLiteral("UN"),
                                     QStringLiteral("18,00"), QStringLiteral("2,50"), QStringLiteral("10,00"),
                                     QStringLiteral("49,50")}));
    EXPECT_EQ(f->lblItens->text(), QStringLiteral("Ítens: 1"));
    EXPECT_EQ(f->edtTotalResumoAnalitico->Text(), QStringLiteral("49,50"));
    f->cboFornecedor->setCurrentIndex(1);
    f->cboFornecedorChange();
    ASSERT_EQ(f->dbgResumo->rowCount(), 1);
    EXPECT_EQ(f->dbgResumo->item(0, 0)->text(), QStringLiteral("2002"));
    EXPECT_EQ(f->edtTotalResumoAnalitico->Text(), QStringLiteral("28,00"));

    f->cboFornecedor->setCurrentIndex(0);
    f->cboFornecedorChange();
    FotografarWidget(*f, QStringLiteral("fmConNecesCompraProducao_analitico"));
    f->btnGerarPedidoCompra->click();
    ASSERT_EQ(Pedidos.size(), 1);
    EXPECT_EQ(Pedidos[0].CodFornecedor, 7);
    ASSERT_EQ(Pedidos[0].Itens.size(), 1);
    EXPECT_EQ(Pedidos[0].Itens[0].CodProd, QStringLiteral("2001"));
    EXPECT_EQ(Pedidos[0].Itens[0].QtdAPedir, 18);
    EXPECT_EQ(Pedidos[0].Itens[0].PrecoProd, Currency(2.5));
    EXPECT_EQ(Pedidos[0].Itens[0].RefProdForn, QStringLiteral("TB-30"));
    EXPECT_TRUE(f->mmoResumo->toPlainText().startsWith(QStringLiteral("7 - MADEIREIRA D'OESTE LTDA - 49,50 - ")))
        << f->mmoResumo->toPlainText().toStdString();

    // Rows without a subtotal leave nothing to summarise.
    Digitar(0, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("0"));
    Digitar(1, TfrmConNecesCompraProducao::colAPedir, QStringLiteral("0"));
    f->pgcNecessidade->setCurrentWidget(f->tbsNecessidade);
    f->pgcNecessidade->setCurrentWidget(f->tbsResumoAnalitico);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("É necessário informar uma quantidade na coluna 'A Pedir' e um "
                                                    "valor na coluna 'Preço Unt.'"));
    EXPECT_EQ(f->pgcNecessidade->currentWidget(), f->tbsNecessidade);

    // "Novo" empties the summary and keeps the history of the orders started.
    const QString historico = f->mmoResumo->toPlainText();
    f->btnNovoClick();
    EXPECT_EQ(f->cboFornecedor->count(), 0);
    EXPECT_EQ(f->dbgResumo->rowCount(), 0);
    EXPECT_EQ(f->mmoResumo->toPlainText(), historico);
}

TEST_F(TNecesCompraResumoTest, QuotationSheetHoldsEverySuppliersRows) {
    const QString xlsx = QDir::current().filePath(QStringLiteral("cotacao.xlsx"));
    ASSERT_TRUE(f->GerarPlanilhaCotacao(xlsx));
    const QList<QStringList> celulas = QdTeste::CelulasXlsx(xlsx);
    ASSERT_GE(celulas.size(), 3);
    EXPECT_EQ(celulas[0], (QStringList{QStringLiteral("Código"), QStringLiteral("Referencia"),
                                       QStringLiteral("Referencia Forn."), QStringLiteral("Descrição"),
                                       QStringLiteral("Und"), QStringLiteral("Qtd")}));
    ASSERT_EQ(celulas.size(), 3);
    EXPECT_EQ(celulas[1].value(0), QStringLiteral("2001"));
    EXPECT_EQ(celulas[1].value(2), QStringLiteral("TB-30"));
    EXPECT_EQ(celulas[2].value(0), QStringLiteral("2002"));
    EXPECT_EQ(celulas[2].value(4), QStringLiteral("KG"));
}

TEST_F(TNecesCompraResumoTest, F3OnTheGridChoosesTheRowsSupplier) {
    Modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPesquisaForn&>(Form);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaForn::CampoPorNome);
        d.edtWhat->SetText(QStringLiteral("FERRAGENS"));
        d.btnPesquisar->Click();
        EXPECT_TRUE(d.Query1.Active() && d.Query1.Locate(QStringLiteral("ACODFORNECEDOR"), 8));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    f->dbgNecesCompra->setFocus();
    f->dbgNecesCompra->setCurrentCell(0, TfrmConNecesCompraProducao::colCodForn);
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, 0);
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->Necessidade.Necessidades[0].CodFornecedor, 8);
    EXPECT_EQ(f->dbgNecesCompra->item(0, 13)->text(), QStringLiteral("FERRAGENS SUL"));
}

}  // namespace tst_fmConNecesCompraProducao_impl
