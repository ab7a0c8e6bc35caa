// The chart of a screen (the Delphi world's TChart and TDBChart): a Qt Charts
// view of a TChartDescription. The screen fills the description's series and
// calls Refresh; the view is rebuilt from it, so what shows is always exactly
// what a TQRChart of the same description prints.
#pragma once

#include "TeEngine.h"

#include <QWidget>

#include <memory>

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* Parent = nullptr, const QString& Nome = {});
    ~TChart() override;

    // Changes take effect at Refresh().
    TChartDescription& Description() { return FDescription; }
    const TChartDescription& Description() const { return FDescription; }
    TChartSeries& Series(int Index) { return FDescription.Series.at(size_t(Index)); }
    void SetDescription(TChartDescription Description);
    void Refresh();
    // Empties every series and shows the empty chart (before a refill).
    void Clear();
    // The chart on screen, rebuilt by each Refresh.
    QChart* Chart() const;

private:
    struct TVista;
    TChartDescription FDescription;
    std::unique_ptr<TVista> FVista;
};
