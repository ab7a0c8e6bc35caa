// Unit fmDlgCadCliCheque: asks for the name and telephone of a cheque issuer
// who is not yet registered. What the caller stores with the answer is its own.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class TztEdit;

class TfrmDlgCadCliCheque : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCadCliCheque(QWidget* Owner = nullptr);

    // Modal; on OK true with the name and telephone, each trimmed. On Cancel
    // false, and Nome and Fone keep what they held.
    static bool Cadastrar(QString& Nome, QString& Fone);
    QString GetNome() const;
    QString GetFone() const;

    QLabel* lblNome{};
    TztEdit* edtNome{};
    QLabel* lblFone{};
    TztEdit* edtFone{};

protected:
    // A blank name is refused with a warning and the focus back on it.
    void btnOkClick();

private:
    void CriarComponentes();
};
