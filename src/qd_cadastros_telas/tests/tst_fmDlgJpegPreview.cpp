/*
 * Checks the JPEG preview dialog and the recompression routine it shares with the expected values.
 * The fixture writes a 640x480 picture into a temporary folder; scripted modal sessions then
 * change size and compression, ask for a preview and read the picture and label shown. Expected
 * file sizes are obtained by running RecomprimirJpeg with the same numbers. The dialog must leave
 * its folder as it found it.
 */
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgJpegPreview.h>
#include <uAppCoreImagens.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <ztButton.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgJpegPreview_impl {

// Each test gets its own folder and source picture, so files written by one can't appear in the
// folder listing of another.
class TJpegPreviewTest : public ::testing::Test {
protected:
    TJpegPreviewTest() {
        // A photo-like picture, so the quality shows in the file's size.
        QImage imagem(640, 480, QImage::Format_RGB32);
        // The three channels vary from pixel to pixel and wrap at 256, which leaves much detail to
        // compress. At x 100, y 50 they are 82, 136 and 174. A flat picture would give nearly the
        // same file size at any quality.
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                imagem.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, ((x ^ y) * 5) % 256));
        Origem = Pasta.Arquivo(QStringLiteral("foto.jpg"));
        EXPECT_TRUE(imagem.save(Origem, "JPEG", 100));
    }

    // What the dialog showed of a preview: "<width>x<height> <label>".
    static QString Previa(TfrmDlgJpegPreview& Dialogo) {
        const QPixmap figura = Dialogo.imgPreview->pixmap();
        return QStringLiteral("%1x%2 %3")
            .arg(figura.width())
            .arg(figura.height())
            .arg(Dialogo.lblTamanhoArquivo->text());
    }

    QdTeste::TPastaTemporaria Pasta;
    QString Origem;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgJpegPreview_impl

using namespace tst_fmDlgJpegPreview_impl;

// The registry's default compression, 60 %, stores at quality 40.
TEST_F(TJpegPreviewTest, CompressionIsOneHundredMinusTheQuality) {
    // Tamanho is a percentage of each side, not of the area: 40 % of 640x480 is 256x192.
    // Compression 100 is the far end of the range and gives quality 0.
    const struct {
        int Tamanho, Compressao, Qualidade;
        QSize Lados;
    } casos[] = {
        {100, 0, 100, {640, 480}}, {100, 60, 40, {640, 480}}, {50, 60, 40, {320, 240}}, {40, 100, 0, {256, 192}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Tamanho << "% " << c.Compressao << "%");
        const QString copia = Pasta.Arquivo(QStringLiteral("copia.jpg"));
        const QString esperada = Pasta.Arquivo(QStringLiteral("esperada.jpg"));
        // The one-step routine is compared byte by byte with resizing first and compressing
        // afterwards, in place. Equal bytes show that both the quality and the order of the two
        // steps agree.
        RecomprimirJpeg(Origem, copia, c.Tamanho, c.Compressao);
        RedimensionarJpeg(Origem, esperada, c.Tamanho);
        ComprimirJpeg(esperada, esperada, c.Qualidade);
        EXPECT_EQ(QdTeste::LerArquivo(copia), QdTeste::LerArquivo(esperada));
        EXPECT_EQ(QImage(copia).size(), c.Lados);
    }
}

// Ok hands back the editors' values; the preview shown is the one asked for,
// with its size in kilobytes, and nothing is left beside the source.
TEST_F(TJpegPreviewTest, OkReturnsTheValuesOfTheLastPreview) {
    QString inicial, depois, titulo;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgJpegPreview&>(Form);
        titulo = f.Caption();
        // Read before anything is typed, this is the preview made on opening with the caller's 100
        // and 60.
        inicial = Previa(f);
        f.edtTamanho->SetText(QStringLiteral("50"));
        f.edtCompressao->SetText(QStringLiteral("80"));
        f.btnVisualizar->Click();
        depois = Previa(f);
        FotografarWidget(f, QStringLiteral("fmDlgJpegPreview"));
        return int(mrOk);
    });
    int tamanho = 100, compressao = 60;
    ASSERT_TRUE(TfrmDlgJpegPreview::Executar(Origem, tamanho, compressao));
    EXPECT_EQ(titulo, QStringLiteral("Pré-visualização"));
    EXPECT_EQ(tamanho, 50);
    EXPECT_EQ(compressao, 80);
    const QString copia = Pasta.Arquivo(QStringLiteral("copia.jpg"));
    RecomprimirJpeg(Origem, copia, 100, 60);
    // The label divides whole numbers, so the kilobytes are rounded down: 2047 bytes show as 1.
    // The expected value is worked out the same way.
    EXPECT_EQ(inicial, QStringLiteral("640x480 Tamanho do arquivo: %1 Kb").arg(QFile(copia).size() / 1024));
    RecomprimirJpeg(Origem, copia, 50, 80);
    EXPECT_EQ(depois, QStringLiteral("320x240 Tamanho do arquivo: %1 Kb").arg(QFile(copia).size() / 1024));
    // The test's own copy goes first, so that the folder listing can show only what the dialog
    // left there.
    QFile::remove(copia);
    EXPECT_EQ(QDir(Pasta.Caminho()).entryList(QDir::Files), QStringList{QStringLiteral("foto.jpg")});
}

// A compression that gives no quality is refused and the previous picture
// stays; cancel leaves the caller's values as they were.
TEST_F(TJpegPreviewTest, InvalidCompressionKeepsThePictureAndCancelChangesNothing) {
    QString antes, depois, erro;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgJpegPreview&>(Form);
        antes = Previa(f);
        f.edtTamanho->SetText(QStringLiteral("50"));
        // One above the range: 100 - 101 would be quality -1. The size of 50 typed with it is
        // valid, so a preview that still reads 640x480 shows that nothing of the refused request
        // was applied.
        f.edtCompressao->SetText(QStringLiteral("101"));
        try {
            // The handler is called directly, so its exception arrives at this catch inside the
            // script and the dialog can still be read afterwards.
            f.btnVisualizarClick();
        } catch (const Exception& e) {
            erro = e.Message();
        }
        depois = Previa(f);
        return int(mrCancel);
    });
    int tamanho = 100, compressao = 60;
    EXPECT_FALSE(TfrmDlgJpegPreview::Executar(Origem, tamanho, compressao));
    EXPECT_EQ(erro, QStringLiteral("Taxa de compressão inválida"));
    EXPECT_EQ(depois, antes);
    // The editors held 50 and 101 at the moment of cancelling; neither may reach the caller's
    // variables.
    EXPECT_EQ(tamanho, 100);
    EXPECT_EQ(compressao, 60);
}
