// Unit fmDlgParamRelTitulosPorCategoria: the period dialog of the receivables
// and payables reports by category, with one category or all; the report
// chosen by the menu gets [the category code], Null for all.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;

class TfrmDlgParamRelTitulosPorCategoria : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelTitulosPorCategoria(QWidget* Owner = nullptr);

    QCheckBox* chkCategoria{};
    QComboBox* cboCategoria{};

protected:
    void ObterParametros(QVariant& Parametros) override;
};
