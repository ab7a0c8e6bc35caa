// Unit fmDlgParamRelVendas: "Relatório de Vendas": the period, optionally one
// product group or one product (never both) and one seller, and the model:
// "Por Classe" (sales against cost and purchases per group and product) or
// "Por Vendedor" (the products each seller sold, with the commission). Ok
// runs the report and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelVendas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendas(QWidget* Owner = nullptr);

    static void Abrir();
    // Checks what was typed and runs the report chosen; a refusal raises
    // EValidationError and keeps every field as it was.
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    QCheckBox* chkProduto{};
    TztEdit* edtCodProd{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescProd{};
    QCheckBox* chkClasse{};
    TztEdit* edtCodClasse{};
    QToolButton* spdFindClasse{};
    TztEdit* edtDescClasse{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVend{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVend{};
    QRadioButton* radPorClasse{};
    QRadioButton* radPorVendedor{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void edtCodProdExit();
    void edtCodClasseExit();
    void chkClasseClick();
    void PesquisarProduto();
    void PesquisarClasse();
    void PesquisarVendedor();

    QString FProduto;  // the code of the product the last look-up found
};
