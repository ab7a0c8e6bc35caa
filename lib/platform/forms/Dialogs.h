// Delphi's Dialogs unit, as far as the program needs it before the dialog
// services exist.
#pragma once

#include <QString>

// The standard error box (error icon, one OK button) with the application's
// title. Headless runs (offscreen, minimal) have nobody to close it: there the
// call returns at once.
void MostrarErroFatal(const QString& Texto);
