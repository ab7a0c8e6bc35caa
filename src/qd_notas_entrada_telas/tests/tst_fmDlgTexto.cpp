/*
 * Types into the shown text dialog one key at a time and checks, at 14, 15 and again 14
 * characters, that the OK button and the notice swap their states.
 */
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgTexto.h>
#include <ztButton.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

// The fifteenth character enables OK and hides the notice; deleting one
// brings both back.
TEST(DlgTexto, OkFromTheFifteenthCharacterOn) {
    TFormPtr<TfrmDlgTexto> f(TForm::Create<TfrmDlgTexto>());
    // isVisible() is false for the children of a hidden window, so the notice checks need this
    // call first.
    f->show();
    EXPECT_FALSE(f->btnOk->isEnabled());
    EXPECT_TRUE(f->lblInfo->isVisible());
    QTest::keyClicks(f->memTexto, QStringLiteral("Texto da carta"));  // 14
    EXPECT_FALSE(f->btnOk->isEnabled());
    FotografarWidget(*f, QStringLiteral("fmDlgTexto_curto"));
    QTest::keyClicks(f->memTexto, QStringLiteral("!"));
    EXPECT_TRUE(f->btnOk->isEnabled());
    EXPECT_FALSE(f->lblInfo->isVisible());
    EXPECT_EQ(f->Texto(), QStringLiteral("Texto da carta!"));
    QTest::keyClick(f->memTexto, Qt::Key_Backspace);
    EXPECT_FALSE(f->btnOk->isEnabled());
    EXPECT_TRUE(f->lblInfo->isVisible());
}
