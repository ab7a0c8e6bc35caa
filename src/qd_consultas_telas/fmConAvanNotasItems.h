// Unit fmConAvanNotasItems: "Consulta Avançada de Itens da Nota Fiscal": the
// lines of the fiscal documents of a period by participant, model and number,
// CST, CFOP and product, counted first and loaded only after a question above
// 20 mil rows; the footer totals the money columns, a double click opens the
// line's properties.
#pragma once

#include <fmCustomConAvan.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TConAvanNotasItemsModel;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanNotasItems : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanNotasItems(QWidget* Owner = nullptr);
    ~TfrmConAvanNotasItems() override;

    TConAvanNotasItemsModel& Model() { return *FModel; }

    void Pesquisar() override;
    void cboModeloChange();
    void chkModeloClick();
    void edtCodParticipanteExit();
    void edtCFOPExit();
    void edtCodigoProdutoExit();
    void spdFindParticipanteClick();
    void spdFindCFOPClick();
    void spdFindProdutoClick();

    TfmePeriodo* fmePeriodo1{};
    QComboBox* cboTipoData{};
    QComboBox* cboTipo{};
    QCheckBox* chkParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdFindParticipante{};
    TztEdit* edtNomeParticipante{};
    QCheckBox* chkModelo{};
    QComboBox* cboModelo{};
    QCheckBox* chkNumDoc{};
    TztEdit* edtNumDoc{};
    QCheckBox* chkCST{};
    TztEdit* edtCST{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QToolButton* spdFindCFOP{};
    TztEdit* edtDescCFOP{};
    QCheckBox* chkCodProd{};
    TztEdit* edtCodigoProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescricaoProd{};
    TAction* actAbrirPropItemNota{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarResultados();
    void MostrarTotais();
    TConAvanNotasItemsModel* FModel{};
};
