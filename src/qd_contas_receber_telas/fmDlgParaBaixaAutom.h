// Unit fmDlgParaBaixaAutom: the parameters of settling every title of a
// console's result at once: the account, the date, the situation, the
// remarks and, for a partial payment, the amount paid and the remainder's
// due date. The caller shows the hidden controls it needs, fills them, and
// does the settlement itself.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <Currency.h>
#include <DB.h>
#include <IBQuery.h>
#include <SysUtils.h>

#include <QVariant>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TDBLookupComboBox;
class TztEdit;

class TfrmDlgParamBaixaAutomatica : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamBaixaAutomatica(QWidget* Owner = nullptr);
    ~TfrmDlgParamBaixaAutomatica() override;

    // The chosen account's ID; Null when none.
    QVariant Conta() const;
    // Selects the account Id of the list (Null or unknown: none).
    void SetConta(const QVariant& Id);
    Currency ValorTotal() const;
    Currency ValorPago() const;
    Currency Restante() const;
    // "Desconto% (-):" as a fraction: 5 % is 0,05.
    double Desconto() const;
    // "Desconto% (-):" instead of "Valor Total:" when ComDesconto; "Valor Pago:" when ComValorPago.
    void ExibirValores(bool ComDesconto, bool ComValorPago);
    // Shows every partial-payment control or hides them (the caller's
    // "Valor Pago:" is its own choice).
    void ExibirParcial(bool Exibir);

    TDBLookupComboBox* dlcbContas{};
    TztEdit* edtObservacoes{};
    QPlainTextEdit* memObsAdicional{};
    TztEdit* edtDataBaixa{};
    QComboBox* cboSituacoes{};
    TztEdit* edtDesconto{};
    TztEdit* edtValorTotal{};
    TztEdit* edtValorPago{};
    TztEdit* edtDataVencto{};
    TztEdit* edtObservacao{};
    TztEdit* edtRestante{};
    QLabel* lblMensagem{};
    QLabel* lblDesconto{};
    QLabel* lblValorTotal{};
    QLabel* lblValorPago{};

    // Leaving "Valor Pago:" or "Restante:".
    void edtValorPagoExit();
    void btnOkClick();

protected:
    void FormClose(TCloseAction& Action) override;

private:
    void CriarComponentes();
    TIBQuery qryContas;
    TDataSource dsContas;
    QList<QWidget*> FParcial;  // the partial-payment controls and their labels
};
