// Unit fmLanOrdemProducao: "Lançamento de Ordem de Produção": the product,
// line, quantity, planned dates, priority, initial situation and the two
// observations of a new order; "Analisar" shows the raw materials the bill
// of materials asks with their stock in sector 6 and what is short, and
// the minutes of each resource; "Lançar" writes requisition, stock moves,
// lot, order and history in one transaction.
#pragma once

#include <fmToolBarForm.h>
#include <uLancamentoOrdemProducao.h>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TztEdit;

class TfrmLanOrdemProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmLanOrdemProducao(QWidget* Owner = nullptr);

    // The header as typed; EValidationError naming the field it cannot read.
    TDadosLancamento DadosDigitados();
    bool Analisar();
    void btnLancarClick();
    void LimparTela();
    void edtCodProdutoExit();
    void edtLinhaExit();
    void edtSituacaoExit();
    // The searches of the product, the line and the situation.
    void spdFindProdutoClick();
    void spdFindLinhaClick();
    void spdFindSituacaoClick();
    // F3 in the product, line or situation: its search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodProduto{};
    TztEdit* edtDescricaoProd{};
    TztEdit* edtQtdProduzir{};
    TztEdit* edtLinha{};
    TztEdit* edtDescricaoLinha{};
    QLabel* lblQtdeMin{};
    TztEdit* edtDataInicio{};
    TztEdit* edtDataFim{};
    QComboBox* cboPrioridade{};
    TztEdit* edtSituacao{};
    TztEdit* edtDescSituacao{};
    TztEdit* edtObs{};
    TztEdit* edtObsRequisicao{};
    QTabWidget* pgcPaginas{};
    QTableWidget* grdMateriais{};
    QTableWidget* grdRecursos{};
    QPushButton* btnAnalisar{};
    QPushButton* btnLancar{};
    QLabel* pnlOrdem{};
    QLabel* pnlLote{};
    QLabel* pnlRequisicao{};

private:
    void MostrarAnalise(const TLancamentoOrdemProducao& Lancamento);
};
