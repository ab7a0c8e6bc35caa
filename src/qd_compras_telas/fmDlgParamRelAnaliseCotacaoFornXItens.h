// Unit fmDlgParamRelAnaliseCotacaoFornXItens: "Relatório de Análise da Cotação
// (Fornecedor x Itens)": the quotation and the two orders of the analysis
// report; OK previews it and keeps the dialog open for another run.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelAnaliseCotacaoFornXItens : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelAnaliseCotacaoFornXItens(QWidget* Owner = nullptr);

    // The dialog on that quotation, looked up first, shown modally.
    static void Exibir(int Codigo);

    // Leaving "Código:": the description, or "Erro: Registro não encontrado".
    void edtCodigoExit();
    void spdFindCotacaoClick();
    void btnOkClick();

    TztEdit* edtCodigo{};
    QToolButton* spdFindCotacao{};
    TztEdit* edtDescricao{};
    QComboBox* cboOrdemFornecedor{};
    QComboBox* cboOrdemProduto{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
