// Unit fmDlgParamRelQuebraSequencia: "Relatório de Quebra Sequência": the
// period and, each behind its own check box, the model, the environment and
// the MF-e serial number of the numbering-gap report. Ok runs the report and
// the dialog stays open for another run.
#pragma once

#include <fmDlgParamRelComprasVendas.h>

#include <uQuebraSequencia.h>

class QComboBox;

class TfrmDlgParamRelQuebraSequencia : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelQuebraSequencia(QWidget* Owner = nullptr);
    static void Abrir();

    QCheckBox *chkModelo{}, *chkAmbiente{}, *chkNumSerieMFe{};
    QComboBox *cboModelo{}, *cboAmbiente{}, *cboNumeroSerieMFe{};

    // The filters as checked; the period is read by Executar.
    TFiltroQuebraSequencia ObterParametros() const;

protected:
    void Executar() override;
};
