// Unit fmDlgParamRelVendasProdutosPorCliente: the period and, optionally,
// the one customer of the products sold per customer; Ok previews the
// report and the dialog stays open for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QToolButton;
class TztEdit;

class TfrmDlgParamRelVendasProdutosPorCliente : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasProdutosPorCliente(QWidget* Owner = nullptr);
    static void Abrir();

    TztEdit* edtCodigoCliente{};
    TztEdit* edtNomeCliente{};
    QToolButton* spdFindCliente{};

    // A blank code clears the name; a code no customer has warns "Cliente
    // não cadastrado" and keeps the focus on the code.
    void edtCodigoClienteExit();
    void spdFindClienteClick();

protected:
    // [0] the customer code, Null when blank or 0.
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
