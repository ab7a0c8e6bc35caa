#include "uPaginasGraficosMetas.h"

#include <Chart.h>
#include <TeEngine.h>

#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>

QTabWidget* CriarPaginasGraficos(QSplitter& Divisor, TChart*& Equipe, std::initializer_list<TGraficoMeta> Evolucao) {
    auto* paginas = new QTabWidget(&Divisor);
    paginas->setObjectName(QStringLiteral("PageControl1"));
    auto* desempenho = new QWidget;
    auto* linhaDesempenho = new QHBoxLayout(desempenho);
    linhaDesempenho->setContentsMargins(0, 0, 0, 0);
    Equipe = new TChart(desempenho, QStringLiteral("chrDesempenhoEquipe"));
    Equipe->Description().Title = QStringLiteral("Desempenho da Equipe");
    linhaDesempenho->addWidget(Equipe, 1);
    linhaDesempenho->addStretch(1);
    paginas->addTab(desempenho, QStringLiteral("Desempenho"));
    auto* evolucao = new QWidget;
    auto* linha = new QHBoxLayout(evolucao);
    linha->setContentsMargins(0, 0, 0, 0);
    for (const TGraficoMeta& g : Evolucao) {
        g.Grafico = new TChart(evolucao, QLatin1String(g.Nome));
        TChartDescription& d = g.Grafico->Description();
        d.Title = QString::fromUtf8(g.Titulo);
        d.LegendAlignment = Qt::AlignBottom;
        // Narrow charts: whole reais on the value axis.
        d.LeftAxis.ValueFormat = QStringLiteral("#,##0");
        linha->addWidget(g.Grafico, g.Largura);
    }
    paginas->addTab(evolucao, QString::fromUtf8("Evolução"));
    paginas->setCurrentWidget(evolucao);
    Divisor.setStretchFactor(0, 1);
    Divisor.setStretchFactor(1, 1);
    Divisor.setSizes({300, 300});
    return paginas;
}
