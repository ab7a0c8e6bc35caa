// Unit uEditsData: the date edits of the titles consoles and their dialogs,
// stepped by keys (Up and Down a day, Page Up and Page Down ten) and by an
// up-down beside them.
#pragma once

#include <QString>

class QWidget;
class TztEdit;

// A dd/mm/yyyy edit with the stepping keys; the date stays as typed until it is stepped.
TztEdit* NovoEditData(QWidget* Pai, const QString& Nome);
// Two small arrows that add (up) or subtract (down) one day to Edit's date.
QWidget* NovoUpDownData(QWidget* Pai, const QString& Nome, TztEdit* Edit);
// Adds Dias to Edit's date; an empty edit stays empty.
void PassarData(TztEdit* Edit, int Dias);
