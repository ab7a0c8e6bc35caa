// The chart a screen shows is built from its description alone: these tests
// read back what Qt Charts was given (series, categories, tick labels), so a
// screen and its printed report, which draw the same description, agree.
#include <gtest/gtest.h>

#include <QdFotos.h>
#include <QdTesting.h>

#include "Chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QStackedBarSeries>

namespace tst_Chart_impl {

// The statistics dialog's picture: two bar series by month and the
// three-month moving average over them.
TChartDescription VendasComMediaMovel() {
    TChartDescription d;
    d.Title = QStringLiteral("Evolução do Consumo");
    d.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    TChartSeries& passado = d.AddSeries(skBar, QStringLiteral("Ano passado"), QColor(0, 128, 0));
    TChartSeries& corrente = d.AddSeries(skBar, QStringLiteral("Ano corrente"));
    TChartSeries& media = d.AddSeries(skLine, QStringLiteral("Media de Consumo (MM3)"), Qt::red);
    const char* meses[] = {"Jan", "Fev", "Mar", "Abr"};
    const double valores[][3] = {{1200.5, 900, 1000}, {800, 1100, 1050}, {1500, 1400, 1166.83}, {300, 0, 1200}};
    for (int i = 0; i < 4; ++i) {
        passado.Add(valores[i][0], QString::fromLatin1(meses[i]));
        corrente.Add(Currency(valores[i][1]), QString::fromLatin1(meses[i]));
        media.Add(valores[i][2]);
    }
    return d;
}

QStringList Rotulos(QCategoryAxis* Eixo) {
    QStringList r;
    for (const QString& c : Eixo->categoriesLabels()) r << QString(c).remove(QChar(0x200B));
    return r;
}

template <class T>
T* Eixo(QChart* Chart, Qt::Orientation Orientacao) {
    const QList<QAbstractAxis*> eixos = Chart->axes(Orientacao);
    return eixos.isEmpty() ? nullptr : qobject_cast<T*>(eixos.first());
}

}  // namespace tst_Chart_impl

using namespace tst_Chart_impl;

TEST(TChart, BarsAndMovingAverageLineStandOverTheSameCategories) {
    TChart grafico(nullptr, QStringLiteral("chtConsumo"));
    grafico.SetDescription(VendasComMediaMovel());
    QChart* chart = grafico.Chart();
    ASSERT_EQ(chart->series().size(), 2);
    auto* barras = qobject_cast<QBarSeries*>(chart->series()[0]);
    auto* linha = qobject_cast<QLineSeries*>(chart->series()[1]);
    ASSERT_TRUE(barras && linha);
    ASSERT_EQ(barras->count(), 2);
    EXPECT_EQ(barras->barSets()[0]->label(), QStringLiteral("Ano passado"));
    EXPECT_EQ(barras->barSets()[0]->color(), QColor(0, 128, 0));
    EXPECT_EQ(barras->barSets()[1]->at(1), 1100.0);
    EXPECT_EQ(linha->name(), QStringLiteral("Media de Consumo (MM3)"));
    EXPECT_EQ(linha->color(), QColor(Qt::red));
    EXPECT_EQ(linha->points().at(2), QPointF(2, 1166.83));
    EXPECT_EQ(chart->title(), QStringLiteral("Evolução do Consumo"));

    auto* categorias = Eixo<QBarCategoryAxis>(chart, Qt::Horizontal);
    ASSERT_NE(categorias, nullptr);
    EXPECT_EQ(categorias->categories(), QStringList({"Jan", "Fev", "Mar", "Abr"}));
    // Both series hang on both axes, so point N of the line is over category N.
    EXPECT_EQ(linha->attachedAxes().size(), 2);
    EXPECT_EQ(barras->attachedAxes().size(), 2);
    auto* valores = Eixo<QCategoryAxis>(chart, Qt::Vertical);
    ASSERT_NE(valores, nullptr);
    EXPECT_EQ(Rotulos(valores), QStringList({"0,00", "500,00", "1.000,00", "1.500,00"}));

    grafico.resize(640, 400);
    FotografarWidget(grafico, QStringLiteral("chart-barras-mm3"));
}

