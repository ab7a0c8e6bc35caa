// The main window's MDI area on a 1366×768 screen, with the demo database:
// the NF-e emission form, taller than the area, opens at its top-left and
// scrolls; a form opened while the window was narrow comes back inside it
// when the window widens; the receivable invoice with its grids' footers.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmCustomEmiNotaFiscal.h>
#include <fmLanFaturasReceber.h>
#include <frPeriodo.h>
#include <fmMainVeltrano.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tst_fmCustomMainMDI_impl {

class TAreaMDIDemoTest : public TEstacaoDemo {
protected:
    TAreaMDIDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        Janela.reset(TForm::Create<TfrmMainVeltrano>(*MainFormController));
    }
    ~TAreaMDIDemoTest() override {
        Janela.reset();
        FDm.reset();
    }
    // The main window shown at Largura × Altura (the size of the screen it
    // maximises on), with nothing else open.
    void Mostrar(int Largura, int Altura) {
        Janela->Show();
        Redimensionar(Largura, Altura);
    }
    void Redimensionar(int Largura, int Altura) {
        Janela->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        Janela->resize(Largura, Altura);
        QCoreApplication::processEvents();
        ASSERT_EQ(Janela->size(), QSize(Largura, Altura));
    }
    QMdiSubWindow* Abrir(const char* Acao) {
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        QCoreApplication::processEvents();
        return Janela->MDIClient()->subWindowList().value(Janela->MDIClient()->subWindowList().size() - 1);
    }
    static void ExpectDentro(QMdiSubWindow* Sub, QMdiArea* Area) {
        const QRect visivel = Area->viewport()->rect();
        EXPECT_GE(Sub->x(), 0);
        EXPECT_GE(Sub->y(), 0);
        if (Sub->width() <= visivel.width()) { EXPECT_LE(Sub->geometry().right(), visivel.right()); }
        if (Sub->height() <= visivel.height()) { EXPECT_LE(Sub->geometry().bottom(), visivel.bottom()); }
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmMainVeltrano> Janela;
};

}  // namespace tst_fmCustomMainMDI_impl

using namespace tst_fmCustomMainMDI_impl;

TEST_F(TAreaMDIDemoTest, TheEmissionFormFitsOrScrollsOnA1366x768Screen) {
    Mostrar(1366, 768);
    QMdiSubWindow* sub = Abrir("actEmiNFeSaiOutras");
    ASSERT_TRUE(sub);
    ASSERT_TRUE(dynamic_cast<TfrmCustomEmiNotaFiscal*>(sub->widget()));
    QMdiArea* area = Janela->MDIClient();
    ExpectDentro(sub, area);
    // What does not fit is reached through the area's scroll bars.
    const QSize visivel = area->viewport()->size();
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), sub->height() > visivel.height());
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), sub->width() > visivel.width());
    if (area->verticalScrollBar()->isVisible()) {
        EXPECT_GE(area->verticalScrollBar()->maximum(), sub->height() - visivel.height());
        FotografarWidget(*Janela, QStringLiteral("fmCustomMain_1366x768_emissao_topo"));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        EXPECT_LE(sub->geometry().bottom(), area->viewport()->rect().bottom());
    }
    FotografarWidget(*Janela, QStringLiteral("fmCustomMain_1366x768_emissao"));
}

// The receivable invoice inside the area, the demo customer with the most
// free notes searched over their whole span: each grid counts and sums
// under its columns.
TEST_F(TAreaMDIDemoTest, TheInvoiceScreenShowsItsGridsFootersOnA1366x768Screen) {
    Mostrar(1366, 768);
    QMdiSubWindow* sub = Abrir("actAbrirLanFaturasCR");
    ASSERT_TRUE(sub);
    auto* tela = dynamic_cast<TfrmLanFaturasReceber*>(sub->widget());
    ASSERT_TRUE(tela);
    ExpectDentro(sub, Janela->MDIClient());
    const auto cliente = Consultar(QStringLiteral(
        "select first 1 n.acodcliente, min(n.dvenda), max(n.dvenda), count(*) from notas n where n.acodempresa = '1' "
        "and n.tipo = 'S' and n.astatus in ('E', 'T') and n.especie <> 'R' and n.acodcliente is not null and not exists "
        "(select 1 from faturas_items i where i.nota_id = n.id) group by 1 order by 4 desc"));
    if (!cliente.isEmpty()) {
        tela->edtNumeroFatura->setFocus();
        tela->edtCodParticipante->setFocus();
        tela->edtCodParticipante->SetText(cliente[0].value(0).toString());
        tela->edtCodParticipanteExit();
        tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(DateOf(VarToDateTime(cliente[0].value(1)))));
        tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(DateOf(VarToDateTime(cliente[0].value(2)))));
        tela->PesquisarNotas();
        EXPECT_EQ(tela->dbgPesquisaNF->TextoRodape(tela->dbgPesquisaNF->Columns()[1]),
                  QString::number(cliente[0].value(3).toInt()));
    }
    for (TDBGrid* g : {static_cast<TDBGrid*>(tela->dbgFaturas_Items), static_cast<TDBGrid*>(tela->dbgPesquisaNF),
                       static_cast<TDBGrid*>(tela->dbgContas_Receber)})
        EXPECT_EQ(g->TextoRodape(g->Columns()[0]), QStringLiteral("Qtde Reg.:")) << g->objectName().toStdString();
    FotografarWidget(*Janela, QStringLiteral("fmCustomMain_1366x768_faturas_receber"));
}

TEST_F(TAreaMDIDemoTest, AFormOpenedOnANarrowWindowComesBackInsideWhenItWidens) {
    Mostrar(700, 768);
    QMdiSubWindow* sub = Abrir("actAbrirCadProdutos");
    ASSERT_TRUE(sub);
    ASSERT_TRUE(dynamic_cast<TfrmCadProdutos*>(sub->widget()));
    EXPECT_GE(sub->x(), 0);  // its left edge in view, not cut
    Redimensionar(1366, 768);
    ExpectDentro(sub, Janela->MDIClient());
    EXPECT_FALSE(Janela->MDIClient()->horizontalScrollBar()->isVisible());
    FotografarWidget(*Janela, QStringLiteral("fmCustomMain_1366x768_produtos_apos_alargar"));
}

// A new screen's entry (the hub marks it until it is opened once on the
// station) is a command, not a switch: drawn bold, never with a check mark,
// and plain once opened.
TEST_F(TAreaMDIDemoTest, ANewScreensMenuEntryIsBoldAndNeverChecked) {
    Mostrar(1366, 768);
    QAction* entrada = nullptr;
    for (QAction* a : Janela->findChildren<QAction*>())
        if (a->text() == QString::fromUtf8("Consulta Avançada de Recebimentos Eletrônicos") && a->parent() != MainFormController)
            entrada = a;
    ASSERT_TRUE(entrada);
    EXPECT_FALSE(entrada->isCheckable());
    EXPECT_TRUE(entrada->font().bold());
    entrada->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(entrada->isCheckable());
    EXPECT_FALSE(entrada->isChecked());
    EXPECT_FALSE(entrada->font().bold());
}
