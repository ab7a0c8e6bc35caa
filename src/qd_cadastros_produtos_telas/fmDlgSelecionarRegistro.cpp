/*
 * Fills the form with a read-only grid over the caller's data source and turns Enter or Esc into
 * the modal result.
 */
#include "fmDlgSelecionarRegistro.h"

#include <DBGrids.h>

#include <QVBoxLayout>

TfrmDlgSelecionarRegistro::TfrmDlgSelecionarRegistro(QWidget* Owner) : TForm(Owner), DSDados(this) {
    setObjectName(QStringLiteral("frmDlgSelecionarRegistro"));
    SetCaption(QStringLiteral("Selecione um registro"));
    // With key preview the form gets keys before the focused grid; without it FormKeyDown could
    // miss Enter and Esc.
    SetKeyPreview(true);
    grdDados = new TDBGrid(this, QStringLiteral("grdDados"));
    grdDados->SetReadOnly(true);
    grdDados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    grdDados->SetDataSource(&DSDados);
    QPalette p = grdDados->palette();
    p.setColor(QPalette::Base, QColor(211, 210, 219));
    grdDados->setPalette(p);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grdDados);
}

void TfrmDlgSelecionarRegistro::FormShow() {
    raise();
    activateWindow();
    grdDados->setFocus();
}

void TfrmDlgSelecionarRegistro::FormKeyDown(Word& Key, TShiftState Shift) {
    // Only unmodified keys match, so Shift+Enter goes on to the base class. Zeroing Key marks it
    // as handled.
    if (Shift == 0 && (Key == VK_RETURN || Key == VK_ESCAPE)) {
        SetModalResult(Key == VK_RETURN ? mrOk : mrCancel);
        Key = 0;
        return;
    }
    TForm::FormKeyDown(Key, Shift);
}