// A bar series whose points carry colours draws each bar in its own colour
// over its own category, its label in the legend, and nothing beside it.
TEST(TChart, BarsWithTheirOwnColoursStandEachOverItsCategory) {
    TChartDescription d;
    TChartSeries& s = d.AddSeries(skBar, QStringLiteral("Capacidades"));
    s.Add(264.0, QStringLiteral("Efetiva"), Qt::yellow);
    s.Add(352.0, QStringLiteral("Disponivel"), Qt::green);
    s.Add(792.0, QStringLiteral("Ociosa"), Qt::red);
    TChart grafico(nullptr, QStringLiteral("chtCores"));
    grafico.SetDescription(d);
    QChart* chart = grafico.Chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* pilha = qobject_cast<QStackedBarSeries*>(chart->series()[0]);
    ASSERT_NE(pilha, nullptr);
    ASSERT_EQ(pilha->count(), 3);
    const QColor cores[] = {Qt::yellow, Qt::green, Qt::red};
    for (int i = 0; i < 3; ++i) {
        QBarSet* barra = pilha->barSets()[i];
        EXPECT_EQ(barra->label(), s.Points[size_t(i)].Label);
        EXPECT_EQ(barra->color(), cores[i]);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(barra->at(j), i == j ? s.Points[size_t(i)].Value : 0.0) << i << j;
    }
    auto* categorias = Eixo<QBarCategoryAxis>(chart, Qt::Horizontal);
    ASSERT_NE(categorias, nullptr);
    EXPECT_EQ(categorias->categories(), QStringList({"Efetiva", "Disponivel", "Ociosa"}));
}

