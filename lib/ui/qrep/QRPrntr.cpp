#include "QRPrntr.h"

#include <System.h>
#include <TeEngine.h>

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <memory>
#include <vector>

namespace QRPrntr_impl {

constexpr qreal PxPorPolegada = 96.0;
constexpr qreal DpiReferencia = 1200.0;

QString Num(qreal Valor) { return QString::number(Valor, 'f', 1); }

QString Cor(const QColor& C) { return C.name(QColor::HexRgb); }

QString DescreverFonte(const QFont& F) {
    QString s = F.family() + QLatin1Char(' ') + QString::number(F.pointSizeF()) + QStringLiteral("pt");
    if (F.bold()) s += QStringLiteral(" bold");
    if (F.italic()) s += QStringLiteral(" italic");
    if (F.underline()) s += QStringLiteral(" underline");
    return s;
}

QString DescreverAlinhamento(Qt::Alignment A) {
    if (A & Qt::AlignRight) return QStringLiteral("right");
    if (A & Qt::AlignHCenter) return QStringLiteral("center");
    return QStringLiteral("left");
}

// The pixels, not the encoded file, so a dump does not depend on the encoder.
QString ResumoImagem(const QImage& Imagem) {
    const QImage i = Imagem.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Md5);
    for (int y = 0; y < i.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(i.constScanLine(y)), i.width() * 4));
    return QString::fromLatin1(h.result().toHex().left(8));
}

QString DescreverCaneta(const QPen& P) {
    if (P.style() == Qt::NoPen) return QStringLiteral("pen=none");
    return QStringLiteral("pen=%1/%2").arg(Cor(P.color()), Num(P.widthF()));
}

QString DescreverPincel(const QBrush& B) {
    if (B.style() == Qt::NoBrush) return QStringLiteral("brush=none");
    return QStringLiteral("brush=") + Cor(B.color());
}

const char* NomeTipo(TQRPrimitiveKind K) {
    switch (K) {
        case TQRPrimitiveKind::Text:
            return "text ";
        case TQRPrimitiveKind::Rect:
            return "rect ";
        case TQRPrimitiveKind::Line:
            return "line ";
        case TQRPrimitiveKind::Ellipse:
            return "ellipse";
        case TQRPrimitiveKind::Image:
            return "image";
        case TQRPrimitiveKind::Chart:
            return "chart";
    }
    return "?";
}

const char* NomeSerie(TChartSeriesKind K) {
    switch (K) {
        case skBar:
            return "bar";
        case skLine:
            return "line";
        case skPie:
            return "pie";
    }
    return "?";
}

// What the chart shows, not how Qt Charts lays it out: a golden dump then
// follows the report's data, not the library's version.
QString DescreverGrafico(const TChartDescription& G) {
    QString s = QStringLiteral(" \"%1\" legend=%2 left=\"%3\" bottom=\"%4\"\n")
                    .arg(G.Title, G.LegendVisible ? QStringLiteral("on") : QStringLiteral("off"), G.LeftAxis.Title,
                         G.BottomAxis.Title);
    for (const TChartSeries& serie : G.Series) {
        s += QStringLiteral("      %1 \"%2\"").arg(QLatin1String(NomeSerie(serie.Kind)), serie.Title);
        if (serie.Color.isValid()) s += QLatin1Char(' ') + Cor(serie.Color);
        s += QLatin1Char(':');
        for (const TChartPoint& p : serie.Points)
            s += QStringLiteral(" \"%1\"=%2").arg(p.Label, QString::number(p.Value, 'g', 12));
        s += QLatin1Char('\n');
    }
    s.chop(1);
    return s;
}

QPageLayout LayoutDaPagina(const TQRPage& Page) {
    const QPageSize tamanho(Page.PaperSize == qrpLetter ? QPageSize::Letter : QPageSize::A4);
    return QPageLayout(tamanho, Page.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A device whose only job is to report 1200 dpi to the font metrics.
const QImage& DispositivoReferencia() {
    static const QImage imagem = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int pontosPorMetro = qRound(DpiReferencia / 0.0254);
        i.setDotsPerMeterX(pontosPorMetro);
        i.setDotsPerMeterY(pontosPorMetro);
        return i;
    }();
    return imagem;
}

Exception ErroGravacao(const QString& Arquivo) {
    return Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe e se "
                                    "você tem permissão para gravar nela.")
                         .arg(Arquivo));
}

