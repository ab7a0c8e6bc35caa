#include "uPaginasGraficosMetas.h"

#include "uTelasConsultas.h"

#include <Chart.h>
#include <DBGrids.h>
#include <DB.h>
#include <TeEngine.h>

#include <QColor>
#include <QHBoxLayout>
#include <QPalette>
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

const char* const MesesMetas[12] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};

QString TituloGrupoMeta(const char* Grupo, int N) {
    if (QLatin1String(Grupo) == u"m") return QLatin1String(MesesMetas[N - 1]);
    if (QLatin1String(Grupo) == u"trim") return QString::fromUtf8("%1º Trim").arg(N);
    return QStringLiteral("Total");
}

void AgruparColunasMetas(TDBGrid& Grade) {
    TColumns& colunas = Grade.Columns();
    const TColumnsUpdate umaVez(colunas);
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        const QString campo = c.FieldName();
        const QString grupo = campo.section(u'.', 0, 0), parte = campo.section(u'.', 1);
        if (parte.isEmpty() || parte == u"perc_total") continue;
        const QString titulo = grupo == u"total" ? TituloGrupoMeta("total", 0)
                               : grupo.startsWith(u"trim_") ? TituloGrupoMeta("trim", grupo.mid(5).toInt())
                                                            : TituloGrupoMeta("m", grupo.mid(2).toInt());
        c.SetFaixa(titulo);
        // The field's label names the group too ("jan Vr Planejado"), for exports and charts.
        if (TField* f = Grade.DataSet() ? Grade.DataSet()->FindField(campo) : nullptr)
            c.Title().SetCaption(f->DisplayLabel().mid(titulo.size() + 1));
    }
    Grade.SetTitleLines(2);
}

void DestacarSelecaoMetas(TDBGrid& Grade) {
    QPalette p = Grade.palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, QColor(240, 208, 174));
        p.setColor(g, QPalette::HighlightedText, p.color(g, QPalette::WindowText));
    }
    Grade.setPalette(p);
}
