#include "fmDlgGeneric.h"

#include <dmConfigEmpresa.h>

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
    SelectNext(ativo, true, true);
    Key = 0;
}
