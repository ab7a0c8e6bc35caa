// Unit fmDlgDemonstrativoCustosExportavel: the cost stock statement of a
// period in a grid the user exports (spreadsheet, CSV, document): the four
// groups of quantity, cost price and value under their titles, and the
// totals of the four values in the footer. The executor of the
// "Demonstrativo do Estoque - Custos - Exportável" dialog.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <mxDCDBGridExport.h>
#include <uAppCoreValores.h>

class TDBGrid;

class TfrmDlgDemonstrativoCustosExportavel : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgDemonstrativoCustosExportavel(QWidget* Owner = nullptr);
    ~TfrmDlgDemonstrativoCustosExportavel() override;

    // Loads the statement of the period with the dialog's array (0
    // manufacturer, 1 group, 2 brand) and shows it modally; a statement
    // without rows is refused and nothing is shown.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
    // The statement of the current company, by description.
    void Carregar(TDateTime DataIni, TDateTime DataFin, const QVariant& Parametros);
    // "Exportar": the exporter's format chooser over the grid; the window stays.
    void btnOkClick();

    TDBGrid* dbgDados{};

    TIBQuery qryDados;
    TDataSetProvider dspDados;
    TClientDataSet cdsDados;
    TDataSource dsDados;
    TmxDCDBGridExport mxDCDBGridExport1;

private:
    void CriarComponentes();
    void cdsDadosAfterOpen();
};
