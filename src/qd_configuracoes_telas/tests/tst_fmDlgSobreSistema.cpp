#include "../../qd_telas_base/tests/BancoTelas.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmUtilities.h>
#include <fmDlgSobreSistema.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QDate>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_fmDlgSobreSistema_impl {

class TfrmDlgSobreSistemaTest : public TBancoTelas {
protected:
    void Tema(int Valor) {
        Executar(QStringLiteral("update tabparam set tema_sistema = :t where acodempresa = '1'"),
                 {{QStringLiteral("t"), Valor}});
        TabEnter(false);  // reloads Config
    }
    static void Clicar(QWidget* W) {
        QMouseEvent aperto(QEvent::MouseButtonPress, QPointF(2, 2), W->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), W->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(W, &aperto);
        QCoreApplication::sendEvent(W, &solta);
    }
};

}  // namespace tst_fmDlgSobreSistema_impl

using namespace tst_fmDlgSobreSistema_impl;

// The version at creation, the current year once shown, and no border.
TEST_F(TfrmDlgSobreSistemaTest, ShowsVersionAndCurrentYear) {
    TFormPtr<TfrmDlgSobreSistema> f(TForm::Create<TfrmDlgSobreSistema>());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblVersao"))->text(),
              QStringLiteral("Versão ") + Application->Version());
    EXPECT_EQ(f->BorderStyle(), bsNone);
    f->show();
    const QString direitos = f->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text();
    EXPECT_TRUE(direitos.contains(QString::number(ToQDate(Date()).year()))) << direitos.toStdString();
    EXPECT_FALSE(direitos.contains(QStringLiteral("%d")));
    EXPECT_EQ(f->findChild<TztButton*>(QStringLiteral("btnFechar"))->Caption(), QStringLiteral("x"));
    FotografarWidget(*f, QStringLiteral("fmDlgSobreSistema"));
}

// A click on the picture, the logo, any label or "x" closes the box.
TEST_F(TfrmDlgSobreSistemaTest, ClickAnywhereCloses) {
    const char* alvos[] = {"imgSobre", "imgLogo", "lblVersao", "lblDireitos", "lblCopyright", "lblSuporte",
                           "btnFechar"};
    for (const char* alvo : alvos) {
        SCOPED_TRACE(alvo);
        TFormPtr<TfrmDlgSobreSistema> f(TForm::Create<TfrmDlgSobreSistema>());
        f->show();
        QWidget* w = f->findChild<QWidget*>(QLatin1String(alvo));
        ASSERT_TRUE(w);
        if (auto* b = qobject_cast<TztButton*>(w))
            b->Click();
        else
            Clicar(w);
        EXPECT_FALSE(f->isVisible());
    }
}

// Theme 1 shows the themed box; any other the plain one.
TEST_F(TfrmDlgSobreSistemaTest, ThemeChoosesTheBox) {
    struct TCaso {
        int Tema;
        bool Veltrano;
    } casos[] = {{0, false}, {1, true}, {2, false}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Tema);
        Tema(c.Tema);
        QdTeste::TModalRoteirizado modal;
        bool veltrano = !c.Veltrano;
        modal.Esperar([&](TForm& F) {
            veltrano = qobject_cast<TfrmDlgSobreSistemaVeltrano*>(&F) != nullptr;
            if (veltrano) FotografarWidget(F, QStringLiteral("fmDlgSobreSistemaVeltrano"));
            return int(mrCancel);
        });
        TfrmDlgSobreSistema::Exibir();
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_EQ(veltrano, c.Veltrano);
    }
}

// The shared module: the picture dialog opens bitmaps by default and the
// about data carries the program's version.
TEST(TUtilitiesTest, PictureDialogAndAboutVersion) {
    TUtilities u;
    EXPECT_EQ(u.OpenPictureDialog1.DefaultExt, QStringLiteral("bmp"));
    EXPECT_EQ(u.OpenPictureDialog1.Filter, QStringLiteral("Bitmaps (*.bmp)"));
    EXPECT_EQ(u.ztAboutDialog->Version(), Application->Version());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(u.ztAboutDialog->Version()).hasMatch());
}
