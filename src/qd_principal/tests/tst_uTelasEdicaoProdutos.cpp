// The bulk product editing of the hub on the demo database: it opens from its
// action, lists the demo's products the filter selects, and saves a change
// typed in the grid.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <Variants.h>
#include <fmManProdutos.h>
#include <frFiltrosManProdutos.h>

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasEdicaoProdutos_impl {

class TEdicaoProdutosHubTest : public THubDemo {};

TEST_F(TEdicaoProdutosHubTest, OpensFromItsActionListsTheDemoAndSaves) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManProdutos"))->Execute());
    std::unique_ptr<TfrmManProdutos> tela(Aberta<TfrmManProdutos>("frmManProdutos"));
    ASSERT_NE(tela, nullptr);
    tela->resize(1340, 680);
    TfmeFiltrosManProdutos& filtros = *tela->fmeFiltros;
    filtros.cboCampo->setCurrentIndex(0);
    filtros.edtProcura->SetText(QStringLiteral("10000"));
    tela->btnPesquisarClick();
    const QString esperados =
        VarToStr(Consultar(QStringLiteral("select count(*) from produtos p where p.acodproduto like '10000%' and "
                                          "p.linativo = 'F' and p.lbalanco = 'F'"))
                     .value(0)
                     .value(0));
    TClientDataSet& d = tela->cdsDados();
    ASSERT_GT(d.RecordCount(), 0);
    EXPECT_EQ(QString::number(d.RecordCount()), esperados);
    EXPECT_EQ(tela->edtQtdeReg->Text(), esperados);
    d.First();
    const QString codigo = d.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
    d.Edit();
    d.FieldByName(QStringLiteral("ncomisvend")).SetText(QStringLiteral("3,5"));
    d.Post();
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_demo"));
    Caixas.Responder(IDYES);
    tela->actSalvar->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(Consultar(QStringLiteral("select ncomisvend from produtos where acodproduto = :c"),
                        {{QStringLiteral("c"), codigo}})
                  .value(0)
                  .value(0)
                  .toDouble(),
              3.5);
    EXPECT_EQ(d.ChangeCount(), 0);
}

}  // namespace tst_uTelasEdicaoProdutos_impl
