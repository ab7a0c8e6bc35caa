#include "StdCtrls.h"

#include <QIcon>
#include <QPixmap>

namespace StdCtrls_impl {
TForm* FormDoControle(QWidget* Controle) {
    for (QWidget* w = Controle ? Controle->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* f = qobject_cast<TForm*>(w)) return f;
    return nullptr;
}
}  // namespace StdCtrls_impl

TButton::TButton(QWidget* Parent, const QString& Nome) : QPushButton(Parent) {
    setObjectName(Nome);
    setAutoDefault(false);  // the form's dialog keys decide what Enter presses
    // Connected first: the form has its ModalResult before the click handlers run.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (FModalResult == mrNone) return;
        if (TForm* f = StdCtrls_impl::FormDoControle(this)) f->SetModalResult(FModalResult);
    });
}

void TButton::SetDefault(bool Valor) {
    FDefault = Valor;
    setDefault(Valor);
}

void TButton::Click() {
    if (isEnabled()) click();
}

TSpeedButton::TSpeedButton(QWidget* Parent, const QString& Nome) : QToolButton(Parent) {
    setObjectName(Nome);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);  // a speed button never takes the focus from the edit beside it
}

void TSpeedButton::SetGlyph(const QPixmap& Imagem) { setIcon(QIcon(Imagem)); }

void TSpeedButton::Click() {
    if (isEnabled()) click();
}
