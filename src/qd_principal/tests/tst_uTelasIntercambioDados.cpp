// The data transfer file from the hub on the demo database: an inventory
// exported to a "*.qd" file, the same file imported back as a new inventory,
// and the data import writing its script.
#include "EstacaoDemo.h"

#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgGerarSPED_SINTEGRA.h>
#include <fmDlgImportarDados.h>
#include <fmDlgInventarioArquivo.h>
#include <fmDlgVisualizarArquivoImportacao.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <uTasks.h>

#include <gtest/gtest.h>

namespace tst_uTelasIntercambioDados_impl {

class TTelasIntercambioDadosTest : public TEstacaoDemo {
protected:
    TTelasIntercambioDadosTest() {
        FDm = std::make_unique<Tdm1>();
        // The start-up's monthly inventory is written in the background: the
        // inventories counted below must not change under the test.
        GetBackgroundTaskRunner()->WaitAll();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasIntercambioDadosTest() override { FDm.reset(); }
    bool Executar(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }
    QString Inventarios() {
        return Linhas(QStringLiteral("select i.descricao, count(t.id) from inventarios i left join inventarios_items "
                                     "t on t.inventario_id = i.id and t.acodempresa = i.acodempresa where "
                                     "i.acodempresa = '1' group by i.id, i.descricao order by i.id"));
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria Saida;
};

// Export, then import of what was exported: one more inventory, the same
// description and items as the first one chosen.
TEST_F(TTelasIntercambioDadosTest, InventoryGoesOutAndComesBack) {
    const QString antes = Inventarios();
    ASSERT_FALSE(antes.isEmpty());
    int escolhido = 0;
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgExportarInventario&>(F);
        EXPECT_GT(f.dlcbInventario->count(), 0);
        escolhido = f.dlcbInventario->currentData().toInt();
        f.edtPasta->setText(Saida.Caminho());
        f.chkExportarItemsZerados->setChecked(true);
        FotografarWidget(f, QStringLiteral("exportar_inventario_hub"));
        f.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirExportadorInventario"));
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Exportação do invetário realizada com sucesso.")));
    const QString arquivo = Saida.Arquivo(QStringLiteral("inventario.qd"));
    ASSERT_TRUE(QFile::exists(arquivo));

    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgImportarInventario&>(F);
        EXPECT_TRUE(f.rbSPED->isChecked());
        EXPECT_FALSE(f.findChild<TztButton*>(QStringLiteral("btnOk"))->isEnabled());
        f.rbQuindora->click();
        f.edtNomeArquivo->setText(arquivo);
        EXPECT_TRUE(f.findChild<TztButton*>(QStringLiteral("btnOk"))->isEnabled());
        FotografarWidget(f, QStringLiteral("importar_inventario_hub"));
        f.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirImportadorInventario"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Importação concluída com sucesso. Inventários importados: 1"));
    const QString depois = Inventarios();
    ASSERT_TRUE(depois.startsWith(antes + u';')) << depois.toStdString();
    // The items of active products, the dialog's default, with their zeros.
    const QString esperado = Linhas(
        QStringLiteral("select i.descricao, count(t.id) from inventarios i join inventarios_items t on "
                       "t.inventario_id = i.id and t.acodempresa = i.acodempresa join produtos p on p.acodempresa = "
                       "t.acodempresa and p.acodproduto = t.acodproduto and p.linativo = 'F' where i.id = :id and "
                       "i.acodempresa = '1' group by i.descricao"),
        {{QStringLiteral("id"), escolhido}});
    EXPECT_EQ(depois.mid(antes.size() + 1), esperado);
}

// The data import on the exported file: its script has the inventory's
// statement and is shown.
TEST_F(TTelasIntercambioDadosTest, DataImportShowsTheScript) {
    const QString arquivo = Saida.Arquivo(QStringLiteral("dados.qd"));
    QdTeste::GravarArquivo(arquivo, "CAB|1\r\nINV|CONTAGEM D'AGUA|20261231||1\r\nIIV|142001|3|1.00|1.00|1.00|2.00\r\n"
                                    "TRA|4\r\n");
    QString script;
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgImportarDados&>(F);
        f.edtNomeArquivo->setText(arquivo);
        FotografarWidget(f, QStringLiteral("importar_dados_hub"));
        Modais.Esperar([&](TForm& V) {
            script = V.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            return int(mrOk);
        });
        f.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirImportadorDados"));
    EXPECT_EQ(Modais.Executados(), 2);
    EXPECT_EQ(script, QStringLiteral("insert into inventarios (descricao, data, observacoes)\nvalues\n"
                                     "('CONTAGEM D''AGUA', '2026-12-31', null);\n"));
}

// The SPED generation's log opens in the import-file viewer, with its name in
// the caption.
TEST_F(TTelasIntercambioDadosTest, SpedLogOpensInTheViewer) {
    const QString log = Saida.Arquivo(QStringLiteral("sped.qdlog"));
    QdTeste::GravarArquivo(log, "Gerando registro 0000\r\nArquivo gerado\r\n");
    ASSERT_TRUE(bool(TfrmDlgGerarSPED_SINTEGRA::VisualizarLog));
    QString texto;
    Modais.Esperar([&](TForm& F) {
        auto& v = dynamic_cast<TfrmDlgVisualizarArquivoImportacao&>(F);
        texto = v.Editor()->toPlainText();
        EXPECT_EQ(v.windowTitle(), log);
        EXPECT_FALSE(v.memErros->isVisibleTo(&v));
        return int(mrOk);
    });
    TfrmDlgGerarSPED_SINTEGRA::VisualizarLog(log);
    EXPECT_EQ(texto, QStringLiteral("Gerando registro 0000\nArquivo gerado\n"));
}

}  // namespace tst_uTelasIntercambioDados_impl
