// Unit fmConAvanOrdemProducao: "Consulta Avançada de Ordem de Produção": the
// production orders by period, number, lot, product, observation,
// requisition, priority and status-phase pair, listed and summarised as
// orders per situation and pair; from the listing the order or its history
// is printed.
#pragma once

#include <fmCustomConAvan.h>

#include <array>

class QButtonGroup;
class QCheckBox;
class QToolButton;
class TConAvanOrdemProducaoModel;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanOrdemProducao : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanOrdemProducao(QWidget* Owner = nullptr);
    ~TfrmConAvanOrdemProducao() override;

    TConAvanOrdemProducaoModel& Model() { return *FModel; }

    // The controls into the model, then the listing, its count, the
    // summary and its totals.
    void Pesquisar() override;
    int QtdRegistros(TDataSet&) override;
    void edtCodProdutoExit();
    void btnFindProdutoClick();
    // The row's order or its history, previewed.
    void ImprimirOrdem();
    void ImprimirHistorico();

    QCheckBox* chkPeriodo{};
    TfmePeriodo* fmePeriodo1{};
    QButtonGroup* rgPeriodos{};
    QCheckBox* chkOP{};
    TztEdit* edtOP{};
    QCheckBox* chkLote{};
    TztEdit* edtLote{};
    QCheckBox* chkProduto{};
    TztEdit* edtCodProduto{};
    QToolButton* btnFindProduto{};
    TztEdit* edtDescProduto{};
    QCheckBox* chkObs{};
    TztEdit* edtObs{};
    QCheckBox* chkNrRequisicao{};
    TztEdit* edtNrRequisicao{};
    std::array<QCheckBox*, 3> chkPrioridades{};  // Alta, Normal, Baixa
    std::array<QCheckBox*, 5> chkPares{};        // in the model's order of pairs
    QWidget* tbsResumo{};
    TztDBGrid* dbgResumo{};
    std::array<TztEdit*, 5> edtTotais{};
    TAction* actImprimirOrdem{};
    TAction* actImprimirHistorico{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarResumo();
    void CriarColunas();
    int OrdemAtual() const;

    TConAvanOrdemProducaoModel* FModel{};
    TDataSource DSResumo;
};
