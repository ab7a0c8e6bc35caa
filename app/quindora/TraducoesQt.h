// Qt's own dialogs (files, printing, the colour and font pickers) and the
// standard buttons speak English unless Qt's catalogue for Brazilian
// Portuguese is loaded; Debian ships it in qt6-translations-l10n.
#pragma once

class QCoreApplication;
class QTranslator;

// Loads qtbase_pt_BR from Qt's translations folder into App; the translator
// belongs to App. Null when the catalogue is not installed: the dialogs stay
// in English and the program goes on.
QTranslator* InstalarTraducoesQt(QCoreApplication& App);
