// Unit fmDlgFerramentaCalcSugestaoCompra: "Ferramenta de Cálculo e Sugestão
// de Compras", a wizard of three pages over the suggestion model: the period
// and the products on "Filtros", the suggestions to mark on "Sugestões", one
// request row per marked product on "Solicitações", and the requests made on
// "&Concluir". The dialog that adds a comparison filter to the suggestions
// lives here too.
#pragma once

#include <ActnList.h>
#include <DB.h>
#include <fmDlgOkCancelHelpApp.h>
#include <fmToolBarForm.h>
#include <mxDCDBGridExport.h>

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TClientDataSet;
class TColumn;
struct TCellStyle;
class TDBGrid;
class TFerramentaCalcSugestaoCompraModel;
class TNumEdit;
class TfmeCustomFiltrosProduto;
class TfmePeriodo;
class TfrmDlgStatus;
class TztButton;
class TztDBGrid;
class TztEdit;

class TfrmDlgAdicionarFiltroSugestaoCompra : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAdicionarFiltroSugestaoCompra(QWidget* Owner = nullptr);
    // The expression of the choices ("(previsao_consumo = 1)"); empty when cancelled.
    static QString Executar();
    QString Expressao() const;

    QComboBox* cboCampo{};
    QComboBox* cboComparacao{};
    TNumEdit* edtValor1{};
    QLabel* lblE{};
    TNumEdit* edtValor2{};

private:
    void cboComparacaoChange();
};

class TfrmDlgFerramentaCalcSugestaoCompra : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgFerramentaCalcSugestaoCompra(QWidget* Owner = nullptr);
    ~TfrmDlgFerramentaCalcSugestaoCompra() override;

    static TfrmDlgFerramentaCalcSugestaoCompra* Abrir();
    TFerramentaCalcSugestaoCompraModel& Model() { return *FModel; }

    void btnPesquisarClick();
    void spdCalcDiasPeloPeriodoClick();
    void btnRecalcularSugestaoClick();
    void actAvancarExecute();
    void actConcluirExecute();
    void btnVoltarClick();
    void btnVoltar2Click();
    void actAdicionarFiltroExecute();
    void MarcarSelecionados(bool Marcar);
    void FiltrarResumo();
    // Sorts the grid's dataset by the column, alternating ascending and descending.
    void OrdenarGrade(TDBGrid& Grade, TColumn& Coluna);

    QLabel* lblTitulo{};
    QTabWidget* pgcSugestaoCompras{};
    QWidget* tbsFiltros{};
    QWidget* tbsResultados{};
    QWidget* tbsResumoSolicitacoes{};
    TfmePeriodo* fmePeriodo1{};
    TfmeCustomFiltrosProduto* fmeFiltrosProduto{};
    QCheckBox* chkIncluirSolicitacoes{};
    QCheckBox* chkCalcConsumoSobreMediaMensal{};
    TztButton* btnAjuda{};
    TztEdit* edtComprarParaDias{};
    QToolButton* spdCalcDiasPeloPeriodo{};
    QCheckBox* chkApenasProdutosComSugestao{};
    TztButton* btnRecalcularSugestao{};
    TztDBGrid* dbgResultados{};
    TztDBGrid* dbgSemelhantesResultados{};
    TztDBGrid* dbgMediaVendasResultados{};
    QRadioButton* rbQtdeVendida{};
    QRadioButton* rbQtdeSugerida{};
    TztButton* btnVoltar{};
    TztButton* btnAvancar{};
    QComboBox* cboCampoFiltroResumo{};
    TztEdit* edtFiltroResumo{};
    TztButton* btnLimparFiltroResumo{};
    TztDBGrid* dbgResumo{};
    TztDBGrid* dbgSemelhantesResumo{};
    TztDBGrid* dbgMediaVendasSolicitacoes{};
    TztButton* btnVoltar2{};
    TztButton* btnConcluir{};
    TztButton* btnCancela{};

    TActionList ActionList1;
    TAction* actAvancar{};
    TAction* actConcluir{};
    TAction* actMarcarTodosResultados{};
    TAction* actDesmarcarTodosResultados{};
    TAction* actMarcarSelecionadosResultados{};
    TAction* actDesmarcarSelecionadosResultados{};
    TAction* actAdicionarFiltro{};
    TAction* actLimparFiltros{};
    TAction* actEscolherCampos{};
    TAction* actExportarResultados{};
    TAction* actExportarResumo{};
    TAction* actAbrirCadProdutos{};
    TAction* actEstatisticasProduto{};
    TAction* actAuditoria{};
    TAction* actCopiarParaTodosResumo{};
    TAction* actDesfazerSelecionadosResumo{};
    TAction* actDesfazerTudoResumo{};
    TAction* actSelecionarTodosResumo{};

    TDataSource DSDados;
    TDataSource DSResumo;
    TDataSource DSSemelhantes;
    TDataSource DSSemelhantesResumo;
    TDataSource DSMediaVendasResultados;
    TDataSource DSMediaVendasSolicitacoes;
    TmxDCDBGridExport mxDBGridExport1;

    // Enter in the suggestions advances to the summary, in the days field it
    // recalculates; Ctrl+Z in the summary reverts its current row.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCloseQuery(bool& CanClose) override;

private:
    void CriarComponentes();
    QWidget* CriarFiltros();
    QWidget* CriarSugestoes();
    QWidget* CriarResumo();
    void CriarAcoes();
    void CriarMenus();
    void Exportar(TDBGrid& Grade);
    // The product of the focused product grid; empty when none.
    QString ProdutoFocado() const;
    TDBGrid* GradeFocada() const;
    void ModelProgresso(const QString& Texto);
    void PintarResultado(int Row, TColumn& Coluna, TCellStyle& Estilo);

    TFerramentaCalcSugestaoCompraModel* FModel{};
    TfrmDlgStatus* FStatus{};
    TDBGrid* FUltimaGrade{};
};
