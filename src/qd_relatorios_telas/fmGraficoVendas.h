// Unit fmGraficoVendas: "Graficos Gerenciais de Venda": the sales of a year
// and of the two years before it in a grid (one row per year: each month and
// quarter with its growth over the year before and the year's running total)
// and four charts: the months and the quarters of the current row, its
// running total, and the three years' months side by side. Only supervisors
// see the page. The figures come from uGraficoAnualVendas.
#pragma once

#include <DBClient.h>
#include <fmToolBarForm.h>
#include <uGraficoAnualVendas.h>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TChart;
class TColumn;
class TDBGrid;
class TztEdit;
struct TCellStyle;

class TfrmGraficoVendas : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmGraficoVendas(QWidget* Owner = nullptr);
    ~TfrmGraficoVendas() override;

    // The three years ending at the year field's into the grid, then the
    // charts. An error reaches the caller with the rows loaded so far kept
    // and the charts left as they were.
    void CarregarDados();
    // The month, quarter and running-total charts of the current row.
    void AtualizarGraficos();
    // One line per row of the grid.
    void MontarGraficoComparativo();
    // "Sumário": months show their value only, quarters every part;
    // "Detalhes": every part of every month and quarter.
    void SetSumario(bool Sumario);
    void Exportar();

    // A part's field: "m_03.valor", "trim_02.evolucao", ...
    static QString Campo(const QString& Registro, int Numero, const char* Parte);

    QLabel* pnlTitulo{};
    QWidget* tbsGrafico{};  // the page: hidden from users who are not supervisors
    TztEdit* edtAno{};
    QPushButton* btnAtualizar{};
    QLabel* lblResultado{};
    TDBGrid* DBGrid1{};
    QMenu* PopupMenu1{};
    QAction* mnuVisualizarSumario{};
    QAction* mnuVisualizarDetalhes{};
    QAction* mnuExportar{};
    TChart* chtEvolucao{};
    TChart* chtAcumulado{};
    TChart* chtTrimestre{};
    TChart* chtComparativo{};
    TClientDataSet ClientDataSet1;
    TDataSource DataSource1;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarTabela();
    void CriarComponentes();
    void AplicarAcesso();
    void Gravar(const uGraficoAnualVendas::TLinhaAno& Linha);
    void DBGrid1GetCellStyle(int Row, TColumn& Column, TCellStyle& Style);
    bool FOcupado = false;  // while loading, the moving row redraws nothing
};
