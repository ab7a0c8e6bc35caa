// Unit fmDlgManItensInventario: "Manutenção de Itens do Inventário": one
// inventory's items filtered by product attributes, their quantity and
// prices corrected in a grid that shows each value before and after, saved
// at once with an audit line per changed value, and the inventory's totals.
#pragma once

#include <fmToolBarForm.h>

#include <DBClient.h>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TfmeFiltrosItensInventario;
class TManItensInventario;
class TColumn;
class TztDBGrid;
class TztEdit;

class TfrmDlgManItensInventario : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgManItensInventario(QWidget* Owner = nullptr);
    ~TfrmDlgManItensInventario() override;

    TztEdit* edtCodigo{};
    TztEdit* edtDescricao{};
    TztEdit* edtData{};
    QTabWidget* PageControl1{};
    QWidget* tsFiltros{};
    QWidget* tsTotalizadores{};
    QWidget* tsResultados{};
    TfmeFiltrosItensInventario* fmeFiltros{};
    QPushButton* btnPesquisar{};
    TztDBGrid* dbgTotais{};
    QPushButton* btnAtualizar{};
    TztDBGrid* dbgResultados{};
    QLabel* lblQtdeRegistros{};
    QPushButton* btnVoltar{};
    QPushButton* btnSalvar{};
    QPushButton* btnFechar{};
    QMenu* popResultados{};
    QAction* actCopiarValor{};
    QAction* actDesfazerRegistro{};
    QAction* actDesfazerTudo{};
    QAction* actDesfazerSelecionados{};
    QAction* actAbrirCadastro{};
    QAction* actExportar{};

    TManItensInventario& Itens() { return *FItens; }
    TClientDataSet& Totais() { return cdsTotais; }

    void edtCodigoExit();
    void btnPesquisarClick();
    void btnAtualizarClick();
    void btnSalvarClick();
    void actCopiarValorExecute();
    void actDesfazerSelecionadosExecute();
    void actAbrirCadastroExecute();
    void dbgResultadosTitleClick(TColumn& Coluna);

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormCloseQuery(bool& CanClose) override;

    TClientDataSet cdsTotais;
    TDataSource DSTotais;
    TDataSource DSResultado;

private:
    void CriarComponentes();
    void CriarMenu();
    void MontarColunas();
    void AtualizarContagem();
    TManItensInventario* FItens = nullptr;  // owned by the form
    QString FOrdem;                         // the index in use
};
