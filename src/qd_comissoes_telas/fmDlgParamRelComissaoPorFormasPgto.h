// Unit fmDlgParamRelComissaoPorFormasPgto: the period, the sellers and the
// brokers checked (all at first) and the analytic or synthetic layout of
// the commission by form of payment. Ok runs the report chosen and stays
// open for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QListWidget;
class QRadioButton;

class TfrmDlgParamRelComissaoPorFormasPgto : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissaoPorFormasPgto(QWidget* Owner = nullptr);
    static void Abrir();

    QListWidget* clbVendedores{};
    QListWidget* clbCorretores{};
    QRadioButton* rbAnalitico{};
    QRadioButton* rbSintetico{};

protected:
    // [sellers' items, brokers' items, 0 analytic / 1 synthetic]; both lists
    // empty: EValidationError.
    void ObterParametros(QVariant& Parametros) override;
};
