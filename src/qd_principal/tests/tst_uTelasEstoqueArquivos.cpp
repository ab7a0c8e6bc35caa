// The stock file screens from the hub on the demo database: each action opens
// its dialog with the demo's data in it, and the count export writes its file.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgAlterarSaldoInicialProd.h>
#include <fmDlgContagemBalanco.h>
#include <fmSincProdutos.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasEstoqueArquivos_impl {

class TTelasEstoqueArquivosTest : public TEstacaoDemo {
protected:
    TTelasEstoqueArquivosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        TfrmDlgExportacaoDispositivo::PausaProgresso = 0;
    }
    ~TTelasEstoqueArquivosTest() override {
        TfrmDlgExportacaoDispositivo::PausaProgresso = 100;
        FDm.reset();
    }
    bool Executar(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria Saida;
};

TEST_F(TTelasEstoqueArquivosTest, EachActionOpensItsDialog) {
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgAlterarSaldoInicialProd&>(F);
        EXPECT_GT(f.dlcbSetores->count(), 0);
        EXPECT_EQ(f.pgcTipoAlteracao->currentWidget(), f.tbsProduto);
        FotografarWidget(f, QStringLiteral("alterar_saldo_inicial_hub"));
        f.pgcTipoAlteracao->setCurrentWidget(f.tbsImportacaoArquivo);
        FotografarWidget(f, QStringLiteral("alterar_saldo_inicial_arquivo_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirAlterarSaldoInicialProduto"));
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmSincProdutos&>(F);
        EXPECT_EQ(f.Direcao(), 1);
        FotografarWidget(f, QStringLiteral("sinc_produtos_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actSincronizarProdutos"));
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgImpContagemBalanco&>(F);
        EXPECT_GT(f.dlcbSetor->count(), 0);
        FotografarWidget(f, QStringLiteral("importar_contagem_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirImportarBalanco"));
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgExportarItensMGV&>(F);
        EXPECT_EQ(f.edtNomeArquivo->text(), QStringLiteral("TxItens.txt"));
        f.edtPasta->setText(Saida.Caminho());
        f.btnOkClick();
        FotografarWidget(f, QStringLiteral("exportar_itens_mgv_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirExportadorItensMGV"));
    EXPECT_TRUE(QFile::exists(Saida.Arquivo(QStringLiteral("TxItens.txt"))));
}

TEST_F(TTelasEstoqueArquivosTest, TheCountExportSaysWhenNoProductIsInCount) {
    const bool emBalanco =
        Linhas(QStringLiteral("select count(*) from produtos where acodempresa = '1' and lbalanco = 'T'")) != u"0";
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgExpContagemBalanco&>(F);
        EXPECT_EQ(f.edtNomeArquivo->text(), QStringLiteral("Exporta.txt"));
        f.edtPasta->setText(Saida.Caminho());
        try {
            f.btnOkClick();
            EXPECT_TRUE(emBalanco);
        } catch (const Exception& e) {
            EXPECT_FALSE(emBalanco);
            EXPECT_EQ(e.Message(), QStringLiteral("Erro: Não há produtos em balanço"));
        }
        FotografarWidget(f, QStringLiteral("exportar_contagem_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirExportadorBalanco"));
    EXPECT_EQ(QFile::exists(Saida.Arquivo(QStringLiteral("Exporta.txt"))), emBalanco);
}

}  // namespace tst_uTelasEstoqueArquivos_impl
