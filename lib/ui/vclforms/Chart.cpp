#include "Chart.h"

#include <QChart>
#include <QChartView>
#include <QVBoxLayout>

struct TChart::TVista {
    QChartView* View;  // owned by the widget
};

TChart::TChart(QWidget* Parent, const QString& Nome) : QWidget(Parent), FVista(std::make_unique<TVista>()) {
    setObjectName(Nome);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FVista->View = new QChartView(this);
    FVista->View->setObjectName(QStringLiteral("View"));
    FVista->View->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(FVista->View);
    Refresh();
}

TChart::~TChart() = default;

void TChart::SetDescription(TChartDescription Description) {
    FDescription = std::move(Description);
    Refresh();
}

void TChart::Refresh() {
    QChart* anterior = FVista->View->chart();
    FVista->View->setChart(CreateQChart(FDescription));
    // The view gives a replaced chart back to its caller.
    delete anterior;
}

void TChart::Clear() {
    FDescription.ClearValues();
    Refresh();
}

QChart* TChart::Chart() const { return FVista->View->chart(); }
