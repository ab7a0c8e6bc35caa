// Delphi's Dialogs unit, as far as the program needs it before the dialog
// services exist.
#pragma once

#include <MessageHook.h>

#include <QString>

class QDialog;
class QWidget;

// The standard error box (error icon, one OK button) with the application's
// title. Headless runs (offscreen, minimal) have nobody to close it: there the
// call returns at once.
void MostrarErroFatal(const QString& Texto);

// Installs the real message box (Portuguese buttons, the icon and default
// button of the flags) as the MessageBox hook. The program calls it once,
// after creating its QApplication. Headless runs still get
// RespostaSemEscolha's answer.
void InstalarDialogos();

// The window a message box belongs to and centres on: the modal form that
// waits, else the active window; null (the screen's centre) when the program
// shows none.
QWidget* DonoDaCaixaDeMensagem();

// Widens Caixa so the window manager's frame shows its whole title: a short
// box ("OK" and one line) is narrower than its title and buttons beside it.
void LargoParaOTitulo(QDialog& Caixa);
