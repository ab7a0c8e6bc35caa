// Unit fmDlgJpegPreview: shrinks and recompresses a JPEG picture before it is
// stored as an attachment, showing the result and its file size first.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uAppCoreImagens.h>  // RecomprimirJpeg, which the dialog's callers apply

#include <QString>

class QLabel;
class QScrollArea;
class TztButton;
class TztEdit;

class TfrmDlgJpegPreview : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgJpegPreview(QWidget* Owner = nullptr);

    // Shows Arquivo's preview with the two values; on Ok they take the
    // editors' values and the result is true, on cancel they stay as they were.
    static bool Executar(const QString& Arquivo, int& PercTamanho, int& PercCompressao);

    QLabel* lblArquivo{};
    QLabel* lblTamanho{};
    TztEdit* edtTamanho{};
    QLabel* lblCompressao{};
    TztEdit* edtCompressao{};
    TztButton* btnVisualizar{};
    QScrollArea* ScrollBox1{};
    QLabel* imgPreview{};
    QLabel* lblTamanhoArquivo{};

    // The preview is made in a private temporary folder and removed at once:
    // the source's folder may not be writable, and a file there of the same
    // name is the user's.
    void btnVisualizarClick();

private:
    void CriarComponentes();
    QString FArquivo;
};
