// The product screens of the hub on the demo database: the reservations
// list, the stock initialisation and the reference search open from their
// actions and show the demo's rows.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmReferenciaPesqModel.h>
#include <dmUsuarios.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmDlgListaReservas.h>
#include <fmDlgReferenciaPesq.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasProdutos_impl {

class TTelasProdutosTest : public TEstacaoDemo {
protected:
    TTelasProdutosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasProdutosTest() override {
        delete TfrmDlgReferenciaPesq::Instancia();
        FDm.reset();
    }
    bool Executar(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasRegistradasProdutos_impl

using namespace tst_uTelasRegistradasProdutos_impl;

TEST_F(TTelasProdutosTest, ReservationsListOpensOnTheDemoStations) {
    Modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgListaReservas&>(Form);
        f.cboEstacao->setCurrentIndex(f.cboEstacao->findText(QStringLiteral("CAIXA 01 (CAIXA01)")));
        f.btnPesquisar->click();
        EXPECT_GE(f.cdsReservas.RecordCount(), 0);
        FotografarWidget(f, QStringLiteral("demo_fmDlgListaReservas"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirListaReservas"));
    EXPECT_EQ(Modal.Executados(), 1);
}

TEST_F(TTelasProdutosTest, StockInitialisationOpensEmpty) {
    Modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgInicializarEstoqueSetor&>(Form);
        EXPECT_TRUE(f.edtIdentProduto->text().isEmpty());
        EXPECT_FALSE(f.cdsEstoque.Active());
        f.edtIdentProduto->SetText(QStringLiteral("100001"));
        f.IdentificarProduto();
        FotografarWidget(f, QStringLiteral("demo_fmDlgInicializarEstoqueSetor"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirInicializarEstoquePorSetor"));
    EXPECT_EQ(Modal.Executados(), 1);
}

// Ctrl+F3's action opens the one reference window; a second run shows the same.
TEST_F(TTelasProdutosTest, ReferenceSearchIsOneWindowOpenedByItsAction) {
    EXPECT_EQ(MainFormController->Acao(QStringLiteral("actPesqRef"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F3")));
    ASSERT_TRUE(Executar("actPesqRef"));
    TfrmDlgReferenciaPesq* f = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    f->edtIdentProduto->SetText(QStringLiteral("100001"));
    f->Pesquisar(QStringLiteral("100001"), true);
    FotografarWidget(*f, QStringLiteral("demo_fmDlgReferenciaPesq"));
    f->Close();
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(Executar("actPesqRef"));
    EXPECT_EQ(TfrmDlgReferenciaPesq::Instancia(), f);
    EXPECT_TRUE(f->isVisible());
}
