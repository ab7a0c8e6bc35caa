// The process engineering of the hub on the demo database: the screen opens
// from its action, loads the demo's line of three stages, takes a longer
// finishing time and saves it.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgLancHistOrdemProducao.h>
#include <fmEngenhariaProcessos.h>

#include <QApplication>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasProducao_impl {

class TTelasProducaoHubTest : public TEstacaoDemo {
protected:
    TTelasProducaoHubTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasProducaoHubTest() override { FDm.reset(); }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasProducao_impl

using namespace tst_uTelasRegistradasProducao_impl;

TEST_F(TTelasProducaoHubTest, EngenhariaAbrePelaAcaoCarregaALinhaDemoEGrava) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirEngenhariaProcessos"))->Execute());
    std::unique_ptr<TfrmEngenhariaProcessos> tela(Aberta<TfrmEngenhariaProcessos>("frmEngenhariaProcessos"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetAsInteger(1);
    tela->edtCodigoExit();
    EXPECT_EQ(tela->dbedtDescricao->Text(), QStringLiteral("LINHA DE MÓVEIS DE MADEIRA"));
    ASSERT_EQ(tela->dbgEtapas->rowCount(), 3);
    EXPECT_EQ(tela->dbgEtapas->item(2, 2)->text(), QStringLiteral("CABINE DE PINTURA"));
    tela->dbgEtapas->item(2, 3)->setText(QStringLiteral("20"));
    tela->pgcPaginas->setCurrentWidget(tela->dbgEtapas);
    FotografarWidget(*tela, QStringLiteral("fmEngenhariaProcessos_demo"));
    tela->Salvar();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select cast(qtde as integer) from pcp_etapas where id = 3")).value(0).value(0).toInt(),
              20);
    EXPECT_FALSE(tela->Editando());
}

// "Lançar Histórico" opens the manual history entry; the line it writes goes
// to the order of the current company, not to the other company's order of
// the same code.
TEST_F(TTelasProducaoHubTest, LancarHistoricoAbrePelaAcaoEGravaNaOrdemDaEmpresa) {
    const auto linhas = [this](int Ordem) {
        return Consultar(QStringLiteral("select count(*) from pcp_ordem_historico where ordem_id = %1").arg(Ordem))
            .value(0)
            .value(0)
            .toInt();
    };
    const int antes = linhas(1), outraEmpresa = linhas(6);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgLancHistOrdemProducao&>(Form);
        dlg.edtOP->SetText(QStringLiteral("1"));
        dlg.edtOPExit();
        EXPECT_EQ(dlg.edtCodProduto->Text(), QStringLiteral("230010"));
        dlg.edtObs->SetText(QStringLiteral("conferida pelo encarregado"));
        FotografarWidget(dlg, QStringLiteral("fmDlgLancHistOrdemProducao_demo"));
        dlg.btnOkClick();
        return dlg.ModalResult();
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirOPHistorico"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Histórico da OP 1 registrado com sucesso!"));
    EXPECT_EQ(linhas(1), antes + 1);
    EXPECT_EQ(linhas(6), outraEmpresa);
}
