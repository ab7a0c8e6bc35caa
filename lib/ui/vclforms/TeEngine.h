// What a chart shows, apart from where it shows: series of labelled values
// with their colours, the title, the legend and the axes. The screen's TChart
// and the report's TQRChart draw the same description through Qt Charts, so a
// screen and its printed report show the same picture from the same data.
// This header stays free of Qt Charts: only TeEngine.cpp and Chart.cpp see it.
#pragma once

#include <Currency.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QChart;
class QPainter;
class QRectF;

enum TChartSeriesKind { skBar, skLine, skPie };

struct TChartPoint {
    QString Label;  // the category under a bar or a line point; a pie slice's name
    double Value = 0;
    QColor Color;   // a pie slice's or a bar's own; invalid: the theme's next (pie) or the series' (bar)

    bool operator==(const TChartPoint&) const = default;
};

struct TChartSeries {
    TChartSeriesKind Kind = skBar;
    QString Title;  // in the legend
    QColor Color;   // invalid: the theme's next colour
    // Delphi FormatFloat mask of the values a pie writes beside its slices.
    QString ValueFormat = QStringLiteral("#,##0.##");
    bool PointsVisible = false;  // a line marks each of its points
    // Delphi FormatFloat mask ("##0.#%") of the mark a report writes over
    // each bar: the bar's share of the sum of the series' bars, in percent.
    // Empty: no marks.
    QString MarksPercentFormat;
    std::vector<TChartPoint> Points;

    // The point goes to the next category: a series' point N stands over the
    // chart's category N, whatever series gave that category its label.
    void Add(double Value, const QString& Label = {}, const QColor& Color = {});
    // Amounts are drawn as doubles: a chart is a picture of them, never summed back.
    void Add(Currency Value, const QString& Label = {}, const QColor& Color = {});
    void Clear() { Points.clear(); }
    // The marks' texts, one a point; none when there is no mask or the sum
    // is zero (no share to tell).
    QStringList PercentMarks() const;

    bool operator==(const TChartSeries&) const = default;
};

struct TChartAxis {
    QString Title;
    // Delphi FormatFloat mask of the value axis' tick labels ("1.234,56").
    QString ValueFormat = QStringLiteral("#,##0.##");
    int LabelsAngle = 0;  // degrees; the category labels, turned

    bool operator==(const TChartAxis&) const = default;
};

struct TChartDescription {
    QString Title;
    QColor BackColor = Qt::white;
    bool LegendVisible = true;
    Qt::Alignment LegendAlignment = Qt::AlignTop;
    TChartAxis LeftAxis;    // the values of bars and lines
    TChartAxis BottomAxis;  // the categories
    std::deque<TChartSeries> Series;  // a series added keeps its place in memory

    // The reference stays valid while later series are added.
    TChartSeries& AddSeries(TChartSeriesKind Kind, const QString& Title, const QColor& Color = {});
    // Empties every series and keeps them, to be filled again.
    void ClearValues();
    // The categories along the bottom: as many as the longest bar or line
    // series has points, each labelled by the first such series with a label there.
    QStringList Categories() const;

    bool operator==(const TChartDescription&) const = default;
};

// A new chart laid out by Qt Charts from the description, without animation
// or shadow; the caller owns it.
[[nodiscard]] QChart* CreateQChart(const TChartDescription& Description);

// Draws the chart into Target (in the painter's units, which a report scales
// to its 1/96 inch) as shapes and text, never a bitmap, so a PDF keeps it
// sharp and its texts searchable; the bars' percentage marks are written
// over them here, once the chart is laid out. Needs the QApplication.
void DrawChart(QPainter& Painter, const QRectF& Target, const TChartDescription& Description);
