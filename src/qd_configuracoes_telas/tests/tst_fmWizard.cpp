#include <fmWizard.h>
#include <ztButton.h>

#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmWizard_impl {

// A wizard of Paginas pages that records its final work.
class TfrmWizardTeste : public TfrmWizard {
public:
    explicit TfrmWizardTeste(int Paginas) {
        for (int i = 0; i < Paginas; ++i) PageControl1->addTab(new QWidget, QStringLiteral("Passo %1").arg(i));
        FormShow();
    }
    void AoConcluir() override { ++Concluidos; }
    int Pagina() const { return PageControl1->currentIndex(); }
    TztButton* Proximo() const { return btnAvancar; }
    TztButton* Anterior() const { return btnVoltar; }
    bool AbasVisiveis() const { return PageControl1->tabBar()->isVisible(); }
    int Concluidos = 0;
};

// Clicks as the user makes them: '>' Next, '<' Back.
TEST(TfrmWizardTest, ButtonsMoveThroughThePagesAndFinishOnTheLast) {
    struct TCaso {
        int Paginas;
        const char* Cliques;
        int Pagina;
        const char* Proximo;
        bool VoltarVisivel;
        TModalResult Resultado;
    } casos[] = {
        {1, "", 0, "Concluir", false, mrNone},
        {1, ">", 0, "Concluir", false, mrOk},  // a single page finishes without moving
        {3, "", 0, "Avançar >", false, mrNone},
        {3, ">", 1, "Avançar >", true, mrNone},
        {3, ">>", 2, "Concluir", true, mrNone},
        {3, ">><", 1, "Avançar >", true, mrNone},
        {3, "><", 0, "Avançar >", false, mrNone},  // back on page 0 hides Back again
        {3, ">>>", 2, "Concluir", true, mrOk},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Paginas) + c.Cliques);
        TFormPtr<TfrmWizardTeste> w(TForm::Create<TfrmWizardTeste>(c.Paginas));
        for (const char* k = c.Cliques; *k; ++k) (*k == '>' ? w->Proximo() : w->Anterior())->click();
        EXPECT_EQ(w->Pagina(), c.Pagina);
        EXPECT_EQ(w->Proximo()->Caption(), QString::fromUtf8(c.Proximo));
        EXPECT_EQ(w->Anterior()->isVisibleTo(w.get()), c.VoltarVisivel);
        EXPECT_EQ(w->ModalResult(), c.Resultado);
        EXPECT_EQ(w->Concluidos, c.Resultado == mrOk ? 1 : 0);
        EXPECT_FALSE(w->AbasVisiveis());
    }
}

TEST(TfrmWizardTest, TheHandlerChoosesThePageAndCancelLeavesWithCancel) {
    TFormPtr<TfrmWizardTeste> w(TForm::Create<TfrmWizardTeste>(4));
    QList<std::tuple<bool, int, int>> pedidos;
    int destino = 2;
    w->OnMudarPagina = [&](bool Avancando, int Atual, int& Nova) {
        pedidos << std::make_tuple(Avancando, Atual, Nova);
        Nova = destino;
    };
    w->Proximo()->click();  // page 0 jumps to 2
    EXPECT_EQ(w->Pagina(), 2);
    destino = 2;
    w->Anterior()->click();  // kept on 2
    EXPECT_EQ(w->Pagina(), 2);
    EXPECT_EQ(w->Proximo()->Caption(), QString::fromUtf8("Avançar >"));
    destino = 3;
    w->Proximo()->click();
    EXPECT_EQ(w->Proximo()->Caption(), QStringLiteral("Concluir"));
    EXPECT_EQ(pedidos, (QList<std::tuple<bool, int, int>>{{true, 0, 1}, {false, 2, 1}, {true, 2, 3}}));
    w->findChild<TztButton*>(QStringLiteral("btnCancelar"))->click();
    EXPECT_EQ(w->ModalResult(), mrCancel);
    EXPECT_EQ(w->Concluidos, 0);
}

}  // namespace tst_fmWizard_impl
