// Unit repResumoPedidos3: "Resumo de Pedidos 3 - Por Produto.": the period,
// customer, seller, product group and product (each 0 or empty for all,
// each checked against its registry when its box is left, F3 searching),
// and the order; Ok previews the lines of the orders by product, or says
// there are none. The dialog stays open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmResumoPedidos3 : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmResumoPedidos3(QWidget* Owner = nullptr);
    static void Exibir();
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    TztEdit *edtCliente{}, *edtNomeCliente{};
    TztEdit *edtVendedor{}, *edtNomeVendedor{};
    TztEdit *edtClasse{}, *edtNomeClasse{};
    TztEdit *edtCodProduto{}, *edtDescProduto{};
    QToolButton *spdCliente{}, *spdVendedor{}, *spdClasse{}, *spdProduto{};
    QRadioButton* radOrdem[4]{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void SairCliente();
    void SairVendedor();
    void SairClasse();
    void SairProduto();
    void PesquisarCliente();
    void PesquisarVendedor();
    void PesquisarClasse();
    void PesquisarProduto();
    QString FProduto;  // the code of the product chosen
};
