/*
 * Checks the status window in its two forms of use. MostrarStatus returns a dialog that the caller
 * must end with FecharStatus, while AvisarStatus keeps one window of its own, opened or changed by
 * a text and closed by an empty one. Scope guards close the windows even when an assertion leaves
 * a test early.
 */
#include <fmDlgStatus.h>

#include <QdTesting.h>
#include <ztButton.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>

namespace tst_fmDlgStatus_impl {

QProgressBar* Barra(TfrmDlgStatus* D) { return D->findChild<QProgressBar*>(QStringLiteral("pbStatus")); }
TztButton* Interromper(TfrmDlgStatus* D) { return D->findChild<TztButton*>(QStringLiteral("btnCancelar")); }

}  // namespace tst_fmDlgStatus_impl

using namespace tst_fmDlgStatus_impl;

TEST(MostrarStatus, WithoutCallbackNoInterruptButtonAndTheFullBarKeepsMaximum100) {
    TfrmDlgStatus* dialogo = MostrarStatus(QStringLiteral("Processando..."), true, 500);
    // Declared right after the dialog is created, so a failed ASSERT further down cannot leave it
    // open for the next test.
    const auto fechar = qScopeGuard([&] { FecharStatus(dialogo); });

    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialogo->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Processando..."));
    EXPECT_FALSE(Interromper(dialogo)->isVisible());
    EXPECT_TRUE(Barra(dialogo)->isVisible());
    EXPECT_EQ(Barra(dialogo)->width(), 365);
    // The 500 passed at creation is not applied when there is no callback; the maximum changes
    // only with SetMaximo.
    EXPECT_EQ(Barra(dialogo)->maximum(), 100);
    // The maximum is set before the position because a QProgressBar ignores values outside its
    // range: 250 would be lost while the limit is 100.
    dialogo->SetMaximo(500);
    dialogo->SetPosicao(250);
    EXPECT_EQ(Barra(dialogo)->maximum(), 500);
    EXPECT_EQ(Barra(dialogo)->value(), 250);
}

TEST(MostrarStatus, InterruptCallsBackWithTheDialogWhichStaysOpen) {
    QObject* recebido = nullptr;
    TfrmDlgStatus* dialogo =
        MostrarStatus(QStringLiteral("Registros processados: 0"), false, 40, [&](QObject* Sender) { recebido = Sender; });
    const auto fechar = qScopeGuard([&] { FecharStatus(dialogo); });

    EXPECT_FALSE(Barra(dialogo)->isVisible());
    // The bar is hidden here, yet its geometry is still laid out narrower than the 365 of the case
    // without a button.
    EXPECT_LE(Barra(dialogo)->width(), 290);
    EXPECT_LT(Barra(dialogo)->geometry().right(), Interromper(dialogo)->x()) << "room for the button";
    EXPECT_EQ(Barra(dialogo)->maximum(), 40);
    ASSERT_TRUE(Interromper(dialogo)->isVisible());
    EXPECT_EQ(Interromper(dialogo)->Caption(), QStringLiteral("Interromper"));

    Interromper(dialogo)->Click();

    // The sender is the dialog, not the button. Clicking does not close the window; that remains
    // the caller's job.
    EXPECT_EQ(recebido, dialogo);
    EXPECT_TRUE(dialogo->isVisible());
}

TEST(FecharStatus, FreesTheDialogAndAcceptsNull) {
    FecharStatus(nullptr);
    // A QPointer becomes null when its object is destroyed, so the check shows that the dialog is
    // deleted before FecharStatus returns, not later in the event loop.
    QPointer<TfrmDlgStatus> dialogo = MostrarStatus(QStringLiteral("Aguarde"));
    FecharStatus(dialogo);
    EXPECT_TRUE(dialogo.isNull());
}

TEST(AvisarStatus, OneWindowWithTheHourglassUntilAnEmptyText) {
    Screen->SetCursor(crDefault);
    const auto contar = [] {
        int abertos = 0;
        // Hidden windows are also in this list, hence the visibility test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDlgStatus*>(w) && w->isVisible()) ++abertos;
        return abertos;
    };
    AvisarStatus(QString());  // nothing open: nothing to do
    EXPECT_EQ(Screen->Cursor(), crDefault);

    AvisarStatus(QStringLiteral("Aguarde, obtendo dados..."));
    AvisarStatus(QStringLiteral("Aguarde, enviando..."));
    // Covers an early exit; after the normal close below it runs with nothing open, which the
    // first call of this test shows to be harmless.
    const auto fechar = qScopeGuard([] { AvisarStatus(QString()); });
    ASSERT_EQ(contar(), 1);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmDlgStatus*>(w)) {
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Aguarde, enviando..."));
        }

    AvisarStatus(QString());
    EXPECT_EQ(contar(), 0);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}
