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
#include <fmCadClasses.h>
#include <fmCadFornecedores.h>
#include <fmCadMarcas.h>
#include <fmCadProdutos.h>
#include <fmDlgConsultarGTIN.h>
#include <StdCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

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
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.RecordCount(), 2);  // its own unit and the box
    EXPECT_EQ(f->Dados().cdsSemelhantes.RecordCount(), 2);
    EXPECT_EQ(f->Dados().cdsFornecedores.RecordCount(), 2);
    for (int i = 0; i < f->PageControl1->count(); ++i) {
        f->PageControl1->setCurrentIndex(i);
        FotografarWidget(*f, QStringLiteral("demo_fmCadProdutos_%1").arg(i));
    }
    TClientDataSet& u = f->Dados().cdsProdutosUnidades;
    u.Append();
    u.FieldByName(QStringLiteral("UNIDADE")).SetAsString(QStringLiteral("JG"));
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
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.RecordCount(), 3);
}

// The go-to buttons and the GTIN query, as the program's start-up wired them:
// each opens its registry on the product's key, the barcode's query its dialog.
TEST_F(TTelasCadProdutosTest, TheGoToButtonsAndTheGTINQueryOpenTheirScreens) {
    Executar(QStringLiteral("update produtos set fabricante_id = icodforn where acodproduto = '100201'"));
    TfrmCadProdutos* f = Abrir();
    ASSERT_TRUE(f);
    f->edtCodigo->SetText(QStringLiteral("100201"));
    f->SairDoCodigo();
    ASSERT_FALSE(f->Produtos().GetDataSet().FieldByName(QStringLiteral("FABRICANTE_ID")).IsNull());
    const auto aberta = [](const char* Classe) -> TForm* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(Classe) && w->isVisible()) return static_cast<TForm*>(w);
        return nullptr;
    };
    const struct {
        const char* Botao;
        const char* Tela;
    } casos[] = {
        {"spdGotoGrupo", "TfrmCadClasses"},         {"spdGotoSubgrupo", "TfrmCadSubClasses"},
        {"spdGotoFornecedor", "TfrmCadFornecedores"}, {"spdGotoFabricante", "TfrmCadFornecedores"},
        {"spdGotoMarca", "TfrmCadMarcas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Botao);
        auto* botao = f->findChild<QToolButton*>(QLatin1String(c.Botao));
        ASSERT_TRUE(botao);
        ASSERT_TRUE(botao->isEnabled());
        Caixas.Limpar();
        botao->click();
        EXPECT_EQ(Caixas.Ultima().Texto, QString());
        TForm* tela = aberta(c.Tela);
        ASSERT_TRUE(tela) << c.Tela << " did not open";
        if (auto* pessoa = dynamic_cast<TfrmCadFornecedores*>(tela)) {
            EXPECT_EQ(pessoa->edtCodigo->Text(),
                      f->Produtos().GetDataSet().FieldByName(QLatin1String(
                          QByteArray(c.Botao) == "spdGotoFornecedor" ? "ICODFORN" : "FABRICANTE_ID")).AsString());
        }
        tela->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The query starts from the barcode typed; an empty one waits for the user.
    f->Produtos().Edit();
    f->Produtos().GetDataSet().FieldByName(QStringLiteral("ACODBARRAS")).SetAsString(QString());
    QdTeste::TModalRoteirizado modal;
    QString dialogo;
    modal.Esperar([&](TForm& Form) {
        dialogo = QString::fromLatin1(Form.metaObject()->className());
        return mrCancel;
    });
    Caixas.Limpar();
    f->findChild<QToolButton*>(QStringLiteral("spdConsultarGTIN"))->click();
    EXPECT_EQ(dialogo, QStringLiteral("TfrmDlgConsultarGTIN"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString());
}
