// Unit fmDlgParamRelOcorrencias: "Relatório de Ocorrências de Estoque": the
// period, state, customer (or manufacturer), order and kind of the occurrence
// reports. Ok previews; the dialog stays open.
#pragma once

#include "repOcorrencias.h"

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelOcorrencias : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelOcorrencias(QWidget* Owner = nullptr);
    static void Abrir();

    TFiltrosOcorrencias Filtros() const;
    bool PorFabricante() const;
    // The report of the dialog's choices, ready to show.
    std::unique_ptr<TqrGenHeader> PrepararRelatorio();
    void ImprimirNormal();
    void ImprimirPorFabricante();

    // "P/ FABRICANTE" hides the kind and asks a manufacturer of 4 digits.
    void cbxTipoRelatorioChange();
    // Leaving the code: the name, "(NAO CADASTRADO)" or "(TODOS)".
    void edtCodigoExit();
    void spdFindClick();
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    QComboBox* cbxSituacao{};
    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    QToolButton* spdFind{};
    TztEdit* edtNome{};
    QComboBox* cbxOrdem{};
    QGroupBox* rgTipo{};
    QRadioButton* rbAnalitico{};
    QRadioButton* rbSintetico{};
    QComboBox* cbxTipoRelatorio{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
