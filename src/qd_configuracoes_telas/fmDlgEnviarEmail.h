// Unit fmDlgEnviarEmail: one e-mail, with at most one attached file, sent
// through the SMTP account the dialog is given.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uAppCoreSistema.h>

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class TSpeedButton;
class TztEdit;

class TfrmDlgEnviarEmail : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TfrmDlgEnviarEmail(QWidget* Owner, const TSMTPData& Smtp);
    TfrmDlgEnviarEmail(QWidget* Owner, const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                       const QString& Mensagem);
    // Shows the dialog modally for the account and frees it.
    static void Exibir(const TSMTPData& Smtp);
    // The account the dialog sends through.
    const TSMTPData& Smtp() const { return FSmtp; }

    void btnOkClick();
    void spdSelecionarArquivoClick();
    void spdVisualizarArquivoClick();

protected:
    // The sending itself; tests replace it. An error it raises is shown with
    // the account's password masked.
    virtual void Enviar(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                        const QStringList& Anexos, const QString& CorpoHtml);

    QLabel* lblDestinatario{};
    TztEdit* edtDestinatario{};
    QLabel* lblAssunto{};
    TztEdit* edtAssunto{};
    QLabel* lblMensagem{};
    QPlainTextEdit* memMensagem{};
    QLabel* lblAnexo{};
    TztEdit* edtAnexo{};
    TSpeedButton* spdSelecionarArquivo{};
    TSpeedButton* spdVisualizarArquivo{};

private:
    void CriarComponentes();

    TSMTPData FSmtp;  // the dialog's own copy; its password is never shown
};
