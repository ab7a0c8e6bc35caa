// Unit uCredenciais: the operator code and password fields that the logon and
// the authorisation dialogs share: the code look-up on leaving the field, the
// grey "Digite a senha aqui" placeholder, and the wrong-password warning.
#pragma once

#include <QString>

class QWidget;
class TButton;
class TUsuarios;
class TztEdit;

namespace Credenciais {

QString TextoSenhaInvalida();
inline constexpr const char* MarcadorSenha = "Digite a senha aqui";

// A code field: integers only, starting with "1", hint "Código do usuário".
TztEdit* NovoCampoCodigo(QWidget* Pai);
// A password field (hint "Senha do usuário") showing the placeholder.
TztEdit* NovoCampoSenha(QWidget* Pai);

// Entering the password field: Ok becomes the default button and the
// placeholder gives way to a masked, empty field.
void EntrarSenha(TztEdit* Senha, TButton* Ok);
// Leaving it: Ok stops being the default and an empty field shows the placeholder.
void SairSenha(TztEdit* Senha, TButton* Ok);
// The typed password; the placeholder counts as nothing typed.
QString SenhaDigitada(const TztEdit* Senha);

// Looks the typed code up (the current company's users only) and shows the
// name. Not found: "Usuario não cadastrado", focus back on the code, false.
// An inactive user: focus back on the code and ESecurityError "Acesso negado".
// Otherwise the focus goes to the password and the result is true.
bool LocalizarOperador(TUsuarios& Usuarios, TztEdit* Codigo, TztEdit* Nome, TztEdit* Senha);

// The "Senha inválida…" warning, with the typed password selected for retyping.
void AvisarSenhaInvalida(TztEdit* Senha);

}  // namespace Credenciais
