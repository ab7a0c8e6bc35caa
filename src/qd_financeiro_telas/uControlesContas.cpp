#include "uControlesContas.h"

#include <CustomEdit.h>
#include <Guard.h>

TNumEdit* NovoValorMonetario(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimals(2);
    e->SetDisplaySymbol(false);
    e->setFixedWidth(120);
    e->SetAsFloat(0);
    return e;
}

void ManterMaiusculas(TztEdit* Edit) {
    Ligar(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Texto) {
        const int cursor = Edit->cursorPosition();
        Edit->setText(Texto.toUpper());
        Edit->setCursorPosition(cursor);
    });
}
