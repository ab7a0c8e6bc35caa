#include <ztCtrls.h>
#include <ztHyperText.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

TEST(TztLabel, AutoSizeMakesRoomForShadowOffsetsAndBorder) {
    struct Caso {
        const char* Nome;
        int Profundidade;
        TDirection Direcao;
        int OffsetX, OffsetY;
        TFormBorderStyle Borda;
        int MaisLargura, MaisAltura;
    };
    const Caso casos[] = {
        {"shadow down right", 2, drDownRight, 0, 0, bsNone, 2, 2}, {"shadow down", 3, drDown, 0, 0, bsNone, 0, 3},
        {"shadow right", 3, drRight, 0, 0, bsNone, 3, 0},          {"shadow up left", 3, drUpLeft, 0, 0, bsNone, 0, 0},
        {"offsets", 0, drDownRight, 5, 7, bsNone, 5, 7},           {"border", 0, drDownRight, 0, 0, bsSingle, 8, 8},
    };
    TztLabel simples(nullptr, QStringLiteral("lblSimples"));
    simples.SetCaption(QStringLiteral("Total a pagar"));
    const QSize base = simples.size();
    ASSERT_GT(base.width(), 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TztLabel rotulo(nullptr, QStringLiteral("lblTotal"));
        rotulo.SetCaption(QStringLiteral("Total a pagar"));
        rotulo.SetBorderStyle(c.Borda);
        rotulo.SetOffsetX(c.OffsetX);
        rotulo.SetOffsetY(c.OffsetY);
        rotulo.SetShadowDirection(c.Direcao);
        rotulo.SetShadowDepth(c.Profundidade);
        EXPECT_EQ(rotulo.size(), base + QSize(c.MaisLargura, c.MaisAltura));
    }
}

TEST(TztLabel, RightAlignedAutoSizeKeepsTheRightEdge) {
    QWidget pai;
    auto* rotulo = new TztLabel(&pai, QStringLiteral("lblValor"));
    rotulo->SetAlignment(taRightJustify);
    rotulo->setGeometry(100, 10, 50, 20);
    rotulo->SetCaption(QStringLiteral("R$ 1.234.567,89"));
    EXPECT_EQ(rotulo->geometry().right(), 149);
}

TEST(TztLabel, ShadowAtDepthZeroHidesUnderTheText) {
    TztLabel rotulo(nullptr, QStringLiteral("lblTitulo"));
    rotulo.SetCaption(QStringLiteral("Vendas"));
    rotulo.SetShadowColor(QColor(255, 0, 0));
    rotulo.SetFontColor(QColor(0, 0, 0));
    rotulo.SetColor(QColor(255, 255, 255));
    auto vermelhos = [&] {
        const QImage img = rotulo.grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
            }
        return n;
    };
    EXPECT_EQ(vermelhos(), 0);
    rotulo.SetShadowDepth(2);
    EXPECT_GT(vermelhos(), 0);
}

