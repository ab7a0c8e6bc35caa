// The migration from the hub: "Ferramentas" › "Fazer migração do banco de
// dados" opens its dialog for user 0 with the station's defaults.
#include "EstacaoDemo.h"

#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgParamMigracaoDB.h>

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_uTelasMigracao_impl {

class TTelasMigracaoTest : public TEstacaoDemo {
protected:
    TTelasMigracaoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasMigracaoTest() override { FDm.reset(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(TTelasMigracaoTest, TheActionOpensTheMigrationDialog) {
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgParamMigracaoDB&>(F);
        EXPECT_TRUE(f.edtSourceDatabaseName->text().endsWith(QStringLiteral(":quindora70")));
        EXPECT_FALSE(f.chkImportarEstoque->isChecked());
        EXPECT_TRUE(f.chkDocsFiscais->isChecked());
        EXPECT_EQ(f.Migrador, nullptr);
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actFazerMigracaoBD"))->Execute());
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

}  // namespace tst_uTelasMigracao_impl
