#include <CodigoQR.h>
#include <LeitorZbar.h>
#include <QdTesting.h>

#include <QPainter>

#include <gtest/gtest.h>

// zbarimg, an outside reader, decodes the picture and the drawn modules back
// to the text, the BR Code's punctuation and lower case included. (Texts
// beyond ASCII are left out: zbarimg guesses their character set.)
TEST(TCodigoQR, DecodesBackToItsText) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    QdTeste::TPastaTemporaria pasta;
    const QString textos[] = {
        QStringLiteral("https://www.sefaz.ce.gov.br/nfce?p=23261211222333000181650010000000011000000016|2|1|1|ABC"),
        QStringLiteral("00020101021226830014br.gov.bcb.pix2561qrpix.bb.com.br/pix/v2/cobv/0123456789abcdef5204000053039865802BR5913LOJA EXEMPLO6009FORTALEZA62070503***6304A1B2"),
        QStringLiteral("Pague com PIX: chave 11.222.333/0001-81, valor R$ 1.234,56 (boleto 000103)"),
    };
    for (const QString& t : textos) {
        SCOPED_TRACE(t.toStdString());
        const TCodigoQR qr(t);
        ASSERT_FALSE(qr.Vazio());
        const QString png = pasta.Arquivo(QStringLiteral("imagem.png"));
        ASSERT_TRUE(qr.Imagem(4, 4).save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png, true), QStringList{t});
        // The rectangles, painted as an engine would.
        const int lado = (qr.Lado() + 8) * 4;
        QImage img(lado, lado, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            for (const QRectF& r : qr.Modulos(16, 16, 4)) p.fillRect(r, Qt::black);
        }
        ASSERT_TRUE(img.save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png, true), QStringList{t});
    }
}

TEST(TCodigoQR, PictureAndModulesCoverTheSameDarkModules) {
    const TCodigoQR qr(QStringLiteral("QUINDORA"));
    ASSERT_GT(qr.Lado(), 0);
    const QImage img = qr.Imagem(1, 1);
    EXPECT_EQ(img.width(), qr.Lado() + 2);
    int escuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) escuros += img.pixelColor(x, y) == Qt::black;
    qreal area = 0;
    for (const QRectF& r : qr.Modulos(0, 0, 1)) area += r.width() * r.height();
    EXPECT_EQ(escuros, int(area));
    // The quiet zone stays white.
    for (int x = 0; x < img.width(); ++x) EXPECT_EQ(img.pixelColor(x, 0), QColor(Qt::white));
}

TEST(TCodigoQR, AnEmptyTextDrawsNothing) {
    const TCodigoQR qr(QString{});
    EXPECT_TRUE(qr.Vazio());
    EXPECT_TRUE(qr.Imagem(4).isNull());
    EXPECT_TRUE(qr.Modulos(0, 0, 1).isEmpty());
}
