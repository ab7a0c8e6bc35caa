// Unit fmDlgParamRelDocFiscEmitPeriodo: "Documentos Fiscais Emitidos no
// Período": the period and four optional filters, each behind its check box
// (note type, model, CFOP, status), handed to the report as
// [type, model, CFOP, status], Null when off.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class TztEdit;

class TfrmDlgParamRelDocFiscEmitPeriodo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDocFiscEmitPeriodo(QWidget* Owner = nullptr);

    QCheckBox *chkTipoNota{}, *chkModelo{}, *chkCFOP{}, *chkStatus{};
    QComboBox *cboTipoNota{}, *cboModelo{}, *cboStatus{};
    TztEdit* edtCFOP{};

    void ObterParametros(QVariant& Parametros) override;
};
