// Unit fmDlgSenhaCertificado: asks the password of the PFX files of the
// certificate store, once per program session.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QLabel;
class QLineEdit;

class TfrmDlgSenhaCertificado : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgSenhaCertificado(QWidget* Owner = nullptr);

    // The prompt of the certificate store (DefinirPedidoSenhaCertificado):
    // false when cancelled. Serial names the certificate wanted, or is empty
    // when a whole store is read. The typed text leaves only through Senha:
    // the dialog is gone when this returns.
    static bool Pedir(const QString& Serial, QString& Senha);

    QLabel* lblMensagem{};
    QLabel* lblSenha{};
    QLineEdit* edtSenha{};
};