// The value axis runs from zero (or below, for negative values) in round
// steps, its ticks written in the axis' Delphi mask.
TEST(TChart, ValueAxisTicksAreRoundAndInTheAxisMask) {
    struct TCaso {
        const char* Nome;
        std::vector<double> Valores;
        const char* Mascara;
        QStringList Rotulos;
    };
    const TCaso casos[] = {
        {"money", {1234.56, 80}, "R$ #,##0.00",
         {"R$ 0,00", "R$ 250,00", "R$ 500,00", "R$ 750,00", "R$ 1.000,00", "R$ 1.250,00"}},
        {"negative", {-30, 70}, "#,##0", {"-40", "-20", "0", "20", "40", "60", "80"}},
        {"empty", {}, "#,##0.#", {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
        {"all zero", {0, 0}, "0", {"0", "0", "0", "1", "1", "1"}},  // repeats kept apart, not dropped
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TChartDescription d;
        d.LeftAxis.ValueFormat = QString::fromUtf8(c.Mascara);
        TChartSeries& s = d.AddSeries(skBar, QStringLiteral("Valores"));
        for (double v : c.Valores) s.Add(v, QStringLiteral("x%1").arg(s.Points.size()));
        std::unique_ptr<QChart> chart(CreateQChart(d));
        auto* eixo = Eixo<QCategoryAxis>(chart.get(), Qt::Vertical);
        ASSERT_NE(eixo, nullptr);
        EXPECT_EQ(Rotulos(eixo), c.Rotulos);
    }
}

TEST(TChartDescription, CategoriesComeFromTheLongestSeriesAndTheFirstLabelAtEachPlace) {
    TChartDescription d;
    TChartSeries& a = d.AddSeries(skBar, QStringLiteral("A"));
    TChartSeries& b = d.AddSeries(skLine, QStringLiteral("B"));
    TChartSeries& pizza = d.AddSeries(skPie, QStringLiteral("Pizza"));
    a.Add(1, QStringLiteral("Jan"));
    a.Add(2);
    b.Add(1, QStringLiteral("ignorado"));
    b.Add(2, QStringLiteral("Fev"));
    b.Add(3, QStringLiteral("Mar"));
    pizza.Add(9, QStringLiteral("fora do eixo"));
    EXPECT_EQ(d.Categories(), QStringList({"Jan", "Fev", "Mar"}));
}

// Two orders on the same day: Qt Charts would drop the second category and
// shift every later point one place to the left.
TEST(TChart, RepeatedLabelsStayDistinctCategories) {
    TChartDescription d;
    TChartSeries& precos = d.AddSeries(skLine, QStringLiteral("Preco Venda"));
    for (const char* data : {"01/03/2026", "01/03/2026", "", "", "05/03/2026"})
        precos.Add(10, QString::fromLatin1(data));
    std::unique_ptr<QChart> chart(CreateQChart(d));
    auto* categorias = Eixo<QBarCategoryAxis>(chart.get(), Qt::Horizontal);
    ASSERT_NE(categorias, nullptr);
    EXPECT_EQ(categorias->count(), 5);
    EXPECT_EQ(categorias->at(4), QStringLiteral("05/03/2026"));
}

TEST(TChart, PieSlicesCarryTheirLabelValueAndColourWithoutAxes) {
    TChartDescription d;
    d.Title = QStringLiteral("Compras por forma de pagamento");
    d.LegendVisible = false;
    TChartSeries& pizza = d.AddSeries(skPie, QStringLiteral("Formas"));
    pizza.ValueFormat = QStringLiteral("R$ #,##0.00");
    pizza.Add(Currency(1234.5), QStringLiteral("DINHEIRO"), Qt::darkGreen);
    pizza.Add(Currency(99.9), QStringLiteral("CARTÃO"));
    TChart grafico;
    grafico.SetDescription(d);
    QChart* chart = grafico.Chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* serie = qobject_cast<QPieSeries*>(chart->series()[0]);
    ASSERT_NE(serie, nullptr);
    ASSERT_EQ(serie->count(), 2);
    EXPECT_EQ(serie->slices()[0]->label(), QStringLiteral("DINHEIRO (R$ 1.234,50)"));
    EXPECT_EQ(serie->slices()[0]->value(), 1234.5);
    EXPECT_EQ(serie->slices()[0]->color(), QColor(Qt::darkGreen));
    EXPECT_EQ(serie->slices()[1]->label(), QStringLiteral("CARTÃO (R$ 99,90)"));
    EXPECT_TRUE(chart->axes().isEmpty());
    EXPECT_FALSE(chart->legend()->isVisible());
    grafico.resize(480, 360);
    FotografarWidget(grafico, QStringLiteral("chart-pizza"));
}

// A completion handler empties the series and fills them again: the old
// chart goes, and only the new values show.
TEST(TChart, ClearThenRefillShowsOnlyTheNewValues) {
    TChart grafico;
    grafico.SetDescription(VendasComMediaMovel());
    QPointer<QChart> anterior = grafico.Chart();
    grafico.Clear();
    EXPECT_TRUE(anterior.isNull());
    ASSERT_EQ(grafico.Description().Series.size(), 3u);
    auto* vazias = qobject_cast<QBarSeries*>(grafico.Chart()->series()[0]);
    ASSERT_NE(vazias, nullptr);
    EXPECT_EQ(vazias->barSets()[0]->count(), 0);

    grafico.Series(0).Add(42, QStringLiteral("Dez"));
    grafico.Refresh();
    auto* barras = qobject_cast<QBarSeries*>(grafico.Chart()->series()[0]);
    ASSERT_NE(barras, nullptr);
    EXPECT_EQ(barras->barSets()[0]->count(), 1);
    EXPECT_EQ(barras->barSets()[0]->at(0), 42.0);
    EXPECT_EQ(Eixo<QBarCategoryAxis>(grafico.Chart(), Qt::Horizontal)->categories(), QStringList({"Dez"}));
}

// A Pareto's bars marked with their share of the bars' sum in the series'
// mask; a series without a mask, or summing to zero, has none. Drawn, the
// marks are text in the PDF, over the bars.
TEST(TChartSeries, PercentMarksAreEachBarsShareOfTheSum) {
    const struct {
        std::vector<double> Valores;
        const char* Mascara;
        QStringList Marcas;
    } casos[] = {
        {{50, 30, 20}, "##0.#%", {"50%", "30%", "20%"}},
        {{1, 2}, "##0.#%", {"33,3%", "66,7%"}},
        {{0, 0}, "##0.#%", {}},
        {{5, 5}, "", {}},
    };
    for (const auto& c : casos) {
        TChartSeries s;
        s.MarksPercentFormat = QString::fromLatin1(c.Mascara);
        for (double v : c.Valores) s.Add(v);
        EXPECT_EQ(s.PercentMarks(), c.Marcas) << c.Mascara << " " << c.Valores.size();
    }

    TChartDescription d;
    d.LegendVisible = false;
    TChartSeries& barras = d.AddSeries(skBar, QStringLiteral("Valor"));
    barras.MarksPercentFormat = QStringLiteral("##0.#%");
    for (double v : {700.0, 200.0, 100.0}) barras.Add(v, QString::number(barras.Points.size() + 1));
    d.AddSeries(skLine, QStringLiteral("Acumulado")).Add(700.0);
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("pareto.pdf"));
    {
        QPdfWriter escritor(pdf);
        escritor.setResolution(96);
        QPainter pintor(&escritor);
        DrawChart(pintor, QRectF(20, 20, 600, 300), d);
    }
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* m : {"70%", "20%", "10%"}) EXPECT_TRUE(texto.contains(QLatin1String(m))) << m << "\n" << qPrintable(texto);
}
