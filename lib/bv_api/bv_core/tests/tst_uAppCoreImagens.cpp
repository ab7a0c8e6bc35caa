#include <gtest/gtest.h>

#include <QdTesting.h>

#include "uAppCore.h"
#include "uAppCoreImagens.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSize>

namespace tst_uAppCoreImagens_impl {

// A photo-like image (gradients and fine stripes), so quality shows in size.
QImage ImagemDetalhada(int Largura, int Altura) {
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    for (int y = 0; y < Altura; ++y)
        for (int x = 0; x < Largura; ++x)
            imagem.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, ((x ^ y) * 5) % 256));
    return imagem;
}

QString GravarJpegTeste(const QdTeste::TPastaTemporaria& Pasta, const QString& Nome, const QImage& Imagem) {
    const QString caminho = Pasta.Arquivo(Nome);
    EXPECT_TRUE(Imagem.save(caminho, "JPEG", 100));
    return caminho;
}

// Decodes Caminho strictly as JPEG; a null image when it is not one.
QImage LerComoJpeg(const QString& Caminho) {
    QImageReader leitor(Caminho, "jpeg");
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

qint64 Tamanho(const QString& Caminho) { return QFile(Caminho).size(); }

TEST(ComprimirJpeg, QualityOutOfRangeRaisesBeforeTheSourceIsRead) {
    QdTeste::TPastaTemporaria pasta;
    const QString destino = pasta.Arquivo(QStringLiteral("saida.jpg"));
    for (int qualidade : {-1, 101}) {
        SCOPED_TRACE(qualidade);
        // The source does not exist: any read would raise EFOpenError instead.
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
            [&] { ComprimirJpeg(pasta.Arquivo(QStringLiteral("nao_existe.jpg")), destino, qualidade); },
            QString::fromUtf8("Taxa de compressão inválida")));
    }
    EXPECT_FALSE(QFile::exists(destino));
}

TEST(ComprimirJpeg, LowerQualityGivesSmallerJpegOfTheSameSize) {
    QdTeste::TPastaTemporaria pasta;
    const QString origem = GravarJpegTeste(pasta, QStringLiteral("foto.jpg"), ImagemDetalhada(120, 80));
    const QString baixa = pasta.Arquivo(QStringLiteral("q0.jpg"));
    const QString media = pasta.Arquivo(QStringLiteral("q50.jpg"));
    const QString alta = pasta.Arquivo(QStringLiteral("q100.jpg"));
    ComprimirJpeg(origem, baixa, 0);
    ComprimirJpeg(origem, media, 50);
    ComprimirJpeg(origem, alta, 100);
    for (const QString& c : {baixa, media, alta}) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(LerComoJpeg(c).size(), QSize(120, 80));
    }
    EXPECT_LT(Tamanho(baixa), Tamanho(media));
    EXPECT_LT(Tamanho(media), Tamanho(alta));
}

TEST(ComprimirJpeg, MissingOrNonJpegSourceRaisesAndWritesNothing) {
    QdTeste::TPastaTemporaria pasta;
    const QString png = pasta.Arquivo(QStringLiteral("figura.jpg"));  // a PNG under a JPEG name
    ASSERT_TRUE(ImagemDetalhada(10, 10).save(png, "PNG"));
    const QString destino = pasta.Arquivo(QStringLiteral("saida.jpg"));
    EXPECT_THROW(ComprimirJpeg(pasta.Arquivo(QStringLiteral("nao_existe.jpg")), destino, 80), EFOpenError);
    EXPECT_THROW(ComprimirJpeg(png, destino, 80), EReadError);
    EXPECT_THROW(RedimensionarJpeg(png, destino, 50), EReadError);
    EXPECT_FALSE(QFile::exists(destino));
}

TEST(RedimensionarJpeg, SidesRoundToNearestWithTiesToEven) {
    QdTeste::TPastaTemporaria pasta;
    struct {
        QSize Original;
        int Percentual;
        QSize Esperado;
    } const casos[] = {
        {{5, 7}, 50, {2, 4}},                           // 2.5 -> 2, 3.5 -> 4
        {{3, 10}, 50, {2, 5}},                          // 1.5 -> 2
        {{10, 6}, 75, {8, 4}},                          // 7.5 -> 8, 4.5 -> 4
        {{10, 14}, 25, {2, 4}},                         // 2.5 -> 2, 3.5 -> 4
        {{9, 11}, 33, {3, 4}},                          // 2.97 -> 3, 3.63 -> 4
        {{4, 3}, 200, {8, 6}},  {{1, 3}, 150, {2, 4}},  // 1.5 -> 2, 4.5 -> 4
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3%")
                         .arg(c.Original.width())
                         .arg(c.Original.height())
                         .arg(c.Percentual)
                         .toStdString());
        const QString origem =
            GravarJpegTeste(pasta, QStringLiteral("o.jpg"), ImagemDetalhada(c.Original.width(), c.Original.height()));
        const QString destino = pasta.Arquivo(QStringLiteral("r.jpg"));
        RedimensionarJpeg(origem, destino, c.Percentual);
        EXPECT_EQ(LerComoJpeg(destino).size(), c.Esperado);
    }
}

TEST(RedimensionarJpeg, StretchesTheWholePictureRatherThanCropping) {
    QdTeste::TPastaTemporaria pasta;
    QImage meio(60, 20, QImage::Format_RGB32);
    meio.fill(Qt::blue);
    QPainter(&meio).fillRect(0, 0, 30, 20, Qt::red);
    const QString origem = GravarJpegTeste(pasta, QStringLiteral("o.jpg"), meio);
    const QString destino = pasta.Arquivo(QStringLiteral("r.jpg"));
    RedimensionarJpeg(origem, destino, 50);
    const QImage r = LerComoJpeg(destino);
    ASSERT_EQ(r.size(), QSize(30, 10));
    const QColor esquerda = r.pixelColor(3, 5);
    const QColor direita = r.pixelColor(26, 5);
    EXPECT_GT(esquerda.red(), 200);
    EXPECT_LT(esquerda.blue(), 60);
    EXPECT_GT(direita.blue(), 200);
    EXPECT_LT(direita.red(), 60);
}

TEST(RedimensionarJpeg, NothingLeftToEncodeRaisesAndKeepsTheOldTarget) {
    QdTeste::TPastaTemporaria pasta;
    const QString origem = GravarJpegTeste(pasta, QStringLiteral("o.jpg"), ImagemDetalhada(10, 10));
    const QString destino = pasta.Arquivo(QStringLiteral("r.jpg"));
    QdTeste::GravarArquivo(destino, "anterior");
    for (int percentual : {0, 4, -50}) {  // 4 % of 10 px is 0.4 -> 0
        SCOPED_TRACE(percentual);
        EXPECT_THROW(RedimensionarJpeg(origem, destino, percentual), EWriteError);
        EXPECT_EQ(QdTeste::LerArquivo(destino), "anterior");
    }
}

}  // namespace tst_uAppCoreImagens_impl
