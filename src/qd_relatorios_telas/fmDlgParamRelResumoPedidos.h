// Unit fmDlgParamRelResumoPedidos: "Resumo de Pedidos": the period, the order
// type, the statuses (none checked: every status but cancelled) and the
// invoicing status, handed to the seller and broker summaries as
// [type, statuses, invoicing], each Null when not chosen.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QComboBox;
class QListWidget;

class TfrmDlgParamRelResumoPedidos : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoPedidos(QWidget* Owner = nullptr);

    QComboBox* cbxTipo{};
    QListWidget* ckbStatus{};
    QComboBox* cbxStatusFat{};

protected:
    // The order statuses of the code book, in code order, none checked.
    virtual void PreencherStatus();
    void ObterParametros(QVariant& Parametros) override;

private:
    void CriarComponentes();
};
