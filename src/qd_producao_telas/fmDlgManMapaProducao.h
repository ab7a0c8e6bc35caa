// Unit fmDlgManMapaProducao: "Mapa de Produção": for a finished product, the
// months of the chosen period with the quantity planned and sold, the moving
// averages of the sales over 2, 3 and 6 months in grid and chart, and the
// plan of the current month ("Lançar").
#pragma once

#include <fmToolBarForm.h>
#include <TeEngine.h>
#include <dmMapaProducao.h>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TChart;
class TztEdit;

class TfrmDlgManMapaProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgManMapaProducao(QWidget* Owner = nullptr);

    // The code as the map stores it: zero-padded when codes have fixed digits.
    QString CodigoProduto() const;
    void edtCodProdutoExit();
    void btnAnaliseClick();
    void btnCalcMMSClick();
    void btnLancarClick();
    void btnFindProdutoClick();
    void LimparGrafico();
    // Shows "Vendas" and the moving averages chosen in rgDefinirMMS.
    void AplicarSeries();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // The day the map counts from; today unless a test sets another.
    QDate Hoje;
    QList<TMesMapaProducao> Meses;

    TztEdit* edtCodProduto{};
    TztEdit* edtDescricao{};
    TztEdit* edtQtdProduzir{};
    QPushButton* btnFindProduto{};
    QPushButton* btnLancar{};
    QComboBox* cboPeriodos{};
    QPushButton* btnAnalise{};
    QTabWidget* pgcMapa{};
    QTableWidget* dbgMapaProducao{};
    QTableWidget* dbgMMS{};
    TChart* chtMMS{};
    QButtonGroup* rgDefinirMMS{};
    QPushButton* btnCalcMMS{};

private:
    void MostrarMeses();
    // Every series, filled by "Calcular MMS"; the chart shows the chosen ones.
    TChartDescription FGrafico;
};
