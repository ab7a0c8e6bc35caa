// Delphi's Dialogs unit, as far as the program needs it before the dialog
// services exist.
#pragma once

#include <QString>

#include <functional>

// The standard error box (error icon, one OK button) with the application's
// title. Headless runs (offscreen, minimal) have nobody to close it: there the
// call returns at once.
void MostrarErroFatal(const QString& Texto);

// ---- Message boxes with Windows flags and answers ---------------------------

// The flags and answers of the old program's Application.MessageBox.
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

// Shows Texto titled Titulo with the buttons and icon of Flags and returns
// the answer (IDOK, IDCANCEL, IDYES, IDNO). Headless runs without a hook have
// nobody to answer: they get the last button's answer (No, Cancel), or IDOK.
int MessageBox(const QString& Texto, const QString& Titulo, int Flags);

// Tests answer every box here; an empty hook restores the real box.
using TMessageBoxHook = std::function<int(const QString& Texto, const QString& Titulo, int Flags)>;
void SetMessageBoxHook(TMessageBoxHook Hook);