// A text is cut at its box only when the layout found it longer than the box
// (a control that does not grow). One the layout fitted may still come out a
// little wider on a device of few dots, as glyphs snap to whole pixels there:
// cutting it would lose the last letters at the preview's smaller zooms.
int Recorte(const TQRPrimitive& Texto) {
    const qreal comprimento = Texto.Vertical ? Texto.Rect.height() : Texto.Rect.width();
    const bool cabe = Texto.FitsWidth ? *Texto.FitsWidth : QRTextFits(Texto.Font, Texto.Text, comprimento);
    return cabe ? int(Qt::TextDontClip) : 0;
}

// The reference metrics of a font, kept: a report measures the same few
// fonts on every row, and building metrics looks the font up each time.
class TMedidasFonte {
public:
    explicit TMedidasFonte(const QFont& Fonte)
        : FFonte(Fonte), FMetricas(QRDrawingFont(Fonte), &DispositivoReferencia()) {
        FAvancos.fill(-1);
    }
    bool Serve(const QFont& Fonte) const { return Fonte == FFonte && Fonte.resolveMask() == FFonte.resolveMask(); }
    const QFontMetricsF& Metricas() const { return FMetricas; }
    // The advance of a Latin-1 character, in reference dots (from the
    // fallback font when this one lacks it, as laying out does); negative
    // out of that range.
    qreal Avanco(char16_t C) {
        if (C < 0x20 || C >= FAvancos.size()) return -2;
        qreal& a = FAvancos[C];
        if (a < 0) a = FMetricas.horizontalAdvance(QChar(C));
        return a;
    }

private:
    QFont FFonte;
    QFontMetricsF FMetricas;
    std::array<qreal, 256> FAvancos;
};

TMedidasFonte& MedidasDe(const QFont& Fonte) {
    // Per thread: metrics are not shared between threads.
    thread_local std::vector<std::unique_ptr<TMedidasFonte>> guardadas;
    for (const auto& m : guardadas)
        if (m->Serve(Fonte)) return *m;
    if (guardadas.size() >= 32) guardadas.clear();
    guardadas.push_back(std::make_unique<TMedidasFonte>(Fonte));
    return *guardadas.back();
}

}  // namespace QRPrntr_impl

QString QRBandTypeName(TQRBandType Type) {
    switch (Type) {
        case rbTitle:
            return QStringLiteral("Title");
        case rbPageHeader:
            return QStringLiteral("PageHeader");
        case rbColumnHeader:
            return QStringLiteral("ColumnHeader");
        case rbDetail:
            return QStringLiteral("Detail");
        case rbGroupHeader:
            return QStringLiteral("GroupHeader");
        case rbGroupFooter:
            return QStringLiteral("GroupFooter");
        case rbSummary:
            return QStringLiteral("Summary");
        case rbPageFooter:
            return QStringLiteral("PageFooter");
        case rbChild:
            return QStringLiteral("Child");
        case rbSubDetail:
            return QStringLiteral("SubDetail");
    }
    return QStringLiteral("?");
}

qreal MmToPx(qreal Mm) { return Mm / 25.4 * QRPrntr_impl::PxPorPolegada; }

QSizeF TQRPage::SizeMm() const {
    const QSizeF retrato = PaperSize == qrpLetter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
    return Orientation == poLandscape ? retrato.transposed() : retrato;
}

qreal TQRPage::WidthPx() const { return MmToPx(SizeMm().width() - LeftMargin - RightMargin); }

qreal TQRPage::HeightPx() const { return MmToPx(SizeMm().height() - TopMargin - BottomMargin); }

QFont QRDrawingFont(QFont Font) {
    Font.setHintingPreference(QFont::PreferNoHinting);
    Font.setKerning(false);
    return Font;
}

QSizeF QRMeasureText(const QFont& Font, const QString& Text) {
    using namespace QRPrntr_impl;
    const QFontMetricsF& fm = MedidasDe(Font).Metricas();
    const qreal fator = PxPorPolegada / DpiReferencia;
    return QSizeF(fm.horizontalAdvance(Text) * fator, fm.height() * fator);
}

qreal QRTextHeight(const QFont& Font) {
    using namespace QRPrntr_impl;
    return MedidasDe(Font).Metricas().height() * PxPorPolegada / DpiReferencia;
}

