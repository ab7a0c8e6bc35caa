// Unit fmConfigOperacoesContabeis: "Configuração de Operações Financeiras":
// the initial launch of the ledger, one movement from an origin account to a
// destination account.
#pragma once

#include "uCampoContaContabil.h"

#include <fmToolBarForm.h>

class QPushButton;
class TNumEdit;
class TztEdit;

class TfrmConfigOperacoesContabeis : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConfigOperacoesContabeis(QWidget* Owner = nullptr);

    TNumEdit* edtValor{};
    TztEdit* edtData{};
    TztEdit* edtHistorico{};
    TCampoContaContabil Origem;
    TCampoContaContabil Destino;
    QPushButton* btnLancar{};

    void btnLancarClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
