#include "TeEngine.h"

#include <Math.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>

#include <algorithm>
#include <cmath>

namespace TeEngine_impl {

// Qt Charts drops a category or a tick label equal to one it already has
// (two orders on the same date, two ticks a coarse mask writes alike), which
// would shift every later point: a repeat gets invisible zero-width spaces.
QString Unico(const QString& Texto, QStringList& Usados) {
    QString t = Texto;
    while (Usados.contains(t)) t += QChar(0x200B);
    Usados << t;
    return t;
}

struct TFaixa {
    double Inicio, Fim, Passo;
};

// From zero (or the lowest value, when below it) to the highest, in steps of
// 1, 2, 2.5 or 5 times a power of ten: about five round ticks.
TFaixa FaixaDosValores(const TChartDescription& D) {
    double menor = 0, maior = 0;
    for (const TChartSeries& s : D.Series) {
        if (s.Kind == skPie) continue;
        for (const TChartPoint& p : s.Points) {
            menor = std::min(menor, p.Value);
            maior = std::max(maior, p.Value);
        }
    }
    if (maior - menor < 1e-9) maior = menor + 1;
    const double bruto = (maior - menor) / 5;
    const double grandeza = std::pow(10.0, std::floor(std::log10(bruto)));
    const double n = bruto / grandeza;
    const double passo = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 2.5 ? 2.5 : n <= 5 ? 5 : 10) * grandeza;
    return {std::floor(menor / passo) * passo, std::ceil(maior / passo) * passo, passo};
}

// Tick labels in the description's Delphi mask ("1.234,56"): Qt's own value
// axis formats with printf, in neither the Brazilian separators nor the mask.
QCategoryAxis* EixoDosValores(const TChartDescription& D) {
    const TFaixa f = FaixaDosValores(D);
    auto* eixo = new QCategoryAxis;
    eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    eixo->setRange(f.Inicio, f.Fim);
    eixo->setStartValue(f.Inicio);
    QStringList usados;
    const int marcas = qRound((f.Fim - f.Inicio) / f.Passo);
    for (int i = 0; i <= marcas; ++i) {
        const double valor = f.Inicio + i * f.Passo;
        eixo->append(Unico(FormatFloat(D.LeftAxis.ValueFormat, valor), usados), valor);
    }
    eixo->setTitleText(D.LeftAxis.Title);
    return eixo;
}

QBarCategoryAxis* EixoDasCategorias(const TChartDescription& D) {
    auto* eixo = new QBarCategoryAxis;
    QStringList usados;
    for (const QString& c : D.Categories()) eixo->append(Unico(c, usados));
    eixo->setTitleText(D.BottomAxis.Title);
    eixo->setLabelsAngle(D.BottomAxis.LabelsAngle);
    return eixo;
}

QPieSeries* Pizza(const TChartSeries& S) {
    auto* pizza = new QPieSeries;
    pizza->setName(S.Title);
    for (const TChartPoint& p : S.Points) {
        QPieSlice* fatia = pizza->append(QStringLiteral("%1 (%2)").arg(p.Label, FormatFloat(S.ValueFormat, p.Value)),
                                         p.Value);
        fatia->setLabelVisible(true);
        if (p.Color.isValid()) fatia->setColor(p.Color);
    }
    return pizza;
}

// A bar series whose points carry their own colours (TeeChart's "colour
// each"): Qt Charts colours a set, not a bar, so each bar is a set of its own
// stacked over its category, with its label in the legend. None when no
// point has a colour.
QStackedBarSeries* BarrasColoridas(const TChartSeries& S) {
    if (std::none_of(S.Points.begin(), S.Points.end(), [](const TChartPoint& p) { return p.Color.isValid(); }))
        return nullptr;
    auto* pilha = new QStackedBarSeries;
    pilha->setName(S.Title);
    for (size_t i = 0; i < S.Points.size(); ++i) {
        auto* conjunto = new QBarSet(S.Points[i].Label);
        for (size_t j = 0; j < S.Points.size(); ++j) conjunto->append(i == j ? S.Points[i].Value : 0.0);
        conjunto->setColor(S.Points[i].Color.isValid() ? S.Points[i].Color : S.Color);
        pilha->append(conjunto);
    }
    return pilha;
}

// Qt Charts labels a bar only with its own value: the share marks are
// written over the laid-out bars, in the axis labels' font. Side-by-side
// sets split the category's half width between them, as QBarSeries does.
void EscreverMarcas(QPainter& Painter, const QPointF& Origem, QChart& Chart, const TChartDescription& D) {
    QBarSeries* barras = nullptr;
    for (QAbstractSeries* s : Chart.series())
        if ((barras = qobject_cast<QBarSeries*>(s))) break;
    if (!barras) return;
    const int conjuntos = barras->count();
    const QList<QAbstractAxis*> eixos = Chart.axes(Qt::Horizontal);
    int conjunto = -1;
    for (const TChartSeries& s : D.Series) {
        if (s.Kind != skBar) continue;
        ++conjunto;
        const QStringList marcas = s.PercentMarks();
        if (marcas.isEmpty()) continue;
        Painter.save();
        Painter.setPen(Qt::black);
        if (!eixos.isEmpty()) Painter.setFont(eixos.first()->labelsFont());
        const qreal largura = barras->barWidth() / conjuntos;
        for (int i = 0; i < marcas.size(); ++i) {
            const qreal x = i - barras->barWidth() / 2 + (conjunto + 0.5) * largura;
            const QPointF topo = Chart.mapToPosition(QPointF(x, std::max(0.0, s.Points[size_t(i)].Value)), barras);
            const QRectF caixa(Origem.x() + topo.x() - 40, Origem.y() + topo.y() - 16, 80, 14);
            Painter.drawText(caixa, Qt::AlignHCenter | Qt::AlignBottom, marcas[i]);
        }
        Painter.restore();
    }
}

}  // namespace TeEngine_impl