bool QRTextFits(const QFont& Font, const QString& Text, qreal Width) {
    using namespace QRPrntr_impl;
    TMedidasFonte& medidas = MedidasDe(Font);
    const qreal fator = PxPorPolegada / DpiReferencia;
    // Laying out a line costs far more than adding up its letters, and
    // Latin-1 letters without kerning never come out wider together than
    // side by side: well inside the box by that sum, it fits. Near the edge,
    // or with other letters, the line is laid out.
    qreal soma = 0;
    bool somado = true;
    for (const QChar c : Text) {
        const qreal a = medidas.Avanco(c.unicode());
        if (a < 0) {
            somado = false;
            break;
        }
        soma += a;
    }
    if (somado && soma * fator * 1.05 <= Width) return true;
    return medidas.Metricas().horizontalAdvance(Text) * fator <= Width + 0.01;
}

QString TQRPreparedReport::DumpText() const {
    using namespace QRPrntr_impl;
    QString s;
    const QSizeF mm = Page.SizeMm();
    const QString papel = Page.PaperSize == qrpLetter ? QStringLiteral("Letter") : QStringLiteral("A4");
    const QString orientacao =
        Page.Orientation == poLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
    for (int p = 0; p < PageCount(); ++p) {
        s += QStringLiteral("page %1/%2  %3 %4 %5x%6 mm  margins l%7 t%8 r%9 b%10 mm\n")
                 .arg(p + 1)
                 .arg(PageCount())
                 .arg(papel, orientacao, Num(mm.width()), Num(mm.height()), Num(Page.LeftMargin), Num(Page.TopMargin),
                      Num(Page.RightMargin))
                 .arg(Num(Page.BottomMargin));
        for (const TQRBandInstance& b : Pages[p].Bands) {
            s += QStringLiteral("  band %1#%2 %3 y=%4 h=%5")
                     .arg(b.Name)
                     .arg(b.Instance)
                     .arg(QRBandTypeName(b.BandType), Num(b.Top), Num(b.Height));
            if (b.Color.isValid()) s += QStringLiteral(" fill=") + Cor(b.Color);
            s += QLatin1Char('\n');
            for (const TQRPrimitive& i : b.Items) {
                s += QStringLiteral("    %1 x=%2 y=%3 w=%4 h=%5")
                         .arg(QLatin1String(NomeTipo(i.Kind)), Num(i.Rect.x()), Num(i.Rect.y()), Num(i.Rect.width()),
                              Num(i.Rect.height()));
                if (i.Kind == TQRPrimitiveKind::Chart) {
                    if (i.Chart) s += DescreverGrafico(*i.Chart);
                } else if (i.Kind == TQRPrimitiveKind::Image) {
                    s += QStringLiteral(" %1x%2 md5=%3")
                             .arg(i.Image.width())
                             .arg(i.Image.height())
                             .arg(ResumoImagem(i.Image));
                } else if (i.Kind == TQRPrimitiveKind::Text) {
                    s += QStringLiteral(" \"%1\" {%2} %3 %4")
                             .arg(i.Text, DescreverFonte(i.Font), DescreverAlinhamento(i.Alignment), Cor(i.Color));
                    if (!i.Transparent) s += QStringLiteral(" bg=") + Cor(i.Brush.color());
                    if (i.Vertical) s += QStringLiteral(" vertical");
                } else {
                    s += QLatin1Char(' ') + DescreverCaneta(i.Pen) + QLatin1Char(' ') + DescreverPincel(i.Brush);
                }
                s += QLatin1Char('\n');
            }
        }
    }
    return s;
}

