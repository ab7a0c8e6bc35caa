// The purchase-needs screen: products listed with the month's plan as the
// default quantity, the analysis in the grid, the order typed in its cells
// (a bad value told and the row kept), the supplier tree and the file.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmConNecesCompraProducao.h>
#include <uAppCoreExcecoes.h>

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

}  // namespace tst_fmConNecesCompraProducao_impl
