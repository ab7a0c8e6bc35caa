// The quotation screen of the hub on the demo database: it opens from its
// action on the demo quotation in progress, saves a changed quantity and
// loads the finished one with its winner.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmCotacao.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadCotacao.h>
#include <ztDBCtrls.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasCotacao_impl {

class TTelasCotacaoTest : public TEstacaoDemo {
protected:
    TTelasCotacaoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasCotacaoTest() override { FDm.reset(); }

    static TfrmCadCotacao* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCadCotacao")) return dynamic_cast<TfrmCadCotacao*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasCotacao_impl

using namespace tst_uTelasRegistradasCotacao_impl;

TEST_F(TTelasCotacaoTest, OpensOnTheDemoQuotationAndSavesAChangedQuantity) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadCotacao"))->Execute());
    std::unique_ptr<TfrmCadCotacao> tela(Aberta());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("001500"));
    TClientDataSet& itens = tela->Cotacao().Itens();
    EXPECT_EQ(itens.RecordCount(), 3);
    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("100002")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(18);
    itens.Post();
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    TCotacao relida;
    ASSERT_TRUE(relida.Localizar(1500));
    ASSERT_TRUE(relida.Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("100002")));
    EXPECT_EQ(relida.Itens().FieldByName(QStringLiteral("qtde")).AsFloat(), 18.0);

    tela->edtCodigo->SetAsInteger(1501);
    tela->CarregarPorCodigo();
    EXPECT_EQ(tela->cboStatus->currentText(), QStringLiteral("Finalizado"));
    EXPECT_EQ(tela->cboGanhadores->currentText(), QStringLiteral("Sim"));
    ASSERT_TRUE(tela->Cotacao().Fornecedores().Locate(QStringLiteral("cod_fornecedor"), 3));
    EXPECT_EQ(tela->Cotacao().Fornecedores().FieldByName(QStringLiteral("ganhador")).DisplayText(), QString(QChar(0x2605)));
    tela->AtualizarAcoes();
    FotografarWidget(*tela, QStringLiteral("fmCadCotacao_demo"));
}
