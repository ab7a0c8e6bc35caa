// Unit fmDlgParamRelVendasPeriodo: "Relatório de Vendas no Periodo": the
// period, optionally one station and one seller, and the order of the
// lines; Ok runs "VENDAS NO PERÍODO" and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelVendasPeriodo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPeriodo(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Abrir();
    // Checks what was typed and runs the report; a refusal raises
    // EValidationError and keeps every field as it was.
    void btnOkClick();
    // The ordering column of the choice: "SESTACAO", "NUMERO", "DVENDA", "ACODVENDEDOR".
    QString Ordem() const;

    TfmePeriodo* fmePeriodo1{};
    QComboBox* dlcbEstacao{};
    QRadioButton* radOrdem[4]{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};
    QCheckBox* chkMostrarSomenteValores{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void BuscarVendedor();
};
