// The NCM table tools of the hub on the demo database: the maintenance screen
// and the import dialog open from their actions, and "Atualizar Tabela NCM"
// asks, then downloads the public nomenclature on every run.
#include "EstacaoDemo.h"

#include <MessageHook.h>
#include <QdServidorHttp.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmMainFormController.h>
#include <dmManTabelaNCM.h>
#include <dmUsuarios.h>
#include <fmDlgImportadorNCM.h>
#include <fmManTabelaNCM.h>
#include <uAtualizadorTabelaNCM.h>

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tst_uTelasTabelaNCM_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

class TTelasTabelaNCMTest : public TEstacaoDemo {
protected:
    TTelasTabelaNCMTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        TAtualizadorTabelaNCM::PastaPadrao = FPasta.Caminho();
    }
    ~TTelasTabelaNCMTest() override {
        TAtualizadorTabelaNCM::PastaPadrao.clear();
        FDm.reset();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(TTelasTabelaNCMTest, TheScreenAndTheImportDialogOpenFromTheirActions) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManNCM"))->Execute());
    TfrmManTabelaNCM* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmManTabelaNCM") tela = dynamic_cast<TfrmManTabelaNCM*>(w);
    ASSERT_NE(tela, nullptr);
    std::unique_ptr<TfrmManTabelaNCM> dono(tela);
    tela->btnPesquisar->click();
    EXPECT_GT(tela->Modelo().Dados().RecordCount(), 5);

    Modais.Esperar([](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("Importador da tabela NCM"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirImportadorNCM"))->Execute());
    EXPECT_EQ(Modais.Executados(), 1);
}

// The update asks first; yes downloads the table again every time, even with
// the copy of the last run beside the program.
TEST_F(TTelasTabelaNCMTest, UpdatingDownloadsTheTableOnEveryRun) {
    TServidorHttp servidor;
    servidor.Rota("GET", "/classif/api/publico/nomenclatura/download/json",
                  TRespostaHttp::Json(200, R"({"Nomenclaturas":[{"Codigo":"0101.21.00","Descricao":"Reprodutores",)"
                                           R"("Data_Inicio":"01/04/2022","Data_Fim":"31/12/9999"}]})"));
    GetLocalConfig().GravarString(TAtualizadorTabelaNCM::ChaveEndereco(),
                                  servidor.Endereco() + QStringLiteral("/classif/api/publico"));
    TAction& acao = *MainFormController->Acao(QStringLiteral("actAtualizarTabelaNCM"));
    // The gating keeps the action off every menu and disabled; what it runs
    // is checked here.
    ASSERT_TRUE(acao.OnExecute);
    Caixas.Responder(IDNO);
    acao.OnExecute(acao);
    EXPECT_EQ(servidor.Pedidos().size(), 0);
    for (int vez = 1; vez <= 2; ++vez) {
        Caixas.Responder(IDYES);
        acao.OnExecute(acao);
        EXPECT_EQ(servidor.Pedidos().size(), vez);
    }
    EXPECT_EQ(Caixas.Caixas().size(), 3);  // the questions only: no word after a download
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Atualização da Tabela NCM"));
    EXPECT_EQ(Consultar(QStringLiteral("select descricao from tabela_ncm where codigo = '01012100'")).value(0).value(0),
              QStringLiteral("Reprodutores"));
}

}  // namespace tst_uTelasTabelaNCM_impl
