#include "fmDlgSenhaCertificado.h"

#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfrmDlgSenhaCertificado::TfrmDlgSenhaCertificado(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgSenhaCertificado"));
    SetCaption(QStringLiteral("Senha do certificado digital"));
    SetClientSize(400, 150);
    btnOk->SetCaption(QStringLiteral("OK"));
    btnOk->SetDefault(true);
    btnCancela->SetCaption(QStringLiteral("Cancelar"));
    btnAjuda->hide();

    auto* layout = new QGridLayout(Corpo());
    layout->setContentsMargins(12, 12, 12, 4);
    lblMensagem = new QLabel(Corpo());
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    lblMensagem->setTextFormat(Qt::PlainText);
    lblSenha = new QLabel(QStringLiteral("&Senha:"), Corpo());
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    edtSenha = new QLineEdit(Corpo());
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    lblSenha->setBuddy(edtSenha);
    layout->addWidget(lblMensagem, 0, 0, 1, 2);
    layout->addWidget(lblSenha, 1, 0);
    layout->addWidget(edtSenha, 1, 1);
    layout->setRowStretch(2, 1);
    SetActiveControl(edtSenha);
}

bool TfrmDlgSenhaCertificado::Pedir(const QString& Serial, QString& Senha) {
    TFormPtr<TfrmDlgSenhaCertificado> dialogo(TForm::Create<TfrmDlgSenhaCertificado>());
    const QString certificado =
        Serial.isEmpty() ? QStringLiteral("dos certificados digitais (arquivos .pfx)")
                         : QStringLiteral("do certificado digital de número de série %1 (arquivo .pfx)").arg(Serial);
    dialogo->lblMensagem->setText(QStringLiteral("Digite a senha %1. Ela fica guardada só na memória, até o programa "
                                                 "ser fechado.")
                                      .arg(certificado));
    const bool confirmou = dialogo->ShowModal() == mrOk;
    if (confirmou) Senha = dialogo->edtSenha->text();
    // Setting the text also drops the edit's undo history.
    dialogo->edtSenha->setText(QString());
    return confirmou;
}
