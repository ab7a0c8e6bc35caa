#include <GradientFill.h>

#include <QdTesting.h>

#include <QImage>
#include <QPainter>

namespace {

// The colour of each row (or column) of Img along the gradient's direction.
QList<QRgb> Faixas(const QImage& Img, bool Vertical) {
    QList<QRgb> cores;
    const int n = Vertical ? Img.height() : Img.width();
    for (int i = 0; i < n; ++i) cores << (Vertical ? Img.pixel(Img.width() / 2, i) : Img.pixel(i, Img.height() / 2));
    return cores;
}

QImage Pintar(QSize Tamanho, const QColor& Inicio, const QColor& Fim, int Direcao, int Cores) {
    QImage img(Tamanho, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    GradientFill(p, img.rect(), Inicio, Fim, Direcao, Cores);
    return img;
}

TEST(GradientFill, BandsOfEqualThicknessAndTheRestInTheEndColour) {
    // 25 rows, 8 colours: 8 bands of 3 rows, then 1 row of the end colour.
    const QImage img = Pintar({10, 25}, QColor(0, 0, 0), QColor(70, 140, 210), 0, 8);
    const QList<QRgb> linhas = Faixas(img, true);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QRgb esperado = qRgb(10 * i, 20 * i, 30 * i);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(linhas[3 * i + r], esperado);
    }
    EXPECT_EQ(linhas[24], qRgb(70, 140, 210));
}

TEST(GradientFill, DirectionsAndDegenerateCases) {
    const QColor inicio(200, 0, 0), fim(0, 0, 200);
    struct Caso {
        const char* Nome;
        QSize Tamanho;
        int Direcao;
        int Cores;
        bool Vertical;
        QRgb Primeira, Ultima;
    };
    const Caso casos[] = {
        {"top to bottom", {4, 10}, 0, 10, true, qRgb(200, 0, 0), qRgb(0, 0, 200)},
        {"bottom colour first", {4, 10}, 1, 10, true, qRgb(0, 0, 200), qRgb(200, 0, 0)},
        {"left to right", {10, 4}, 2, 10, false, qRgb(200, 0, 0), qRgb(0, 0, 200)},
        {"right colour first", {10, 4}, 3, 10, false, qRgb(0, 0, 200), qRgb(200, 0, 0)},
        {"one colour is the start colour", {4, 10}, 0, 1, true, qRgb(200, 0, 0), qRgb(200, 0, 0)},
        {"one pixel is the end colour", {4, 1}, 0, 10, true, qRgb(0, 0, 200), qRgb(0, 0, 200)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QList<QRgb> cores = Faixas(Pintar(c.Tamanho, inicio, fim, c.Direcao, c.Cores), c.Vertical);
        EXPECT_EQ(cores.first(), c.Primeira);
        EXPECT_EQ(cores.last(), c.Ultima);
    }
}

TEST(GradientFill, EmptyRectanglePaintsNothing) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    GradientFill(p, QRect(1, 1, 0, 3), Qt::red, Qt::blue, 0, 4);
    p.end();
    EXPECT_EQ(img.pixel(1, 1), QColor(Qt::magenta).rgb());
}

TEST(GradientFill, MulDivRoundsHalfAwayFromZero) {
    EXPECT_EQ(MulDiv(1, 5, 2), 3);
    EXPECT_EQ(MulDiv(-1, 5, 2), -3);
    EXPECT_EQ(MulDiv(2, -255, 63), -8);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
