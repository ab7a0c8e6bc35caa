/*
 * Lays out a white dialog as a stretching body above a row of three fixed-size buttons, and makes
 * Ctrl+Enter press Ok from any field. Descendants fill the body and may change the modal results
 * set here when a button must run code first.
 */
#include "fmDlgOkCancelHelp.h"

#include <ztButton.h>

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

TfrmDlgOkCancelHelp::TfrmDlgOkCancelHelp(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    // FormKeyDown depends on key preview for the keys typed while a child control has the focus.
    SetKeyPreview(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FCorpo = new QWidget(this);
    FCorpo->setObjectName(QStringLiteral("Corpo"));
    layout->addWidget(FCorpo, 1);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(5, 5, 5, 5);
    botoes->setSpacing(5);
    botoes->addStretch();
    auto NovoBotao = [&](const char* Nome, const char* Legenda, TModalResult Resultado) {
        auto* botao = new TztButton(this, QString::fromLatin1(Nome));
        botao->SetCaption(QString::fromLatin1(Legenda));
        botao->SetModalResult(Resultado);
        botao->setFixedSize(75, 25);
        botoes->addWidget(botao);
        return botao;
    };
    btnOk = NovoBotao("btnOk", "Ok", mrOk);
    btnCancela = NovoBotao("btnCancela", "Cancela", mrCancel);
    btnCancela->SetCancel(true);
    // With mrNone a click on this button does not close the dialog.
    btnAjuda = NovoBotao("btnAjuda", "Ajuda", mrNone);
    layout->addLayout(botoes);
}

void TfrmDlgOkCancelHelp::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN && (Shift & ssCtrl)) btnOk->Click();
    TfrmDlgGeneric::FormKeyDown(Key, Shift);
}
