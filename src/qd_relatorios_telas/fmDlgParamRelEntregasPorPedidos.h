// Unit fmDlgParamRelEntregasPorPedidos: the period and the filters on the
// delivery (deliverer, statuses, number, type, which date, station) and on
// its order (customer, seller, broker, type, invoicing, number) of the
// deliveries by orders, and whether each order's details print.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelEntregasPorPedidos : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelEntregasPorPedidos(QWidget* Owner = nullptr);

    QCheckBox* chkEntregador{};
    TztEdit* edtCodEntregador{};
    TztEdit* edtNomeEntregador{};
    QToolButton* spdFindEntregador{};
    QListWidget* ckbStatus{};
    QCheckBox* chkNumEntrega{};
    TztEdit* edtNumEntrega{};
    QComboBox* cboTipoEntrega{};
    QComboBox* cboTipoData{};
    QCheckBox* chkPdv{};
    QComboBox* dlcbEstacao{};

    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    TztEdit* edtNomeCliente{};
    QToolButton* spdFindCliente{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    TztEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCodCorretor{};
    TztEdit* edtNomeCorretor{};
    QToolButton* spdFindCorretor{};
    QComboBox* cboTipoPedido{};
    QComboBox* cboStatusFaturamento{};
    QCheckBox* chkNumPedido{};
    TztEdit* edtNumPedido{};
    QCheckBox* chkExibirDetalhesPed{};

protected:
    // The array read by the report, each checked filter validated in turn:
    // the first one refused raises its message and the dialog stays open.
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
