// Image and print output of the core unit: JPEG compression and scaling of
// product images, the PDF export of a prepared report and the look-up of a
// named printer with a retry question.
#pragma once

#include "uPergunta.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QString>
#include <QStringList>

#include <functional>

// Both read the source as JPEG only: a missing file raises EFOpenError, one
// the codec cannot decode EReadError; a target that cannot be created raises
// EFCreateError and one the codec cannot encode EWriteError. The target is
// replaced only once the new image is complete.

// Qualidade outside 0 to 100 raises EArgumentoInvalido "Taxa de compressão
// inválida" before the source is opened.
void ComprimirJpeg(const QString& Origem, const QString& Destino, int Qualidade);
// Each side becomes Percentual × side / 100, to the nearest pixel with ties to
// even (5 px at 50 % gives 2, 7 px gives 4); saved with the codec's default
// quality. A side that comes out 0 or less leaves nothing to encode.
void RedimensionarJpeg(const QString& Origem, const QString& Destino, int Percentual);
// Whether the JPEG codec reads Arquivo whole as a picture (the name alone
// does not make one).
bool JpegLegivel(const QString& Arquivo);
// Origem scaled to PercTamanho % of its sides into Destino, stored at
// quality 100 - PercCompressao, as an attachment's picture is reduced; a
// quality outside 0 to 100 is refused before Destino is touched.
void RecomprimirJpeg(const QString& Origem, const QString& Destino, int PercTamanho, int PercCompressao);

// The pages a report prepared in memory, as the report engine hands them
// over: one picture per page in 1/96 inch from the paper's top left corner.
struct TPaginasPreparadas {
    QList<QPicture> Paginas;
    QPageSize Papel{QPageSize::A4};
    QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
};

class TUtilitariosImpressao {
public:
    // One PDF page per prepared page, on the report's paper, landscape when the
    // report is; the prepared pages are released with Relatorio. A file that
    // cannot be created raises EFCreateError. No pages still gives a valid
    // document: one blank page.
    static void ExportarPDF(TPaginasPreparadas Relatorio, const QString& NomeArquivo);
    // The printer's index in the system's printer list (names compared without
    // regard to case). A name not there asks Pergunta whether to try again:
    // "Não" aborts silently (EAbort), "Sim" reads the list again. With nobody
    // to ask (a batch), it raises EQDPrintError saying which printer is missing.
    static int IndiceImpressora(const QString& NomeImpressora, const QString& Finalidade,
                                const TPergunta& Pergunta = {});

    // Where the printer names come from; tests put their own list here, an
    // empty function restores the system's.
    using TListaImpressoras = std::function<QStringList()>;
    static void SetListaImpressoras(TListaImpressoras Lista);
};
