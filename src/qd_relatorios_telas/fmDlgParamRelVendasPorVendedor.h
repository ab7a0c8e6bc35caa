// Unit fmDlgParamRelVendasPorVendedor: the period, the sellers (all checked
// at first), the analytic or synthetic layout and whether IPI and ICMS ST
// count in the values, handed on as [sellers, 0 synthetic / 1 analytic,
// taxes included].
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QListWidget;

class TfrmDlgParamRelVendasPorVendedor : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPorVendedor(QWidget* Owner = nullptr);

    QListWidget* ckbVendedores{};
    QComboBox* cboTipoRel{};
    QCheckBox* chkIncluirICMSeIPI{};

protected:
    // Every seller checked, or none: no restriction (documents without a
    // seller included).
    void ObterParametros(QVariant& Parametros) override;
};
