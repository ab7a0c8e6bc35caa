// Unit fmDlgParamRelVendasNoPeriodoPorProduto: "Vendas no Período por
// Produto": the period, optionally one station (Ctrl+Del clears it) and one
// product; Ok runs "VENDAS POR PRODUTO (ANALÍTICO)" and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelVendasNoPeriodoPorProduto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasNoPeriodoPorProduto(QWidget* Owner = nullptr);

    static void Abrir();
    // A product typed and not found is refused with the focus on its code.
    void btnOkClick();
    void actLimparEstacaoExecute();

    TfmePeriodo* fmePeriodo1{};
    QComboBox* dlcbEstacao{};
    TztEdit* edtCodigoProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescProduto{};
    QVariant ProdutoFiltro;  // the code the last look-up found, Null when none

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void edtCodigoProdutoExit();
    void PesquisarProduto();
};
