// Unit fmConAvanDocPorProdutos: "Consulta Avançada de Saídas por Produtos no
// Período" (TfrmConAvanDocSaidaPorProdutos) and its twin for the documents
// coming in (TfrmConAvanDocEntradaPorProdutos): the product lines of the
// documents of a period filtered by product, document, participant, order,
// station and place, with group headers, footer totals and the actions on the
// product and the document of a row. The status, model and document-type
// choices are kept per station.
#pragma once

#include <dmConAvanDocPorProdutosModel.h>
#include <fmCustomConAvan.h>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QListWidget;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanDocPorProdutos : public TfrmCustomConAvan {
    Q_OBJECT
public:
    ~TfrmConAvanDocPorProdutos() override;

    TConAvanDocPorPodutosModel& Model() { return *FModel; }
    bool Saida() const { return FModel->Direcao() == TConAvanDocPorPodutosModel::dpSaida; }

    // The controls into the model; a ticked filter left empty stops the
    // search with "Informe … e tente novamente" and changes nothing.
    void MontarCriterios();
    void Pesquisar() override;
    // Selects the state's entry; an unknown one leaves the choice.
    void SelecionarUF(const QString& UF);
    void cboTipoNumDocChange();
    void edtCodParticipanteExit();
    void edtCodClasseExit();
    void edtCodSubclasseExit();
    void edtCodMarcaExit();
    void edtCodFabricanteExit();
    void edtCFOPExit();
    void chkRegiaoClick();
    void chkUFClick();
    // The footer under the grid: the row count and the sums of the money columns.
    void MostrarTotais();

    QComboBox* cboTipoData{};
    TfmePeriodo* fmePeriodo{};
    QListWidget* ckbStatus{};
    QListWidget* ckbModelo{};
    QCheckBox* chkProduto{};
    QComboBox* cboFiltrosProduto{};
    TztEdit* edtProcura{};
    QCheckBox* chkClasse{};
    TztEdit* edtCodClasse{};
    QToolButton* spdFindClasses{};
    TztEdit* edtDescrClasse{};
    QCheckBox* chkSubclasse{};
    TztEdit* edtCodSubclasse{};
    QToolButton* spdFindSubClasses{};
    TztEdit* edtDescrSubClasse{};
    QCheckBox* chkMarca{};
    TztEdit* edtCodMarca{};
    QToolButton* spdFindMarca{};
    TztEdit* edtDescrMarca{};
    QCheckBox* chkFabricante{};
    TztEdit* edtCodFabricante{};
    QToolButton* spdFindFabricante{};
    TztEdit* edtNomeFabricante{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdFindParticipante{};
    TztEdit* edtNomeParticipante{};
    QCheckBox* chkVendedor{};
    QListWidget* ckbVendedores{};
    QCheckBox* chkCorretor{};
    QListWidget* ckbCorretores{};
    QCheckBox* chkPedido{};
    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPedido{};
    QToolButton* spdFindPedido{};
    QCheckBox* chkNumero{};
    QComboBox* cboTipoNumDoc{};
    TztEdit* edtNumDoc{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QToolButton* spdFindCFOP{};
    TztEdit* edtDesc_CFOP{};
    QCheckBox* chkSerie{};
    TztEdit* edtSerie{};
    QCheckBox* chkNumSerieMFe{};
    QComboBox* cboNumeroSerieMFe{};
    QCheckBox* chkTipoNota{};
    QComboBox* cboComparadorTipoNota{};
    QComboBox* cboTipoNota{};
    QCheckBox* chkEstacoes{};
    QComboBox* cboComparadorEstacoes{};
    QComboBox* dlcbEstacoes{};
    QCheckBox* chkRegiao{};
    QComboBox* cboRegiao{};
    QCheckBox* chkUF{};
    QComboBox* cboUF{};
    QCheckBox* chkMunicipio{};
    TztEdit* edtDescrCidade{};
    QToolButton* spdFindCidade{};
    QComboBox* cboOrdem{};

    TAction* actAbrirCadProduto{};
    TAction* actVisualizarDocFiscal{};
    TAction* actAbrirRelAuditoria{};
    TAction* actExibirEstatisticasProduto{};

protected:
    TfrmConAvanDocPorProdutos(std::unique_ptr<TConAvanDocPorPodutosModel> Model, QWidget* Owner);
    void FormCreate() override;
    void FormDestroy() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    QString Secao() const;

private:
    void CriarFiltros();
    void CriarResultados();
    void CriarAcoes();
    void CarregarPessoas(QListWidget& Lista, const char* Tipo);
    void PesquisarParticipante();
    void PesquisarCodigo(int Qual);
    void PesquisarPedido();
    bool TemLinhas() const;
    std::unique_ptr<TConAvanDocPorPodutosModel> FModel;
};

class TfrmConAvanDocSaidaPorProdutos : public TfrmConAvanDocPorProdutos {
    Q_OBJECT
public:
    explicit TfrmConAvanDocSaidaPorProdutos(QWidget* Owner = nullptr);
};

class TfrmConAvanDocEntradaPorProdutos : public TfrmConAvanDocPorProdutos {
    Q_OBJECT
public:
    explicit TfrmConAvanDocEntradaPorProdutos(QWidget* Owner = nullptr);
};
