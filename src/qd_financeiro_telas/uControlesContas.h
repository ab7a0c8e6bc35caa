// The edits the accounts' dialogs share: an amount with two decimals and no
// currency sign, and a text kept in capitals as it is typed.
#pragma once

class QWidget;
class TNumEdit;
class TztEdit;

// Zero, 120 pixels wide.
TNumEdit* NovoValorMonetario(QWidget* Pai, const char* Nome);
void ManterMaiusculas(TztEdit* Edit);
