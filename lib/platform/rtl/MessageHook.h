// The message box every layer may ask: Application.MessageBox with the old
// program's flags and answers. The box itself is a hook, so the libraries
// below the forms layer need no widgets: the forms layer installs the real
// box at start-up (InstalarDialogos) and tests install a script.
#pragma once

#include <QString>

#include <functional>

inline constexpr int MB_OK = 0x0000;
inline constexpr int MB_OKCANCEL = 0x0001;
inline constexpr int MB_YESNOCANCEL = 0x0003;
inline constexpr int MB_YESNO = 0x0004;
inline constexpr int MB_ICONERROR = 0x0010;
inline constexpr int MB_ICONQUESTION = 0x0020;
inline constexpr int MB_ICONWARNING = 0x0030;
inline constexpr int MB_ICONINFORMATION = 0x0040;
inline constexpr int MB_DEFBUTTON2 = 0x0100;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows Texto (as TextoAoUsuario words it) titled Titulo with the buttons and
// icon of Flags through the installed hook and returns the answer (IDOK,
// IDCANCEL, IDYES, IDNO). Without a hook nobody can answer: the result is
// RespostaSemEscolha(Flags).
int MessageBox(const QString& Texto, const QString& Titulo, int Flags);

// Texto as a user reads it: the platform's own English sentences that reach
// users (the data layer's refusal of a row another station changed or
// deleted) in Portuguese, wherever they stand in it; any other text as it is.
// The platform keeps raising and logging its own text, which code matches.
QString TextoAoUsuario(const QString& Texto);

// The answer of the box's last button (No, Cancel, else OK): what Esc gives,
// and the safe choice when nobody can press a button.
int RespostaSemEscolha(int Flags);

// Installs Hook and returns the one it replaces, so a test can put that back;
// an empty hook leaves every box unanswered. Install on the main thread before
// other threads may ask.
using TMessageBoxHook = std::function<int(const QString& Texto, const QString& Titulo, int Flags)>;
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook);
