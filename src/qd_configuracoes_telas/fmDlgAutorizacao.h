// Unit fmDlgAutorizacao: asks another person to release an operation, either
// any user holding a named right (TfrmDlgAutorizacao::Autorizar) or a
// supervisor (AutorizarSupervisor).
#pragma once

#include "fmDlgCustomAutorizacao.h"

#include <QString>

class TfrmDlgAutorizacao : public TfrmDlgCustomAutorizacao {
    Q_OBJECT
public:
    explicit TfrmDlgAutorizacao(QWidget* Owner = nullptr);

    // Permissao must be a key of the permission catalogue (EValidationError
    // "Permissão não cadastrada: %s" otherwise, before any dialog). True when
    // someone allowed to access it released the operation; UsuarioId and
    // NomeUsuario are then that person's, and untouched otherwise. A blank
    // Mensagem hides the "Acesso Negado!" panel.
    static bool Autorizar(const QString& Permissao, int& UsuarioId, const QString& Mensagem, QString& NomeUsuario);
};

// A supervisor's release. Skipped (true, Supervisor untouched) when the
// logged-on user is a supervisor, unless SempreSolicitar. Otherwise the
// password prompt accepts only an active supervisor or cash supervisor of the
// current company, by exact name and password; three wrong answers give up.
// Supervisor gets the name the prompt showed.
bool AutorizarSupervisor(QString& Supervisor, bool SempreSolicitar);

// The check behind the prompt: Nome names, exactly, an active user (no group)
// of the current company who is a supervisor or cash supervisor, and Senha is
// that user's password.
bool ConferirSupervisor(const QString& Nome, const QString& Senha);
