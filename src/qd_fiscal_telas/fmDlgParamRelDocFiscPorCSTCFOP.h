// Unit fmDlgParamRelDocFiscPorCSTCFOP: the period of the fiscal documents by
// CST and CFOP of one direction ("E" entries, "S" exits) and its options:
// group by day, one CFOP, one model. The report gets [group by day (bool),
// model code or Null, CFOP text or Null, direction].
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class TztEdit;

class TfrmDlgParamRelDocFiscPorCSTCFOP : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    // Tipo: "E" or "S"; anything else reads as "S".
    explicit TfrmDlgParamRelDocFiscPorCSTCFOP(QWidget* Owner = nullptr, const QVariant& Tipo = {});

    QCheckBox* chkAgruparPorData{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QCheckBox* chkModelo{};
    QComboBox* cboModelo{};

    // The model codes of cboModelo's items, in their order.
    static QStringList CodigosModelos();

    using TfrmDlgParamRelPeriodo::fmePeriodo1;

protected:
    void ObterParametros(QVariant& Parametros) override;

private:
    QString FTipo;
};