void TChartSeries::Add(double Value, const QString& Label, const QColor& Color) {
    Points.push_back(TChartPoint{Label, Value, Color});
}

QStringList TChartSeries::PercentMarks() const {
    if (MarksPercentFormat.isEmpty()) return {};
    double soma = 0;
    for (const TChartPoint& p : Points) soma += p.Value;
    if (std::abs(soma) < 1e-9) return {};
    QStringList marcas;
    for (const TChartPoint& p : Points) marcas << FormatFloat(MarksPercentFormat, p.Value / soma * 100);
    return marcas;
}

void TChartSeries::Add(Currency Value, const QString& Label, const QColor& Color) {
    Add(Value.ToDouble(), Label, Color);
}

TChartSeries& TChartDescription::AddSeries(TChartSeriesKind Kind, const QString& Title, const QColor& Color) {
    TChartSeries s;
    s.Kind = Kind;
    s.Title = Title;
    s.Color = Color;
    Series.push_back(std::move(s));
    return Series.back();
}

void TChartDescription::ClearValues() {
    for (TChartSeries& s : Series) s.Clear();
}

QStringList TChartDescription::Categories() const {
    QStringList categorias;
    for (const TChartSeries& s : Series) {
        if (s.Kind == skPie) continue;
        for (size_t i = 0; i < s.Points.size(); ++i) {
            if (i >= size_t(categorias.size())) categorias << QString();
            if (categorias[int(i)].isEmpty()) categorias[int(i)] = s.Points[i].Label;
        }
    }
    return categorias;
}

QChart* CreateQChart(const TChartDescription& Description) {
    using namespace TeEngine_impl;
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Description.BackColor);
    chart->setTitle(Description.Title);
    chart->legend()->setVisible(Description.LegendVisible);
    chart->legend()->setAlignment(Description.LegendAlignment);

    // Bars go first, all in one series so that they stand side by side over
    // their category; lines come after and are drawn over them.
    std::vector<QAbstractSeries*> cartesianas;
    QBarSeries* barras = nullptr;
    for (const TChartSeries& s : Description.Series) {
        if (s.Kind != skBar) continue;
        if (QStackedBarSeries* pilha = BarrasColoridas(s)) {
            chart->addSeries(pilha);
            cartesianas.push_back(pilha);
            continue;
        }
        if (!barras) {
            barras = new QBarSeries;
            chart->addSeries(barras);
            cartesianas.push_back(barras);
        }
        auto* conjunto = new QBarSet(s.Title);
        for (const TChartPoint& p : s.Points) conjunto->append(p.Value);
        if (s.Color.isValid()) conjunto->setColor(s.Color);
        barras->append(conjunto);
    }
    for (const TChartSeries& s : Description.Series) {
        if (s.Kind == skLine) {
            auto* linha = new QLineSeries;
            linha->setName(s.Title);
            for (size_t i = 0; i < s.Points.size(); ++i) linha->append(double(i), s.Points[i].Value);
            chart->addSeries(linha);
            if (s.Color.isValid()) linha->setColor(s.Color);
            linha->setPointsVisible(s.PointsVisible);
            cartesianas.push_back(linha);
        } else if (s.Kind == skPie) {
            chart->addSeries(Pizza(s));
        }
    }
    if (!cartesianas.empty()) {
        QBarCategoryAxis* categorias = EixoDasCategorias(Description);
        QCategoryAxis* valores = EixoDosValores(Description);
        chart->addAxis(categorias, Qt::AlignBottom);
        chart->addAxis(valores, Qt::AlignLeft);
        for (QAbstractSeries* s : cartesianas) {
            s->attachAxis(categorias);
            s->attachAxis(valores);
        }
    }
    return chart;
}

void DrawChart(QPainter& Painter, const QRectF& Target, const TChartDescription& Description) {
    QGraphicsScene cena;
    QChart* chart = CreateQChart(Description);
    cena.addItem(chart);  // the scene owns it
    const QRectF area(QPointF(0, 0), Target.size());
    chart->setGeometry(area);
    // Laid out now: drawing comes before any event loop turn would do it.
    if (chart->layout()) chart->layout()->activate();
    cena.render(&Painter, Target, area, Qt::IgnoreAspectRatio);
    TeEngine_impl::EscreverMarcas(Painter, Target.topLeft(), *chart, Description);
}
