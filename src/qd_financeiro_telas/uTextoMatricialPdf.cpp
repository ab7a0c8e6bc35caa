#include "uTextoMatricialPdf.h"

#include <Cp1252.h>
#include <SysUtils.h>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

namespace uTextoMatricialPdf_impl {

// The bytes without the printer's commands: ESC with the arguments each
// takes, SI (condensed) alone.
QByteArray SemComandos(const QByteArray& Texto) {
    QByteArray limpo;
    for (int i = 0; i < Texto.size(); ++i) {
        const char c = Texto[i];
        if (c == '\x0f') continue;
        if (c != '\x1b') {
            limpo += c;
            continue;
        }
        if (i + 1 >= Texto.size()) break;
        const char comando = Texto[++i];
        if (comando == 'x' || comando == 'C') ++i;  // one argument byte
    }
    return limpo;
}

}  // namespace uTextoMatricialPdf_impl

void SalvarTextoMatricialPDF(const QByteArray& TextoImpressora, const QString& Arquivo) {
    using namespace uTextoMatricialPdf_impl;
    // A form feed (ESC FF) ends a page; the marker splits before the
    // commands go.
    QList<QByteArray> paginas = TextoImpressora.split('\x0c');
    QPdfWriter pdf(Arquivo);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quindora"));
    QPainter pintor;
    if (!pintor.begin(&pdf))
        throw EInOutError(QString::fromUtf8("Não foi possível gravar o arquivo %1").arg(Arquivo));
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    // 137 columns across the printable width and a 66-line page down it.
    const QRectF area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    fonte.setPixelSize(12);
    const QFontMetricsF medida(fonte, &pdf);
    const double escala = std::min(area.width() / (137 * medida.horizontalAdvance(QLatin1Char('M'))),
                                   area.height() / (66 * medida.lineSpacing()));
    fonte.setPixelSize(std::max(1, int(12 * escala)));
    pintor.setFont(fonte);
    const double altura = QFontMetricsF(fonte, &pdf).lineSpacing();
    bool primeira = true;
    for (const QByteArray& pagina : paginas) {
        const QString texto = Cp1252::Decode(SemComandos(pagina));
        if (texto.trimmed().isEmpty()) continue;
        if (!primeira) pdf.newPage();
        primeira = false;
        double y = altura;
        for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
            pintor.drawText(QPointF(0, y), linha);
            y += altura;
        }
    }
    pintor.end();
}
