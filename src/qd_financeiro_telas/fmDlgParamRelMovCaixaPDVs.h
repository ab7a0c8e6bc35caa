// Unit fmDlgParamRelMovCaixaPDVs: "Movimentação dos caixas por estação": a
// station, a day and one of that day's sessions, and the synthetic closing,
// the analytic movement or the closing for conference of that session. Ok
// runs the report and the dialog stays open for the next one.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;

class TfrmDlgParamRelMovCaixaPDVs : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelMovCaixaPDVs(QWidget* Owner = nullptr);
    static void Abrir();

    // The sessions of the chosen station on the day of edtData, the first
    // selected; the alert shows when there is none. Nothing without a station.
    void CarregarSessoes();
    void btnOkClick();

    QComboBox* dlcbEstacao{};
    QDateEdit* edtData{};
    QComboBox* cboSessoes{};
    QLabel* lblAlerta{};
    QRadioButton* rgTipoRel[3]{};  // Sintético, Analítico, P/ Conferência
    QCheckBox* chkExibirDetalhes{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};
