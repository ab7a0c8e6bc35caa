// The print output of the core unit: the PDF export of a prepared report and
// the look-up of a named printer with a retry question. Kept apart from the
// rest of uAppCore (and not included by uAppCore.h) because the system's
// printer list is Qt PrintSupport's, which only screens and report rendering
// may link.
#pragma once

#include <uPergunta.h>

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QString>
#include <QStringList>

#include <functional>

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
