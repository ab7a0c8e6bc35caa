// Unit fmDlgEnviarEmailSimplificado: the send dialog of an order's e-mail
// whose subject and HTML body are already made: only the recipient and the
// attachment show.
#pragma once

#include <fmDlgEnviarEmail.h>

class TfrmDlgEnviarEmailSimplificado : public TfrmDlgEnviarEmail {
    Q_OBJECT
public:
    TfrmDlgEnviarEmailSimplificado(QWidget* Owner, const TSMTPData& Smtp, const QString& Assunto,
                                   const QString& Anexo, const QString& Destinatario, const QString& CorpoHtml);
    // Shows the dialog modally and frees it; OK sends, Cancel does not.
    static void Exibir(const TSMTPData& Smtp, const QString& Assunto, const QString& Anexo,
                       const QString& Destinatario, const QString& CorpoHtml);
};
