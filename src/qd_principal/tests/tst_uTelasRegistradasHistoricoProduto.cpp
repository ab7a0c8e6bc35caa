// The product registry's history and statistics tabs opened by the hub's
// action on the demo database: the demo product's audited changes and its
// purchases.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmCadProdutos.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasHistoricoProduto_impl {

// Holds the data module, the scripted message boxes and a guarded pointer to the screen, which the
// destructor releases in a fixed order.
class TTelasHistoricoProdutoTest : public TEstacaoDemo {
protected:
    TTelasHistoricoProdutoTest() {
        FDm = std::make_unique<Tdm1>();
        // Places the user dataset on record 0, which AplicarPermissoes then receives, so this
        // lookup must come first.
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasHistoricoProdutoTest() override {
        // The screen goes before the data module, so it never outlives it. The pointer is null if
        // the test stopped before finding the form or the form is already gone, and deleting null
        // does nothing.
        delete FForm.data();
        FDm.reset();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TfrmCadProdutos> FForm;
};

}  // namespace tst_uTelasRegistradasHistoricoProduto_impl

using namespace tst_uTelasRegistradasHistoricoProduto_impl;

TEST_F(TTelasHistoricoProdutoTest, TheDemoProductShowsItsHistoryAndPurchases) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadProdutos"))->Execute());
    // Executing the action returns no form, so the window is found by type; the assertion below
    // catches the case where none matches.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TfrmCadProdutos*>(w)) FForm = f;
    TfrmCadProdutos* f = FForm.data();
    ASSERT_TRUE(f);
    f->edtCodigo->SetText(QStringLiteral("100201"));
    f->SairDoCodigo();
    EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tsHistoricos)));
    TdmCadProdutos& d = f->Dados();
    EXPECT_EQ(d.cdsHistoricoPreco.RecordCount(), 2);  // two events, one of them changing two prices
    QStringList campos;
    for (d.cdsHistorico.First(); !d.cdsHistorico.Eof(); d.cdsHistorico.Next())
        campos << d.cdsHistorico.FieldByName(QStringLiteral("DESC_CAMPO")).AsString().trimmed();
    // Sorting makes the comparison independent of the order in which the history rows arrive.
    campos.sort();
    EXPECT_EQ(campos.join(u','), QString::fromUtf8("Código NCM,Localização"));
    // The purchases are counted only after this action has run, separately from the histories
    // checked above.
    f->actVerCompras->Execute();
    EXPECT_EQ(d.cdsUltCompras.RecordCount(), 2);
    f->PageControl1->setCurrentWidget(f->tsEstatisticas);
    FotografarWidget(*f, QStringLiteral("demo_fmCadProdutos_estatisticas"));
    f->PageControl1->setCurrentWidget(f->tsHistoricos);
    FotografarWidget(*f, QStringLiteral("demo_fmCadProdutos_historicos"));
}
