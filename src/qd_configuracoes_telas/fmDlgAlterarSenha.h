// Unit fmDlgAlterarSenha: asks for a new password, typed twice, and for the
// previous one when the caller requires it. Callers store the password.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <functional>

class QLabel;
class TztEdit;

class TfrmDlgAlterarSenha : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    // Stored passwords are hashes: the previous one is checked by the user
    // store (TCustomUsuarios::ConferirSenha), never compared in clear here.
    using TConferirSenha = std::function<bool(const QString& Senha)>;

    TfrmDlgAlterarSenha(QWidget* Owner, bool ExigirSenhaAnterior, TConferirSenha ConferirAnterior);
    // True and the new password on Ok; false and NovaSenha untouched on Cancela.
    static bool SolicitarNovaSenha(bool ExigirSenhaAnterior, const TConferirSenha& ConferirAnterior,
                                   QString& NovaSenha);

    QString NovaSenha() const;
    void btnOkClick();

protected:
    QLabel* lblSenhaAnterior{};
    TztEdit* edtSenhaAnterior{};
    QLabel* lblNovaSenha{};
    TztEdit* edtNovaSenha{};
    QLabel* lblConfirmeSenha{};
    TztEdit* edtConfirmeSenha{};

private:
    void CriarComponentes();

    bool FExigirSenhaAnterior;
    TConferirSenha FConferirAnterior;
};
