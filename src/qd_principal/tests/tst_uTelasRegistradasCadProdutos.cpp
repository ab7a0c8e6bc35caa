// The product registry opened by the hub's action on the demo database, as
// user 0 opens it: a demo product with its lists is shown, changed and saved.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmCadProdutos.h>
#include <dmMainFormController.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasCadProdutos_impl {

class TTelasCadProdutosTest : public TEstacaoDemo {
protected:
    TTelasCadProdutosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasCadProdutosTest() override {
        delete FForm.data();
        FDm.reset();
    }
    TfrmCadProdutos* Abrir() {
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadProdutos"))->Execute());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TfrmCadProdutos*>(w)) FForm = f;
        return FForm.data();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TfrmCadProdutos> FForm;
};

}  // namespace tst_uTelasRegistradasCadProdutos_impl

using namespace tst_uTelasRegistradasCadProdutos_impl;

TEST_F(TTelasCadProdutosTest, TheRegistryOpensADemoProductAndSavesAChange) {
    TfrmCadProdutos* f = Abrir();
    ASSERT_TRUE(f);
    f->edtCodigo->SetText(QStringLiteral("100201"));
    f->SairDoCodigo();
    EXPECT_EQ(f->Produtos().GetDescricao(), QString::fromUtf8("JOGO DE CHAVES ALLEN 9 PEÇAS"));
    EXPECT_EQ(f->edtNomeFornecedor->Text(), QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.RecordCount(), 1);
    EXPECT_EQ(f->Dados().cdsSemelhantes.RecordCount(), 2);
    EXPECT_EQ(f->Dados().cdsFornecedores.RecordCount(), 2);
    for (int i = 0; i < f->PageControl1->count(); ++i) {
        f->PageControl1->setCurrentIndex(i);
        FotografarWidget(*f, QStringLiteral("demo_fmCadProdutos_%1").arg(i));
    }
    TClientDataSet& u = f->Dados().cdsProdutosUnidades;
    u.Append();
    u.FieldByName(QStringLiteral("UNIDADE")).SetAsString(QStringLiteral("UN"));
    u.FieldByName(QStringLiteral("FATOR_CONV")).SetAsFloat(1);
    u.Post();
    f->Produtos().GetDataSet().FieldByName(QStringLiteral("AOBSERVACAO")).SetAsString(QStringLiteral("CONFERIDO"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QString());
    EXPECT_FALSE(f->ExistemAlteracoes());
    // Opened again, the change and the new unit are there.
    f->edtCodigo->SetText(QStringLiteral("100202"));
    f->SairDoCodigo();
    f->edtCodigo->SetText(QStringLiteral("100201"));
    f->SairDoCodigo();
    EXPECT_EQ(f->Produtos().GetObservacao(), QStringLiteral("CONFERIDO"));
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.RecordCount(), 2);
}
