// The prepared report: every page laid out as a list of primitives, so the
// preview, the printer and the exports draw the very same thing.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
struct TChartDescription;

enum TQRBandType {
    rbTitle,
    rbPageHeader,
    rbColumnHeader,
    rbDetail,
    rbGroupHeader,
    rbGroupFooter,
    rbSummary,
    rbPageFooter,
    rbChild,
    rbSubDetail
};
QString QRBandTypeName(TQRBandType Type);

enum TQRPaperSize { qrpA4, qrpLetter };
enum TQROrientation { poPortrait, poLandscape };

// Paper and margins in millimetres; everything inside is in QuickReport's
// 1/96 inch.
struct TQRPage {
    TQRPaperSize PaperSize = qrpA4;
    TQROrientation Orientation = poPortrait;
    qreal LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;

    QSizeF SizeMm() const;
    qreal WidthPx() const;  // the printable area, 1/96 inch
    qreal HeightPx() const;
};

qreal MmToPx(qreal Mm);

enum class TQRPrimitiveKind { Text, Rect, Line, Ellipse, Image, Chart };

// One item drawn on a page; Rect is relative to its band instance.
struct TQRPrimitive {
    TQRPrimitiveKind Kind = TQRPrimitiveKind::Text;
    QRectF Rect;
    QString Text;
    QFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QColor Color = Qt::black;
    QPen Pen;  // black, 1 wide: the shared default, no allocation per text
    QBrush Brush;
    bool Transparent = true;
    QImage Image;  // Image: drawn scaled into Rect
    // Chart: laid out at Rect's size in 1/96 inch whenever it is drawn, and
    // drawn as shapes and text.
    std::shared_ptr<const TChartDescription> Chart;
    // Text holds QRPageCountMark where the page count goes, known after the run.
    bool AwaitsPageCount = false;
    // Text: turned a quarter counter-clockwise, reading upwards (a receipt
    // stub down a landscape page's edge). Rect is the box on the page, so the
    // line runs along its height.
    bool Vertical = false;
    // Text: whether the layout found it no wider than Rect (a longer one is
    // cut where it is drawn). Unset: measured when drawn; whoever changes
    // Text after the layout unsets it.
    std::optional<bool> FitsWidth;
};

inline constexpr QChar QRPageCountMark(0xFFFC);

struct TQRBandInstance {
    QString Name;
    int Instance = 0;  // how many times this band had printed, this one included
    TQRBandType BandType = rbDetail;
    qreal Top = 0;  // from the top margin
    qreal Height = 0;
    QColor Color;  // invalid: no fill
    std::vector<TQRPrimitive> Items;
};

struct TQRPreparedPage {
    std::vector<TQRBandInstance> Bands;
    // A page of another report joined into this one keeps that report's
    // margins; unset, the report's own. The paper stays the report's.
    std::optional<TQRPage> Margins;
};

class TQRPreparedReport {
public:
    TQRPage Page;
    std::vector<TQRPreparedPage> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Deterministic text of every page, for golden tests.
    QString DumpText() const;
    // Draws page Index (0-based) on a device of Dpi dots per inch whose
    // logical dpi is the same, so fonts in points come out at their size.
    void Render(QPainter& Painter, int Index, qreal Dpi) const;
    // Raise Exception when the file can't be written.
    void ExportToPdf(const QString& FileName) const;
    void ExportToPng(const QString& FileName, int Index, int Dpi = 96) const;
};

// Text measured on a fixed 1200-dpi reference with hinting off, so every
// output breaks lines the same way; results in 1/96 inch.
QSizeF QRMeasureText(const QFont& Font, const QString& Text);
// The height of a line of the font, as QRMeasureText gives it.
qreal QRTextHeight(const QFont& Font);
// Whether Text is no wider than Width (1/96 inch) as QRMeasureText measures it.
bool QRTextFits(const QFont& Font, const QString& Text, qreal Width);
// The font as drawn and measured: hinting off.
QFont QRDrawingFont(QFont Font);
