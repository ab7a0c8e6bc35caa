#include <dmImageLists.h>

#include <QFile>
#include <QImage>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// How many pixels of the image are drawn (not transparent).
int PixelsDesenhados(const QPixmap& Imagem) {
    const QImage img = Imagem.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// Whether one of Qt's image plug-ins is loaded in this process.
bool PluginDeImagemCarregado() {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("/imageformats/");
}

class ImageLists_ : public ::testing::Test {
protected:
    ImageLists_() { ImageLists = &FListas; }
    ~ImageLists_() override { ImageLists = nullptr; }
    TImageLists FListas;
};

TEST_F(ImageLists_, TheGlyphsScreensAskForAreDrawn) {
    for (int indice : {4, 6, 7, 8, 21, 24, 25, 26, 29, 49, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 70}) {
        SCOPED_TRACE(indice);
        QPixmap glifo;
        CarregarImagemDaBarra(indice, glifo);
        EXPECT_EQ(glifo.size(), QSize(32, 32));
        EXPECT_GT(PixelsDesenhados(glifo), 20);
        EXPECT_GT(PixelsDesenhados(FListas.ImagesDaBarraDisabled.Imagem(indice)), 20);
    }
}

TEST_F(ImageLists_, AnIndexNobodyDrewIsABlankImageOfTheListsSize) {
    for (int indice : {-1, 0, 50, 71, 999}) {
        SCOPED_TRACE(indice);
        QPixmap glifo;
        CarregarImagemDaBarra(indice, glifo);
        EXPECT_EQ(glifo.size(), QSize(32, 32));
        EXPECT_EQ(PixelsDesenhados(glifo), 0);
    }
    EXPECT_EQ(FListas.NavigatorImages.Imagem(40).size(), QSize(30, 20));
}

TEST_F(ImageLists_, TheDisabledGlyphIsGreyWhereTheEnabledOneIsColoured) {
    const QImage ativo = FListas.ImagesDaBarra.Imagem(65).toImage();
    const QImage inativo = FListas.ImagesDaBarraDisabled.Imagem(65).toImage();
    bool comparou = false;
    for (int y = 0; y < 32 && !comparou; ++y)
        for (int x = 0; x < 32 && !comparou; ++x) {
            if (qAlpha(ativo.pixel(x, y)) < 255) continue;
            const QColor a = ativo.pixelColor(x, y), i = inativo.pixelColor(x, y);
            EXPECT_GT(a.saturation(), 100);   // the delete glyph is red
            EXPECT_LT(i.saturation(), 40);
            comparou = true;
        }
    EXPECT_TRUE(comparou);
}

TEST_F(ImageLists_, WithoutTheListsTheGlyphIsBlank) {
    ImageLists = nullptr;
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    EXPECT_EQ(glifo.size(), QSize(32, 32));
    EXPECT_EQ(PixelsDesenhados(glifo), 0);
}

TEST_F(ImageLists_, APersonWithoutPhotoHasTheirPicture) {
    ASSERT_EQ(FListas.imgSemFotoUsuario.size(), 1);
    EXPECT_EQ(FListas.imgSemFotoUsuario.at(0).size(), QSize(150, 150));
}

// The lists are made before the first window: reading the glyphs loads none of
// Qt's image plug-ins (each with its libraries). In a process of its own, where
// no other test has loaded one.
TEST(LerPngDoPrograma, ReadsTheGlyphsWithoutLoadingAnImagePlugin) {
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto restaurar = qScopeGuard([&] { GTEST_FLAG_SET(death_test_style, estilo); });
    EXPECT_EXIT(
        {
            if (PluginDeImagemCarregado()) std::exit(2);
            TImageLists listas;
            const QPixmap glifo = LerPngDoPrograma(QStringLiteral(":/imagens/edit-find.png"));
            if (glifo.isNull() || PixelsDesenhados(listas.imgSemFotoUsuario.value(0)) == 0) std::exit(3);
            std::exit(PluginDeImagemCarregado() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
