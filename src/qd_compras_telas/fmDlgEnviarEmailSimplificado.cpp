#include "fmDlgEnviarEmailSimplificado.h"

#include <CustomEdit.h>

#include <QLabel>
#include <QPlainTextEdit>

TfrmDlgEnviarEmailSimplificado::TfrmDlgEnviarEmailSimplificado(QWidget* Owner, const TSMTPData& Smtp,
                                                               const QString& Assunto, const QString& Anexo,
                                                               const QString& Destinatario, const QString& CorpoHtml)
    : TfrmDlgEnviarEmail(Owner, Smtp, Destinatario, Assunto, CorpoHtml) {
    setObjectName(QStringLiteral("frmDlgEnviarEmailSimplificado"));
    edtAnexo->SetText(Anexo);
    // The subject and the body still travel; the user only sees where they go.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAssunto, edtAssunto, lblMensagem, memMensagem}) w->hide();
    SetClientSize(460, 150);
}

void TfrmDlgEnviarEmailSimplificado::Exibir(const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                                            const QString& Destinatario, const QString& CorpoHtml) {
    TFormPtr<TfrmDlgEnviarEmailSimplificado> dialogo(
        TForm::Create<TfrmDlgEnviarEmailSimplificado>(nullptr, Smtp, Assunto, Anexo, Destinatario, CorpoHtml));
    dialogo->ShowModal();
}
