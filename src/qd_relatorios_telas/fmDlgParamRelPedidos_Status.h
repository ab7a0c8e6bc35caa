// Unit fmDlgParamRelPedidos_Status: "Resumo de Pedidos por Status": the
// period, one status choice and the order; Ok runs the report and the
// dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QRadioButton;
class TfmePeriodo;

class TfrmDlgParamRelPedidos_Status : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPedidos_Status(QWidget* Owner = nullptr);
    static void Exibir();
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    QRadioButton* radStatus[5]{};  // "Aberto ", "Baixado", "Cancelado", "Aguard. Unific.", "Todos"
    QRadioButton* radOrdem[3]{};   // number, customer name, issue date
};
