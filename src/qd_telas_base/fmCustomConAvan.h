// Unit fmCustomConAvan: the base of the "Consulta Avançada" screens. The
// Filtros page holds the descendant's filters and "&Pesquisar"; the Resultados
// page the result grid, its row counter and "&Voltar". The base sorts the grid
// by a click on a column title, lets the user choose the columns shown, exports
// the grid and prints it as an ad-hoc landscape listing.
#pragma once

#include "fmToolBarForm.h"
#include "mxDCDBGridExport.h"

#include <ActnList.h>
#include <DBClient.h>
#include <Provider.h>
#include <ztIBQuery.h>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class TColumn;
class TQuickRep;
class TztButton;
class TztDBGrid;
class TztLabel;

class TfrmCustomConAvan : public TfrmCustomMDI {
    Q_OBJECT
public:
    ~TfrmCustomConAvan() override;

    QStatusBar* StatusBar1{};
    QWidget* pnlTopo{};
    TztLabel* lblNomeConsulta{};
    QTabWidget* PageControl1{};
    QWidget* tbsResultados{};
    QWidget* tbsFiltros{};
    // Where a descendant lays its filters out (it gives the widget a layout).
    QWidget* pnlFiltros{};
    TztButton* btnPesquisar{};
    TztDBGrid* dbgResultados{};
    QLabel* lblQtdRegistros{};
    QLabel* edtQtdRegistros{};
    TztButton* btnVoltar{};
    TztButton* btnListagem{};  // hidden; descendants that print their own listing show it
    QMenu* popGrid{};
    QAction* mnuExportar{};
    QAction* mnuImprimirListagem{};
    QAction* mnuEscolherCampos{};

    TActionList ActionList1;
    TAction* actClicarPesquisar{};
    TAction* actImprimirListagem{};

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    // The grid's source: descendants with a model point it at the model's result.
    TDataSource DSDados;
    TmxDCDBGridExport mxDBGridExport1;

    // The descendant's query; the base runs none.
    virtual void Pesquisar() {}
    // Pesquisar, then the Resultados page (an error leaves Filtros showing):
    // the grid paints the first rows before the count is asked.
    virtual void btnPesquisarClick();
    void btnVoltarClick();
    // Ctrl+Enter: a search only from the Filtros page.
    void actClicarPesquisarExecute();
    void dbgResultadosTitleClick(TColumn& Column);
    // Sorts DataSet (the one Grid shows) by the column's field: ascending, then
    // descending on the next click of the same column; the other markers go.
    static void OrdenarPorColuna(TColumn& Column, TDBGrid& Grid, TClientDataSet& DataSet);
    // The column chooser; false when cancelled (nothing changes then).
    bool EscolherCampos();
    void mnuExportarClick();
    // Every row fetched, the title asked, then the listing previewed on the
    // station's report printer.
    void actImprimirListagemExecute();
    // The listing of the visible grid columns, titled Titulo (the caller owns it).
    std::unique_ptr<TQuickRep> CriarListagem(const QString& Titulo);
    // The counter below the grid, from the dataset the grid shows.
    void AtualizarQtdRegistros();
    // What waits for the grid's first rows: the counter, and a descendant's
    // totals that, like the count, may read every row at the database.
    virtual void MostrarContagem() { AtualizarQtdRegistros(); }
    // The rows of the result Dados shows: its own count, which for a result
    // still arriving in packets asks the database. A descendant whose model
    // counts its result with its totals gives that count.
    virtual int QtdRegistros(TDataSet& Dados) { return Dados.RecordCount(); }

protected:
    explicit TfrmCustomConAvan(QWidget* Owner = nullptr);
    void FormCreate() override;
    virtual void FormDestroy() {}
    // The grid's dataset while it is open (null otherwise).
    TDataSet* DadosDaGrade() const;
    // True while "Pesquisar" runs the descendant's Pesquisar: the count and
    // totals then come from MostrarResultados, after the first rows.
    bool ContagemAdiada() const { return FContagemAdiada; }
    // Puts the result page in front (and the focus in the grid), paints the
    // grid's rows there and then, and only then shows the count.
    void MostrarResultados();

private:
    // Set while a search opens its result: the dataset's opening leaves the
    // count to MostrarResultados.
    bool FContagemAdiada = false;
    void CriarComponentes();
    void VincularExportacao();
};
