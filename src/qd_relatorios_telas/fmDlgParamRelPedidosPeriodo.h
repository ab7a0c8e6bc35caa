// Unit fmDlgParamRelPedidosPeriodo: "Listagem de pedidos no período": the
// period and the filters of the order listings (customer, seller, broker,
// type, statuses, invoicing status, presence indicator) and the kind,
// handed to the listing as the eight-element array uRelPedidos reads.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QRadioButton;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelPedidosPeriodo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    // StatusFaturamento 2 (the invoiced listing) chooses "Faturado" and locks it.
    explicit TfrmDlgParamRelPedidosPeriodo(QWidget* Owner = nullptr, const QVariant& StatusFaturamento = {});

    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    TztEdit* edtNomeCliente{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    TztEdit* edtNomeVendedor{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCodCorretor{};
    TztEdit* edtNomeCorretor{};
    QComboBox* cbxTipo{};
    QListWidget* ckbStatus{};
    QComboBox* cbxStatusFat{};
    QComboBox* cbxIndPres{};
    QRadioButton* radSintetico{};
    QRadioButton* radAnalitico{};
    // The status list's pop-up: 0 the pending ones (neither settled nor
    // cancelled), 1 only cancelled, 2 only settled, 3 none, 4 all.
    QMenu* popStatus{};
    void MarcarStatus(int Comando);

protected:
    // Raises EValidationError for a checked code the registry lacks.
    void ObterParametros(QVariant& Parametros) override;

private:
    void CriarComponentes();
};
