// Unit fmDlgLanContabeis: "Movimentação de Recursos": a manual movement of
// the ledger from the credit account to the debit account. "Lançar" keeps the
// dialog open for the next one.
#pragma once

#include "uCampoContaContabil.h"

#include <fmDlgGeneric.h>

class QPushButton;
class TNumEdit;
class TztEdit;

class TfrmDlgLanContabeis : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgLanContabeis(QWidget* Owner = nullptr);
    // Creates the dialog, shows it modally and frees it.
    static void Executar();

    TCampoContaContabil Credito;
    TCampoContaContabil Debito;
    TztEdit* edtDescricao{};
    TztEdit* edtData{};
    TNumEdit* edtValor{};
    QPushButton* btnLancar{};
    QPushButton* btnFechar{};

    void btnLancarClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