// Dark pixels of Img in the columns [De, Ate) below the baseline: the accelerator's underline.
int SublinhadoEntre(const QImage& Img, int Linha, int De, int Ate) {
    int n = 0;
    for (int y = Linha; y < Img.height(); ++y)
        for (int x = De; x < Ate && x < Img.width(); ++x)
            if (qGray(Img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(TztLabel, AmpersandIsAnAcceleratorInTheLabelAndTextInTheHyperText) {
    QFont fonte(QStringLiteral("Tahoma"), 12);
    TztLabel rotulo(nullptr, QStringLiteral("lblAB"));
    rotulo.setFont(fonte);
    rotulo.SetFontColor(Qt::black);
    rotulo.SetColor(Qt::white);
    rotulo.SetCaption(QStringLiteral("A&B"));
    TztHyperText link(nullptr, QStringLiteral("htxAB"));
    link.setFont(fonte);
    link.SetFontColor(Qt::black);
    link.SetColor(Qt::white);
    link.SetCaption(QStringLiteral("A&B"));

    TztLabel semAcelerador(nullptr, QStringLiteral("lblSem"));
    semAcelerador.setFont(fonte);
    semAcelerador.SetShowAccelChar(false);
    semAcelerador.SetCaption(QStringLiteral("AB"));
    EXPECT_EQ(rotulo.width(), semAcelerador.width());  // measured as AB
    semAcelerador.SetCaption(QStringLiteral("A&B"));
    EXPECT_EQ(link.width(), semAcelerador.width() + 1);

    const QFontMetrics medidas(fonte);

    const int abaixo = medidas.ascent() + 1;
    const int a = medidas.horizontalAdvance(QStringLiteral("A"));
    const QImage imgRotulo = rotulo.grab().toImage();
    EXPECT_EQ(SublinhadoEntre(imgRotulo, abaixo, 0, a - 1), 0);  // B's underline may start a pixel early
    EXPECT_GT(SublinhadoEntre(imgRotulo, abaixo, a, rotulo.width()), 0);
    EXPECT_EQ(SublinhadoEntre(link.grab().toImage(), abaixo, 0, link.width()), 0);
}

TEST(TztHyperLabel, MouseOverShowsTheLinkLookAndLeavingRestoresTheFont) {
    TztHyperLabel link(nullptr, QStringLiteral("lblSite"));
    link.SetCaption(QStringLiteral("www.exemplo.com.br"));
    link.SetFontColor(QColor(0, 0, 0));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    int entradas = 0, saidas = 0;
    Ligar(&link, &TztCustomLabel::MouseEnter, &link, [&] { ++entradas; });
    Ligar(&link, &TztCustomLabel::MouseLeave, &link, [&] { ++saidas; });

    QEnterEvent entrar(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&link, &entrar);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.FontColor(), QColor(0, 0, 255));
    QEvent sair(QEvent::Leave);
    QApplication::sendEvent(&link, &sair);
    EXPECT_FALSE(link.font().underline());
    EXPECT_EQ(link.FontColor(), QColor(0, 0, 0));
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(saidas, 1);

    link.setEnabled(false);
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
    QApplication::sendEvent(&link, &entrar);
    EXPECT_FALSE(link.font().underline());
}

TEST(TztGradient, BandEdgesFollowRounding) {
    // 80 rows in 64 steps: 1.25 rows each; Round is banker's, so the edges
    // fall at 0, 1, 2, 4, 5, 6, 8 …: bands of 1, 1, 2, 1, 1, 2 rows.
    TztGradient gradiente(nullptr, QStringLiteral("grdBanner"));
    ASSERT_EQ(gradiente.size(), QSize(150, 80));
    const QImage img = gradiente.grab().toImage();
    const int azuis[] = {255, 251, 247, 247, 243, 239, 235, 235};
    for (int linha = 0; linha < 8; ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(img.pixelColor(75, linha), QColor(0, 0, azuis[linha]));
    }
    EXPECT_EQ(img.pixelColor(75, 79), QColor(0, 0, 0));

    gradiente.SetOrientation(goHorizontal);
    gradiente.SetSteps(2);
    gradiente.SetColorA(QColor(200, 100, 0));
    const QImage horizontal = gradiente.grab().toImage();
    EXPECT_EQ(horizontal.pixelColor(74, 40), QColor(200, 100, 0));
    EXPECT_EQ(horizontal.pixelColor(75, 40), QColor(0, 0, 0));
}

TEST(TztHyperText, TabReachesItAndEnterClicks) {
    QWidget janela;
    auto* antes = new TztHyperText(&janela, QStringLiteral("htxAntes"));
    auto* link = new TztHyperText(&janela, QStringLiteral("htxSite"));
    link->move(0, 30);
    ASSERT_TRUE(QdTeste::Ativar(&janela));
    antes->setFocus();
    int cliques = 0;
    Ligar(link, &TztHyperText::clicked, link, [&] { ++cliques; });
    QTest::keyClick(antes, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(cliques, 1);
}

}  // namespace
