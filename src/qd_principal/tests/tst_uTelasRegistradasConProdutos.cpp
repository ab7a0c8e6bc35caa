// The product query on the demo database: opened by its hub action and by
// the outdated-price alert, it finds the demo catalogue's products.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmConProdutos.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uTelasRegistradasConProdutos_impl {

class TConProdutosDemoTest : public TEstacaoDemo {
protected:
    TConProdutosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TConProdutosDemoTest() override {
        for (TfrmConProdutos* f : Abertas()) delete f;
        FDm.reset();
    }
    static QList<TfrmConProdutos*> Abertas() {
        QList<TfrmConProdutos*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TfrmConProdutos*>(w)) r << f;
        return r;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasConProdutos_impl

using namespace tst_uTelasRegistradasConProdutos_impl;

TEST_F(TConProdutosDemoTest, OpensFromItsActionAndFindsTheDemoProducts) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConProdutos"))->Execute());
    ASSERT_EQ(Abertas().size(), 1);
    TfrmConProdutos& f = *Abertas().first();
    EXPECT_EQ(f.Caption(), QStringLiteral("Consulta de Produtos"));
    f.cboCampo->setCurrentIndex(1);
    f.edtProcura->SetText(QStringLiteral("chave de fenda"));
    f.chkAtivarLegenda->setChecked(true);
    f.btnPesquisarClick();
    ASSERT_GT(f.cdsDados.RecordCount(), 0);
    for (f.cdsDados.First(); !f.cdsDados.Eof(); f.cdsDados.Next())
        EXPECT_TRUE(f.cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString().startsWith(QStringLiteral("CHAVE DE FENDA")));
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("100001"), {}));
    EXPECT_TRUE(f.cdsSetores.FindField(QStringLiteral("LOJA")));
    f.resize(1280, 720);
    FotografarWidget(f, QStringLiteral("demo_fmConProdutos"));
}

TEST_F(TConProdutosDemoTest, OutdatedPriceAlertOpensTheScreenOnTheStaleProductsWithStock) {
    MainFormController->AbrirConsultaPrecosDesatualizados();
    ASSERT_EQ(Abertas().size(), 1);
    TfrmConProdutos& f = *Abertas().first();
    EXPECT_TRUE(f.chkPrecoDesatualizado->isChecked());
    EXPECT_TRUE(f.chkEstoque->isChecked());
    // The demo keeps prices older than its 180 days on products in stock.
    ASSERT_GT(f.cdsDados.RecordCount(), 0);
    for (f.cdsDados.First(); !f.cdsDados.Eof(); f.cdsDados.Next())
        EXPECT_GT(f.cdsDados.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat(), 0);
    f.resize(1280, 720);
    FotografarWidget(f, QStringLiteral("demo_fmConProdutos_precos"));
}
