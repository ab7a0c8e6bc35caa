// Unit fmDashBoardDespesas: "DASHBOARD - Financeiro": the expenses of one
// year (every company's, by movement date) against the previous year and
// the budgets: totals, quarters, two pies, two bar charts and two line
// charts, each with a button that prints the matching report for the year.
// It refreshes when the database posts DASHBOARD_DESP_EVENT.
#pragma once

#include <DB.h>
#include <Forms.h>
#include <dmConsulta.h>

#include <QColor>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class TChart;
class TDBLookupComboBox;
class TIBEvents;
class TztEdit;

// Slice N of a pie: entry N of the palette below 30; from then on a colour
// made from N alone, so two prints of the same data look the same.
QColor CorFatia(const QRgb (&Paleta)[30], int Indice);

class TfrmDashBoardDespesas : public TForm {
    Q_OBJECT
public:
    explicit TfrmDashBoardDespesas(QWidget* Owner = nullptr);
    ~TfrmDashBoardDespesas() override;

    void Atualizar(int Ano);
    // "%.2f%%" of Valor in red above zero, green below, else the window text colour.
    static void MostrarPercentual(QLabel& Rotulo, double Valor);
    int Ano() const;
    bool EventoRegistrado() const;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtAno{};
    QToolButton* btnAnoUp{};
    QToolButton* btnAnoDown{};
    QPushButton* btnAtualizar{};
    QLabel* lblTituloTotal{};
    QLabel* lblTituloTotalAnt{};
    QLabel* lblTotal{};
    QLabel* lblTotalAnt{};
    QLabel* lblPercTotal{};
    std::array<QLabel*, 4> lblTrimestre{};
    std::array<QLabel*, 4> lblPercTrimestre{};
    TChart* chtCategorias{};
    TChart* chtCentrosCusto{};
    TChart* chtDespesasMes{};
    TChart* chtDespesasXMetas{};
    TChart* chtMetasCategorias{};
    TChart* chtMetasCentrosCusto{};
    TDBLookupComboBox* dlcbCategorias{};
    TDBLookupComboBox* dlcbCentrosCusto{};
    // The print buttons, in the order of the charts above.
    std::array<QToolButton*, 6> btnImprimir{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void btnAtualizarClick();
    void dlcbCategoriasChange();
    void dlcbCentrosCustoChange();
    void Imprimir(int Grafico);

private:
    void CriarComponentes();
    void AtualizarTotais(int Ano);
    void AtualizarBarras(int Ano);
    void AtualizarPizzas(int Ano);
    void AtualizarLinhas(TChart* Grafico, bool Categorias, int Ano);
    QVariant Escolhido(TDBLookupComboBox* Lista) const;

    IConsultaPtr FCategorias, FCentrosCusto;
    TDataSource dsCategorias, dsCentrosCusto;
    std::unique_ptr<TIBEvents> FEventos;
};