void TQRPreparedReport::Render(QPainter& Painter, int Index, qreal Dpi) const {
    using namespace QRPrntr_impl;
    const qreal f = Dpi / PxPorPolegada;
    const TQRPreparedPage& pagina = Pages.at(Index);
    const TQRPage& margens = pagina.Margins ? *pagina.Margins : Page;
    const QPointF origem(MmToPx(margens.LeftMargin), MmToPx(margens.TopMargin));
    auto paraDispositivo = [&](const QRectF& r, qreal BandTop) {
        return QRectF((r.x() + origem.x()) * f, (r.y() + BandTop + origem.y()) * f, r.width() * f, r.height() * f);
    };
    // The painter is told of a font or a text colour only when it changes: a
    // listing draws thousands of texts in two or three fonts, and each new
    // font set on a painter is looked up again.
    const QFont* fonte = nullptr;
    std::optional<QColor> corDoTexto;
    auto caneta = [&](const TQRPrimitive& i) {
        QPen c = i.Pen;
        c.setWidthF(c.widthF() * f);
        Painter.setPen(c);
        corDoTexto.reset();
    };
    Painter.save();
    for (const TQRBandInstance& b : pagina.Bands) {
        if (b.Color.isValid())
            Painter.fillRect(paraDispositivo(QRectF(0, 0, margens.WidthPx(), b.Height), b.Top), b.Color);
        for (const TQRPrimitive& i : b.Items) {
            const QRectF r = paraDispositivo(i.Rect, b.Top);
            switch (i.Kind) {
                case TQRPrimitiveKind::Text: {
                    if (!i.Transparent) Painter.fillRect(r, i.Brush);
                    if (!fonte || !(*fonte == i.Font) || fonte->resolveMask() != i.Font.resolveMask()) {
                        Painter.setFont(QRDrawingFont(i.Font));
                        fonte = &i.Font;
                    }
                    if (corDoTexto != i.Color) {
                        Painter.setPen(i.Color);
                        corDoTexto = i.Color;
                    }
                    const int opcoes = static_cast<int>(i.Alignment | Qt::AlignTop | Qt::TextSingleLine) | Recorte(i);
                    if (!i.Vertical) {
                        Painter.drawText(r, opcoes, i.Text);
                        break;
                    }
                    // The font and pen set above outlive the restore.
                    Painter.save();
                    Painter.translate(r.bottomLeft());
                    Painter.rotate(-90);
                    Painter.drawText(QRectF(0, 0, r.height(), r.width()), opcoes, i.Text);
                    Painter.restore();
                    break;
                }
                case TQRPrimitiveKind::Rect:
                    caneta(i);
                    Painter.setBrush(i.Brush);
                    Painter.drawRect(r);
                    break;
                case TQRPrimitiveKind::Ellipse:
                    caneta(i);
                    Painter.setBrush(i.Brush);
                    Painter.drawEllipse(r);
                    break;
                case TQRPrimitiveKind::Line:
                    caneta(i);
                    Painter.drawLine(r.topLeft(), r.bottomRight());
                    break;
                case TQRPrimitiveKind::Image:
                    Painter.drawImage(r, i.Image);
                    break;
                case TQRPrimitiveKind::Chart:
                    if (!i.Chart) break;
                    // Laid out in 1/96 inch, as on a screen, then scaled: the
                    // same texts and proportions at every resolution.
                    Painter.save();
                    Painter.translate(r.topLeft());
                    Painter.scale(f, f);
                    DrawChart(Painter, QRectF(QPointF(0, 0), i.Rect.size()), *i.Chart);
                    Painter.restore();
                    break;
            }
        }
    }
    Painter.restore();
}

void TQRPreparedReport::ExportToPdf(const QString& FileName) const {
    using namespace QRPrntr_impl;
    constexpr int Dpi = 1200;
    QPdfWriter pdf(FileName);
    pdf.setResolution(Dpi);
    pdf.setPageLayout(LayoutDaPagina(Page));
    QPainter painter;
    if (!painter.begin(&pdf)) throw ErroGravacao(FileName);
    for (int p = 0; p < PageCount(); ++p) {
        if (p > 0) pdf.newPage();
        Render(painter, p, Dpi);
    }
    if (!painter.end()) throw ErroGravacao(FileName);
}

void TQRPreparedReport::ExportToPng(const QString& FileName, int Index, int Dpi) const {
    using namespace QRPrntr_impl;
    const QSizeF mm = Page.SizeMm();
    QImage imagem(qRound(mm.width() / 25.4 * Dpi), qRound(mm.height() / 25.4 * Dpi), QImage::Format_RGB32);
    const int pontosPorMetro = qRound(Dpi / 0.0254);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    imagem.fill(Qt::white);
    {
        QPainter painter(&imagem);
        painter.setRenderHint(QPainter::Antialiasing);
        Render(painter, Index, Dpi);
    }
    if (!imagem.save(FileName, "PNG")) throw ErroGravacao(FileName);
}
