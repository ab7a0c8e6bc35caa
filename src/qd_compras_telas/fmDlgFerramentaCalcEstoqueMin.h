// Unit fmDlgFerramentaCalcEstoqueMin: "Ferramenta de Cálculo do Estoque
// Mínimo": the period and the products on "Filtros"; on "Resultados" every
// product with its outputs, daily consumption and proposed minimum, which
// the buyer accepts or types over and saves into the product registry.
#pragma once

#include <ActnList.h>
#include <DB.h>
#include <fmToolBarForm.h>
#include <mxDCDBGridExport.h>

class QLabel;
class QTabWidget;
class QToolButton;
class TColumn;
class TFerramentaCalcEstoqueMinModel;
class TfmeCustomFiltrosProduto;
class TfmePeriodo;
class TfrmDlgStatus;
class TztButton;
class TztDBGrid;
class TztEdit;

class TfrmDlgFerramentaCalcEstoqueMin : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgFerramentaCalcEstoqueMin(QWidget* Owner = nullptr);
    ~TfrmDlgFerramentaCalcEstoqueMin() override;

    static TfrmDlgFerramentaCalcEstoqueMin* Abrir();
    TFerramentaCalcEstoqueMinModel& Model() { return *FModel; }

    void btnPesquisarClick();
    void spdCalcDiasPeloPeriodoClick();
    void btnVoltarClick();

    QTabWidget* PageControl1{};
    QWidget* tbsFiltros{};
    QWidget* tbsResultados{};
    TfmePeriodo* fmePeriodo1{};
    TfmeCustomFiltrosProduto* fmeFiltrosProduto{};
    TztEdit* edtComprarParaDias{};
    QToolButton* spdCalcDiasPeloPeriodo{};
    TztButton* btnPesquisar{};
    TztDBGrid* dbgResultados{};
    TztDBGrid* dbgSemelhantesResultados{};
    TztDBGrid* dbgMediaVendasResultados{};
    TztButton* btnAceitar{};
    TztButton* btnVoltar{};
    TztButton* btnSalvar{};
    TztButton* btnCancela{};

    TActionList ActionList1;
    TAction* actAceitar{};
    TAction* actSalvar{};
    TAction* actDesfazerSelecionados{};
    TAction* actDesfazerTudo{};
    TAction* actAbrirCadProdutos{};
    TAction* actEstatisticasProduto{};
    TAction* actAuditoria{};
    TAction* actEscolherCampos{};
    TAction* actExportarResultados{};

    TDataSource DSDados;
    TDataSource DSSemelhantes;
    TDataSource DSMediaVendas;
    TmxDCDBGridExport mxDBGridExport1;

protected:
    void FormCloseQuery(bool& CanClose) override;

private:
    void CriarComponentes();
    void CriarAcoes();
    QString ProdutoFocado() const;

    TFerramentaCalcEstoqueMinModel* FModel{};
};
