// The inventory screens of the hub on the demo database: the maintenance
// opens from its action and loads the demo's year-end inventory; the stock
// position report runs through its dialog.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmInventario.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <dmManItensInventario.h>
#include <fmDlgInventario.h>
#include <fmDlgManItensInventario.h>
#include <fmManInventarios.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEstoque_impl {

struct TAcessoManInventarios : TfrmManInventarios {
    using TfrmManInventarios::edtCodigoExit;
};

class TTelasEstoqueTest : public TEstacaoDemo {
protected:
    TTelasEstoqueTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasEstoqueTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QList<TQRPreparedReport> Previstos;
};

}  // namespace tst_uTelasRegistradasEstoque_impl

using namespace tst_uTelasRegistradasEstoque_impl;

TEST_F(TTelasEstoqueTest, ManutencaoAbreOInventarioDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManInventarios"))->Execute());
    std::unique_ptr<TfrmManInventarios> tela(Aberta<TfrmManInventarios>("frmManInventarios"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("14200"));
    (tela.get()->*&TAcessoManInventarios::edtCodigoExit)();
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("INVENT.(AUTO) DE DEZ/2025 EM: 02/01/2026"));
    EXPECT_EQ(tela->Inventario()->Itens().RecordCount(), 5);
    EXPECT_TRUE(tela->lblTotais->text().contains(QStringLiteral("Qtde Reg.: 5"))) << tela->lblTotais->text().toStdString();
    FotografarWidget(*tela, QStringLiteral("fmManInventarios_demo"));
}

TEST_F(TTelasEstoqueTest, PosicaoDoEstoquePeloDialogo) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgInventario&>(Form);
        dialogo.rbVenda->setChecked(true);
        dialogo.cbxSetor->setCurrentText(QStringLiteral("PRODUCAO"));
        return int(mrOk);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelPosicaoAtualDoEstoque"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("INVENTÁRIO DO ESTOQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("CHAVE DE FENDA"))) << texto.toStdString();
}

// The items maintenance opens from its action on the demo's year-end
// inventory: totals on loading, the items of active products on searching.
TEST_F(TTelasEstoqueTest, ManutencaoDeItensAbreOInventarioDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManItensInventario"))->Execute());
    std::unique_ptr<TfrmDlgManItensInventario> tela(Aberta<TfrmDlgManItensInventario>("frmDlgManItensInventario"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetAsInteger(14200);
    tela->edtCodigoExit();
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("INVENT.(AUTO) DE DEZ/2025 EM: 02/01/2026"));
    TClientDataSet& totais = tela->Totais();
    ASSERT_EQ(totais.RecordCount(), 14);
    ASSERT_TRUE(totais.Locate(QStringLiteral("DESCRICAO"), QStringLiteral("Qtde. itens total"), {}));
    EXPECT_EQ(totais.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("5"));
    tela->PageControl1->setCurrentWidget(tela->tsTotalizadores);
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_totais"));
    tela->PageControl1->setCurrentWidget(tela->tsFiltros);
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_filtros"));
    tela->btnPesquisar->click();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tsResultados);
    TClientDataSet& itens = tela->Itens().Resultado();
    EXPECT_GE(itens.RecordCount(), 4);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("TINTA ACRILICA BRANCA 18L"));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QUANT")).SetAsFloat(21);
    itens.Post();
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_resultados"));
    itens.CancelUpdates();
}
