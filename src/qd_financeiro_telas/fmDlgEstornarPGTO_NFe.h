// Unit fmDlgEstornarPGTO_NFe: "Estornar Pagamento" of a DAV, pre-sale or
// service order paid at the cashier and not invoiced. The operator picks the
// order by type and number, sees its payments and, when cash-like money came
// in, the account to withdraw it from; Ok runs the whole reversal in one
// transaction of the dialog's own, committed only when every step passed.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <dmConsulta.h>

#include <QVariant>

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class TDBLookupComboBox;
class TztEdit;

class TfrmDlgEstornarPgtoNFe : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEstornarPgtoNFe(QWidget* Owner = nullptr);
    ~TfrmDlgEstornarPgtoNFe() override;
    static void Executar();

    void LimparCampos();
    void MostrarConta(bool Visivel);
    // The order typed: its customer and payments; the account choice shown
    // when cash-like money came in.
    void edtNumeroExit();
    // The search button and F3 in the number: the order search of the type
    // chosen, or the service orders' search for both service-order types;
    // the number chosen goes into the field and is looked up.
    void PesquisarPedido();
    void btnOkClick();
    // The chosen account's id; Null when none.
    QVariant ContaEscolhida() const;

    QComboBox* cboTipo{};
    TztEdit* edtNumero{};
    QToolButton* spdPesquisar{};
    TztEdit* edtCliente{};
    QListWidget* lstPagamentos{};
    QLabel* lblConta{};
    TDBLookupComboBox* dlcbConta{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    IConsultaPtr FContas;
    TDataSource dsContas;
};
