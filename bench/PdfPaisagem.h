// The bare side of the report benches: a landscape A4 page with the reports'
// margins, drawn straight on a PDF writer in the reports' 96-dpi coordinates.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>

struct TPdfPaisagem {
    static constexpr qreal Dpi = 1200, F = Dpi / 96.0;
    static constexpr qreal Margem = 12.7 / 25.4 * 96;
    // The page's height less the header and footer margins.
    static constexpr qreal AlturaUtil = (210 - 5 - 15) / 25.4 * 96;

    QPdfWriter Pdf;
    QPainter P;
    qreal AlturaTexto = 0;

    TPdfPaisagem(const QString& Arquivo, const QFont& Fonte) : Pdf(Arquivo) {
        Pdf.setResolution(int(Dpi));
        Pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter));
        P.begin(&Pdf);
        AlturaTexto = QFontMetricsF(Fonte, &Pdf).height() / F;
    }
    void Texto(qreal X, qreal Y, qreal Largura, const QString& T, Qt::Alignment A = Qt::AlignLeft) {
        P.drawText(QRectF((Margem + X) * F, (Margem + Y) * F, Largura * F, AlturaTexto * F),
                   int(A | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), T);
    }
};
