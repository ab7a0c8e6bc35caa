// Unit fmDlgParamRelVendasPorConvenio: "Relatório de Vendas por Convênio":
// the period, one agreement or all, one station or all, plain or grouped by
// agreement; Ok runs the report and the dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelVendasPorConvenio : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPorConvenio(QWidget* Owner = nullptr);

    static void Abrir();
    // Refuses a missing or reversed period and a customer that is no
    // agreement (EValidationError), keeping what was typed.
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    TztEdit* edtCodCliente{};
    QToolButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QComboBox* dlcbEstacao{};
    QCheckBox* chkAgrupar{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void BuscarCliente();
    void edtCodClienteExit();
};
