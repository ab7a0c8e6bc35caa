// Unit fmDlgParamRelCRVendedor: "Contas a Receber por Vendedor": the period,
// the status, one seller or all, and whether the 132-column report is shown
// in the text viewer or sent raw to the report printer. The dialog stays open
// after each run.
#pragma once

#include "uRelCRVendedor.h"

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TfmePeriodo;

class TfrmDlgParamRelCRVendedor : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelCRVendedor(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Executar();
    // Writes the report and prints it (Imprimir) or shows it.
    void GerarRelatorioTexto(bool Imprimir);
    TParamRelCRVendedor Parametros() const;

    TfmePeriodo* fmePeriodo1{};
    QComboBox* cboStatus{};
    QCheckBox* chkVendedor{};
    QComboBox* cboVendedor{};
    QRadioButton* radVisualizar{};
    QRadioButton* radImprimir{};

private:
    void CriarComponentes();
};
