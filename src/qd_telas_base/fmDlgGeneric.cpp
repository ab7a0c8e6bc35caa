#include "fmDlgGeneric.h"

#include <dmConfigEmpresa.h>

#include <StdCtrls.h>

#include <QAbstractItemView>
#include <QFont>
#include <QPlainTextEdit>
#include <QTextEdit>

bool TabEnterLigado() { return Config && Config->GetTabEnter(); }

bool ControleUsaEnter(const QWidget* Controle, const QWidget* Form) {
    for (const QWidget* w = Controle; w && w != Form; w = w->parentWidget())
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// An enabled, shown default button the dialog keys would press.
bool TemBotaoPadrao(const QWidget& Form) {
    for (const TButton* b : Form.findChildren<TButton*>())
        if (b->Default() && b->isEnabled() && b->isVisibleTo(&Form)) return true;
    return false;
}

TfrmDlgGeneric::TfrmDlgGeneric(QWidget* Owner) : TForm(Owner) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(428, 255);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);
}

void TfrmDlgGeneric::FormCreate() {}

bool TfrmDlgGeneric::TabEnter() const { return TabEnterLigado(); }

void TfrmDlgGeneric::FormKeyDown(Word& Key, TShiftState Shift) {
    TForm::FormKeyDown(Key, Shift);
    if (!KeyPreview() || Key != VK_RETURN || !TabEnter()) return;
    QWidget* ativo = ActiveControl();
    if (ControleUsaEnter(ativo, this)) return;
    // Enter on a button presses it; after the last field it presses the
    // default button, as it does with the setting off: a dialog is answered
    // from its keyboard without a second Enter on the button.
    if (qobject_cast<QPushButton*>(ativo)) return;
    if (qobject_cast<QPushButton*>(ProximoControle(ativo, true, true)) && TemBotaoPadrao(*this)) return;
    SelectNext(ativo, true, true);
    Key = 0;
}
