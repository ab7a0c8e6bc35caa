// The reduction of a picture before it is attached to a product: scaled,
// stored at the quality chosen, still a JPEG under its own name; what is no
// picture is refused in Portuguese. Here rather than beside the rules'
// other tests: the pictures are made with Qt's image classes, which only
// the screens link.
#include <QdTesting.h>
#include <dmProdutosComposicao.h>
#include <uAppCoreExcecoes.h>

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace tst_dmProdutosComposicaoJpeg_impl {

// The quality a JPEG was stored at, from its file: the first value of its
// first quantisation table, which the codec scales from the standard's 16
// (1 at quality 100, 20 at 40, 80 at 10); 0 when the file has no table.
int PrimeiroQuantizador(const QByteArray& Jpeg) {
    const qsizetype dqt = Jpeg.indexOf(QByteArrayLiteral("\xFF\xDB"));
    return dqt < 0 || dqt + 5 >= Jpeg.size() ? 0 : quint8(Jpeg[dqt + 5]);
}

// A photo-like picture, so the quality shows.
QString Foto(const QdTeste::TPastaTemporaria& Pasta, const QString& Nome, int Largura, int Altura, int Qualidade) {
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    for (int y = 0; y < Altura; ++y)
        for (int x = 0; x < Largura; ++x) imagem.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    const QString arquivo = Pasta.Arquivo(Nome);
    EXPECT_TRUE(imagem.save(arquivo, "JPEG", Qualidade));
    return arquivo;
}

// A picture is reduced before it is attached: scaled to the size chosen,
// stored at 100 minus the compression, still a JPEG under its own name, the
// chosen file left as it was.
TEST(TReducaoJpegTest, APictureIsScaledAndStoredAtTheQualityChosen) {
    QdTeste::TPastaTemporaria origem, destino;
    const QString foto = Foto(origem, QStringLiteral("peça 1.jpg"), 200, 120, 100);
    const QByteArray original = QdTeste::LerArquivo(foto);
    const struct {
        int Tamanho, Compressao;
        QSize Lados;
        int Quantizador;
    } casos[] = {{100, 0, {200, 120}, 1}, {100, 60, {200, 120}, 20}, {50, 60, {100, 60}, 20}, {25, 90, {50, 30}, 80},
                 {33, 60, {66, 40}, 20}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Tamanho << "% " << c.Compressao << "%");
        const QString reduzida = TProdutosComposicao::ReduzirJpeg(foto, destino.Caminho(), c.Tamanho, c.Compressao);
        EXPECT_EQ(reduzida, QDir(destino.Caminho()).filePath(QStringLiteral("peça 1.jpg")));
        QImageReader leitor(reduzida);
        EXPECT_EQ(leitor.format(), QByteArray("jpeg"));
        EXPECT_EQ(leitor.size(), c.Lados);
        EXPECT_EQ(PrimeiroQuantizador(QdTeste::LerArquivo(reduzida)), c.Quantizador);
    }
    EXPECT_EQ(QdTeste::LerArquivo(foto), original);
}

// A file that only carries a picture's name, a size of nothing and a
// compression beyond 0 to 100 % are refused in Portuguese and write nothing.
TEST(TReducaoJpegTest, WhatIsNoPictureOrNoSizeIsRefused) {
    QdTeste::TPastaTemporaria origem, destino;
    const QString foto = Foto(origem, QStringLiteral("foto.jpg"), 40, 30, 90);
    const QString texto = origem.Arquivo(QStringLiteral("lista.jpg"));
    QdTeste::GravarArquivo(texto, QByteArrayLiteral("lista de materiais\n"));
    const QString png = origem.Arquivo(QStringLiteral("desenho.jpeg"));
    ASSERT_TRUE(QImage(QSize(40, 30), QImage::Format_RGB32).save(png, "PNG"));
    const QString naoEhJpeg = QStringLiteral("O arquivo selecionado não é uma imagem JPEG válida");
    const struct {
        QString Arquivo;
        int Tamanho, Compressao;
        QString Erro;
    } recusas[] = {{texto, 100, 60, naoEhJpeg},
                   {png, 100, 60, naoEhJpeg},
                   {foto, 0, 60, QStringLiteral("Tamanho inválido")},
                   {foto, 100, 101, QStringLiteral("Taxa de compressão inválida")},
                   {foto, 100, -1, QStringLiteral("Taxa de compressão inválida")}};
    for (const auto& r : recusas) {
        SCOPED_TRACE(testing::Message() << r.Arquivo.toStdString() << ' ' << r.Tamanho << "% " << r.Compressao << "%");
        try {
            TProdutosComposicao::ReduzirJpeg(r.Arquivo, destino.Caminho(), r.Tamanho, r.Compressao);
            ADD_FAILURE();
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), r.Erro);
        }
        EXPECT_TRUE(QDir(destino.Caminho()).isEmpty());
    }
    EXPECT_THROW(TProdutosComposicao::ValidarJpeg(texto), uAppCore::EValidationError);
    EXPECT_NO_THROW(TProdutosComposicao::ValidarJpeg(foto));
}

// Only "jpg" and "jpeg" as written send a file through the reduction.
TEST(TReducaoJpegTest, TheExtensionAsWrittenSaysWhatIsAPicture) {
    const std::pair<const char*, bool> casos[] = {{"C:/fotos/peca.jpg", true},  {"peca.jpeg", true},
                                                  {"peca.JPG", false},          {"peca.jpg.pdf", false},
                                                  {"peca.png", false},          {"jpg", false}};
    for (const auto& [arquivo, jpeg] : casos)
        EXPECT_EQ(TProdutosComposicao::AnexoJpeg(QString::fromLatin1(arquivo)), jpeg) << arquivo;
}

}  // namespace tst_dmProdutosComposicaoJpeg_impl
