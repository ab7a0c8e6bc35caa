// Unit fmDlgParamPrevisaoConsumoProximoPeriodo: "Previsão de consumo para o
// próximo período": on "Filtros" the period and the products; on
// "Resultados" what each product sold, its daily average and the quantity
// to buy to cover the period again plus the safety margin, in a grid the
// user sorts by a title, trims to chosen columns and exports.
#pragma once

#include <Forms.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <mxDCDBGridExport.h>
#include <uPrevisaoConsumo.h>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TColumn;
class TDBGrid;
class TztButton;
class TztEdit;

class TfrmDlgParamPrevisaoConsumoProximoPeriodo : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgParamPrevisaoConsumoProximoPeriodo(QWidget* Owner = nullptr);
    ~TfrmDlgParamPrevisaoConsumoProximoPeriodo() override;

    static void Abrir();

    // The filters as the screen holds them; a code filter counts ticked and
    // above zero, the dates ticked.
    uPrevisaoConsumo::TFiltrosPrevisao Filtros() const;
    void Pesquisar();
    // The final date's day less the initial's, plus one, ticked or not.
    int GetDias() const;
    int GetMargemSeguranca() const;
    void SetMargemSeguranca(int Value);

    // "Consultar >>" runs the search on the results page; "<< Voltar" goes back.
    void btnAjudaClick();
    // "Exportar": nothing to export is told; otherwise the format chooser.
    void btnOkClick();
    void OpcEscolherCampoClick();
    // Sorts by the column's field; a calculated one cannot be sorted.
    void dbgResultadosTitleClick(TColumn& Column);
    void btnDlgGetData1Click();
    void btnDlgGetData2Click();
    void btnMesAnteriorClick();
    void btnProxMesClick();
    void edtDescricaoProdutoChange();
    void edtCodFabricanteExit();
    void edtCodFornecedorExit();
    void edtCodClasseExit();
    void edtCodSubClasseExit();
    void spdFabricanteClick();
    void spdFornecedorClick();
    void spdClasseClick();
    void spdSubClasseClick();
    // Need RAUDITORIA: "Acesso negado" without it.
    void mnuAuditoriaClick();
    void mnuEstatisticasClick();

    QTabWidget* pgcPrincipal{};
    QWidget* tbsFiltros{};
    QWidget* tbsResultados{};
    QCheckBox* chkDataIni{};
    QDateEdit* edtDataIni{};
    QToolButton* btnDlgGetData1{};
    QCheckBox* chkDataFin{};
    QDateEdit* edtDataFin{};
    QToolButton* btnDlgGetData2{};
    QToolButton* btnMesAnterior{};
    QToolButton* btnProxMes{};
    QCheckBox* ckbDescricaoProduto{};
    TztEdit* edtDescricaoProduto{};
    QCheckBox* chkFabricante{};
    QComboBox* cboFabricante{};
    TztEdit* edtCodFabricante{};
    TztEdit* edtNomeFabricante{};
    QToolButton* spdFabricante{};
    QCheckBox* chkFornecedor{};
    QComboBox* cboFornecedor{};
    TztEdit* edtCodFornecedor{};
    TztEdit* edtNomeFornecedor{};
    QToolButton* spdFornecedor{};
    QCheckBox* chkClasse{};
    QComboBox* cboClasse{};
    TztEdit* edtCodClasse{};
    TztEdit* edtNomeClasse{};
    QToolButton* spdClasse{};
    QCheckBox* chkSubClasse{};
    QComboBox* cboSubClasse{};
    TztEdit* edtCodSubClasse{};
    TztEdit* edtNomeSubClasse{};
    QToolButton* spdSubClasse{};
    QCheckBox* chkMarca{};
    QComboBox* cboMarcaComparador{};
    QComboBox* cboMarca{};
    TztEdit* edtMargemSeguranca{};
    TDBGrid* dbgResultados{};
    QMenu* popResultados{};
    QAction* mnuAuditoria{};
    QAction* mnuEstatisticas{};
    TztButton* btnAjuda{};
    TztButton* btnOk{};
    TztButton* btnCancela{};
    QPushButton* lnkEscolherCampos{};

    TIBQuery qryDados;
    TDataSetProvider dspDados;
    TClientDataSet cdsDados;
    TDataSource dsDados;
    TmxDCDBGridExport mxDCDBGridExport1;

private:
    void CriarComponentes();
    void cdsDadosAfterOpen();
    void cdsDadosCalcFields();
    // The product of the current row; empty with no row.
    QString ProdutoAtual() const;
};
