// Unit fmConAvanProdutosSemSaida: "Consulta Avançada de Produtos Sem Saída":
// the products in stock with no exit for more than the days chosen (90 unless
// changed), with their last sale, purchase and order, the stock and the cost
// held. A maintenance tool as well: the minimum stock of the rows can be
// edited, copied to every row or zeroed and saved, so that what does not sell
// is not bought again.
#pragma once

#include <fmCustomConAvan.h>

class QCheckBox;
class QSpinBox;
class TConAvanProdutosSemSaidaModel;
class TfmeCustomFiltrosProduto;
class TztButton;

class TfrmConAvanProdutosSemSaida : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanProdutosSemSaida(QWidget* Owner = nullptr);
    ~TfrmConAvanProdutosSemSaida() override;

    TConAvanProdutosSemSaidaModel& Model() { return *FModel; }

    // The search, then the Resultados page; unsaved changes are dropped.
    void btnPesquisarClick() override;
    // Asks, then zeroes every row's minimum stock (unsaved until "Salvar").
    void actZerarEstoqueMinimoExecute();
    // The focused cell's value in every row: the minimum stock asks first and
    // needs the change right on products (or a supervisor's).
    void actCopiarParaTodosExecute();
    void actSalvarExecute();

    QSpinBox* edtDias{};
    TfmeCustomFiltrosProduto* fmeFiltrosProduto{};
    QCheckBox* chkApenasProdutosCompradosAposUltSaida{};
    TztButton* btnSalvar{};
    TAction* actAbrirCadastro{};
    TAction* actAbrirRelAuditoria{};
    TAction* actExibirEstatisticasProduto{};
    TAction* actZerarEstoqueMinimo{};
    TAction* actCopiarParaTodos{};
    TAction* actDesfazerTudo{};
    TAction* actDesfazerSelecionados{};
    TAction* actSalvar{};

protected:
    void FormCreate() override;

private:
    void CriarFiltros();
    void CriarAcoes();
    bool TemLinhas() const;
    QString ProdutoAtual() const;

    TConAvanProdutosSemSaidaModel* FModel{};
    bool FPodeAuditar = false;
};
