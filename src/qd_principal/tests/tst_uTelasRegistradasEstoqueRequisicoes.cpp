// The requisition and stock-movement screens of the hub on the demo database:
// each opens from its action and works on the demo's rows.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmRequisicoes.h>
#include <dmUsuarios.h>
#include <fmDlgMovEstoq.h>
#include <fmDlgRequisicoes.h>
#include <fmLanRequisicao.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEstoqueRequisicoes_impl {

class TTelasRequisicoesTest : public TEstacaoDemo {
protected:
    TTelasRequisicoesTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasRequisicoesTest() override {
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

}  // namespace tst_uTelasRegistradasEstoqueRequisicoes_impl

using namespace tst_uTelasRegistradasEstoqueRequisicoes_impl;

TEST_F(TTelasRequisicoesTest, LancamentoAbreARequisicaoDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanRequisicao"))->Execute());
    std::unique_ptr<TfrmLanRequisicao> tela(Aberta<TfrmLanRequisicao>("frmLanRequisicao"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumero->SetText(QStringLiteral("15100"));
    tela->edtNumeroExit();
    EXPECT_EQ(tela->Requisicao()->GetStatus(), QStringLiteral("B"));
    EXPECT_EQ(tela->Requisicao()->GetNomeRequisitante(), QStringLiteral("JOAO"));
    EXPECT_EQ(tela->Requisicao()->GetItens().RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmLanRequisicao_demo"));
}

// The three stock dialogs open modally from their actions on the demo's rows.
TEST_F(TTelasRequisicoesTest, DialogosDeEstoquePeloMenu) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanBalanco&>(Form);
        // The demo issues packing slips: only the sectors above 1000.
        EXPECT_EQ(d.cbxSetor->currentData().toInt(), 1001);
        return int(mrCancel);
    });
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgMovEstoq&>(Form);
        d.edtCodigo->SetText(QStringLiteral("142003"));
        d.edtCodigo->Exit();
        EXPECT_EQ(d.edtDescricao->Text(), QStringLiteral("LIXA DAGUA GRAO 220"));
        FotografarWidget(d, QStringLiteral("fmDlgMovEstoq_demo"));
        return int(mrCancel);
    });
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgMovEstoqTransf&>(Form);
        d.edtCodTransf->SetText(QStringLiteral("142003"));
        d.edtCodTransfExit();
        EXPECT_GE(d.cbxOrigem->findData(4), 0);
        FotografarWidget(d, QStringLiteral("fmDlgMovEstoqTransf_demo"));
        return int(mrCancel);
    });
    for (const char* acao : {"actAbrirLanBalanco", "actAbrirMovEstoque", "actAbrirTransfEstoqueSetores"})
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(acao))->Execute()) << acao;
    EXPECT_EQ(modais.Executados(), 3);
}

// The history of the demo's requisition prints through the number prompt.
TEST_F(TTelasRequisicoesTest, HistoricoDaRequisicaoPeloMenu) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgGetNumRequisicao&>(Form);
        EXPECT_EQ(d.Caption(), QStringLiteral("Histórico da Requisicao"));
        d.edtNumero->SetAsInteger(15100);
        d.edtNumeroExit();
        EXPECT_EQ(d.edtTipo->Text(), QStringLiteral("Requisição de estoque p/ uso e consumo"));
        d.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelHistoricoRequisicoes"))->Execute());
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("HISTÓRICO DA REQUISIÇÃO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("INCL. ITEM 002: 142002-ROLO DE LA 23CM"))) << texto.toStdString();
}
