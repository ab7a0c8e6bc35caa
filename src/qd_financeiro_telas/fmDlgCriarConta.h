// Unit fmDlgCriarConta: the data of a new financial account. Nothing is
// stored here: the accounts manager creates the account from what Ok returns.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <Currency.h>
#include <System.h>

class QComboBox;
class TNumEdit;
class TztCheckBox;
class TztEdit;

class TfrmDlgCriarConta : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCriarConta(QWidget* Owner = nullptr);

    // Tipo is the combo's index: 0 "Crédito", 1 "Debito". True on Ok.
    static bool Executar(TDateTime& Data, QString& Nome, QString& Numero, Currency& SaldoInicial, Currency& Limite,
                         bool& PermiteSaldoNegativo, int& Tipo, bool& ChecarLimite);

    TDateTime Data() const;
    QString Nome() const;
    QString Numero() const;
    Currency SaldoInicial() const;
    Currency Limite() const;
    bool PermiteSaldoNegativo() const;
    int Tipo() const;
    bool ChecarLimite() const;

    // The three checks, in order; the first that fails warns, focuses its
    // field and keeps the dialog open.
    void btnOkClick();

    TztEdit* edtNome{};
    TztEdit* edtNumero{};
    TNumEdit* edtSaldoInicial{};
    TNumEdit* edtLimite{};
    TztEdit* edtData{};
    QComboBox* cboTipo{};
    TztCheckBox* chkPermiteSaldoNegativo{};
    TztCheckBox* chkChecarLimite{};

private:
    void CriarComponentes();
};
