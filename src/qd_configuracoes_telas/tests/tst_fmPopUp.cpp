#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <QdTelas.h>
#include <StdCtrls.h>
#include <fmDlgConfiguracoesPopUp.h>
#include <fmPopUp.h>
#include <ztCtrls.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmPopUp_impl {

void LiberarAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TfrmDlgConfiguracoesPopUp* DialogoAberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmDlgConfiguracoesPopUp*>(w); d && d->isVisible()) return d;
    return nullptr;
}

class TfrmPopUpTest : public TBancoTelas {
protected:
    TfrmPopUpTest() {
        PopUp = TForm::Create<TfrmPopUp>();
        PopUp->SetTexto(QStringLiteral("Atenção! Existem titulos em aberto para hoje!"));
    }
    ~TfrmPopUpTest() override { delete PopUp.data(); }

    QPointer<TfrmPopUp> PopUp;
};

}  // namespace tst_fmPopUp_impl

using namespace tst_fmPopUp_impl;

TEST_F(TfrmPopUpTest, ShowsTheNoticeOnTopAndAsksTheWindowSystemNeverToActivateIt) {
    PopUp->Show();

    EXPECT_TRUE(PopUp->isVisible());
    // The offscreen platform activates every window it shows, so what is
    // checked is what the window system is asked: no focus, on a click or when shown.
    EXPECT_TRUE(PopUp->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(PopUp->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(PopUp->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(PopUp->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(PopUp->size(), QSize(219, 174));
    EXPECT_EQ(PopUp->findChild<TztHyperLabel*>(QStringLiteral("TextLabel"))->Caption(),
              QStringLiteral("Atenção! Existem titulos em aberto para hoje!"));
    AcoesUsuario::Foto(PopUp, QStringLiteral("fmPopUp"));
}

TEST_F(TfrmPopUpTest, EachWayOfClosingFreesThePopUp) {
    const auto Clicar = [](TfrmPopUp& P, const char* Nome) {
        if (auto* botao = P.findChild<TSpeedButton*>(QLatin1String(Nome)))
            botao->Click();
        else
            emit P.findChild<TztHyperLabel*>(QLatin1String(Nome))->clicked();
    };
    struct {
        const char* Nome;
        std::function<void(TfrmPopUp&)> Acao;
    } const casos[] = {
        {"Image1", [&](TfrmPopUp& P) { Clicar(P, "Image1"); }},
        {"TextLabel", [&](TfrmPopUp& P) { Clicar(P, "TextLabel"); }},
        {"Timer1", [](TfrmPopUp& P) { P.Timer1Timer(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QPointer<TfrmPopUp> p = TForm::Create<TfrmPopUp>();
        p->Show();
        auto* timer = p->findChild<QTimer*>(QStringLiteral("Timer1"));
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 25000);

        c.Acao(*p);
        LiberarAdiados();

        EXPECT_TRUE(p.isNull());
    }
}

TEST_F(TfrmPopUpTest, ClickingTheTextRunsTheCallerWithThePopUpHidden) {
    QObject* sender = nullptr;
    bool visivel = true;
    PopUp->AoClicarTexto = [&](QObject* S) {
        sender = S;
        visivel = PopUp->isVisible();
    };
    PopUp->Show();

    emit PopUp->findChild<TztHyperLabel*>(QStringLiteral("TextLabel"))->clicked();

    EXPECT_EQ(sender, PopUp.data());
    EXPECT_FALSE(visivel);
}

TEST_F(TfrmPopUpTest, OptionsOpensTheSettingsModelessAndClosesThePopUp) {
    PopUp->Show();

    emit PopUp->findChild<TztHyperLabel*>(QStringLiteral("lblOpcoes"))->clicked();
    LiberarAdiados();

    EXPECT_TRUE(PopUp.isNull());
    QPointer<TfrmDlgConfiguracoesPopUp> dialogo = DialogoAberto();
    ASSERT_FALSE(dialogo.isNull());
    EXPECT_FALSE(dialogo->Modal());
    dialogo->Close();  // the dialog frees itself when closed
    LiberarAdiados();
    EXPECT_TRUE(dialogo.isNull());
}
