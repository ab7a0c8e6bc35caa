// Unit SenhaForm: the form the password dialog shows.
#pragma once

#include <Forms.h>

class QComboBox;
class QLineEdit;
class TztButton;

class TfrmSenha : public TForm {
    Q_OBJECT
public:
    explicit TfrmSenha(QWidget* Owner = nullptr);
    // Releasing Enter moves to the next control and consumes the key.
    void FormKeyUp(Word& Key, TShiftState Shift) override;

    // The dialog component fills the list, reads both texts and binds btnOk.
    QComboBox* cboUsuarios{};
    QLineEdit* edtSenha{};
    TztButton* btnOk{};
    TztButton* btnCancela{};
};
