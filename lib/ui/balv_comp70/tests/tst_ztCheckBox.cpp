#include <ztCheckBox.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include <QSignalSpy>
#include <QTest>

namespace {

TEST(TztCheckBox, BoxLooksByState) {
    struct Caso {
        bool Habilitado;
        QColor Moldura, Interior, Tique;
    };
    const Caso casos[] = {
        {true, QColor(28, 81, 128), QColor(224, 224, 219), QColor(0, 160, 0)},
        {false, QColor(128, 128, 128), QColor(255, 255, 255), QColor(192, 192, 192)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Habilitado);
        TztCheckBox caixa(nullptr, QStringLiteral("chkAtivo"));
        ASSERT_EQ(caixa.size(), QSize(97, 17));
        caixa.SetCaption(QStringLiteral("Ativo"));
        caixa.SetChecked(true);
        caixa.setEnabled(c.Habilitado);
        const QImage img = caixa.grab().toImage();
        const int topo = 17 / 2 - 7;  // the 14 × 14 box at x 1
        EXPECT_EQ(img.pixelColor(1, topo + 7), c.Moldura);
        EXPECT_EQ(img.pixelColor(12, topo + 1), c.Interior);  // the second band (row 0 is the frame)
        EXPECT_EQ(img.pixelColor(1 + 5, topo + 14 - 5), c.Tique);
    }
}

TEST(TztCheckBox, BoxGoesRightWithLeftAlignment) {
    TztCheckBox caixa(nullptr, QStringLiteral("chkAtivo"));
    caixa.SetAlignment(cbaLeft);
    const QImage img = caixa.grab().toImage();
    EXPECT_EQ(img.pixelColor(97 - 15, 17 / 2), QColor(28, 81, 128));
    EXPECT_NE(img.pixelColor(1, 17 / 2), QColor(28, 81, 128));
}

TEST(TztCheckBox, OnlyTheUserTogglesRunClick) {
    QWidget janela;
    auto* caixa = new TztCheckBox(&janela, QStringLiteral("chkAtivo"));
    caixa->SetCaption(QStringLiteral("&Ativo"));
    ASSERT_TRUE(QdTeste::Ativar(&janela));
    QSignalSpy cliques(caixa, &QAbstractButton::clicked);
    caixa->SetChecked(true);
    EXPECT_EQ(cliques.count(), 0);

    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(60, 8));  // on the caption
    EXPECT_FALSE(caixa->Checked());
    QTest::keyClick(caixa, Qt::Key_Space);
    EXPECT_TRUE(caixa->Checked());
    QTest::mouseClick(caixa, Qt::RightButton);
    EXPECT_TRUE(caixa->Checked());
    QTest::keyClick(&janela, Qt::Key_A, Qt::AltModifier);  // the accelerator of "&Ativo"
    EXPECT_FALSE(caixa->Checked());
    EXPECT_EQ(cliques.count(), 3);
}

}  // namespace
