#include "SenhaForm.h"

#include "ztButton.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmSenha::TfrmSenha(QWidget* Owner) : TForm(Owner) {
    SetCaption(QStringLiteral("Solicitação de Senha"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    setFont(QFont(QStringLiteral("Arial")));
    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, QColor(0, 0, 128));   // navy
    setPalette(cores);
    SetKeyPreview(true);

    auto* layout = new QVBoxLayout(this);
    auto* moldura = new QFrame(this);
    moldura->setObjectName(QStringLiteral("Bevel1"));
    moldura->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* campos = new QGridLayout(moldura);
    auto* lblUsuarios = new QLabel(QStringLiteral("Usuário/Supervisor:"), moldura);
    cboUsuarios = new QComboBox(moldura);
    cboUsuarios->setObjectName(QStringLiteral("cboUsuarios"));
    lblUsuarios->setBuddy(cboUsuarios);
    auto* lblSenha = new QLabel(QStringLiteral("Senha:"), moldura);
    edtSenha = new QLineEdit(moldura);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));   // "*"
    edtSenha->setMaxLength(8);
    edtSenha->setToolTip(QStringLiteral("Informe aqui sua senha de acesso"));
    lblSenha->setBuddy(edtSenha);
    campos->addWidget(lblUsuarios, 0, 0);
    campos->addWidget(cboUsuarios, 0, 1);
    campos->addWidget(lblSenha, 1, 0);
    campos->addWidget(edtSenha, 1, 1);
    layout->addWidget(moldura);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new TztButton(this, QStringLiteral("btnOk"));
    btnOk->SetCaption(QStringLiteral("Ok"));
    btnCancela = new TztButton(this, QStringLiteral("btnCancela"));
    btnCancela->SetCaption(QStringLiteral("Cancela"));
    btnCancela->SetCancel(true);
    btnCancela->SetModalResult(mrCancel);
    for (TztButton* b : {btnOk, btnCancela}) {
        b->setFixedSize(75, 25);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    SetClientSize(282, 129);
}

void TfrmSenha::FormKeyUp(Word& Key, TShiftState Shift) {
    TForm::FormKeyUp(Key, Shift);
    if (Key != VK_RETURN) return;
    SelectNext(ActiveControl(), true, true);
    Key = 0;
}
