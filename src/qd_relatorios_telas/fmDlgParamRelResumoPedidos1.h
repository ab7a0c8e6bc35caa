// Unit fmDlgParamRelResumoPedidos1: "Relatório de resumo dos pedidos -
// Listagem": the period, a customer (0 for all), the kind (analytic or
// synthetic) and the order of the order listing, handed to it as
// [customer or Null, kind, order].
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QRadioButton;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelResumoPedidos1 : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoPedidos1(QWidget* Owner = nullptr);

    // Shows the dialog with the order listing as its executor.
    static void Abrir();

    TztEdit* edtCodCliente{};
    QToolButton* spdCliente{};
    TztEdit* edtNomeCliente{};
    QRadioButton* radTipo[2]{};   // "&Analítico", "&Sintético"
    QRadioButton* radOrdem[4]{};  // number, customer name, issue date, status

    // Leaving the code: the customer's name, or "Cliente não cadastrado"
    // and the code back to 0 with "(TODOS)".
    void edtCodClienteExit();
    // The customer search; cancelled, the code goes back to 0.
    void PesquisarCliente();

protected:
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
