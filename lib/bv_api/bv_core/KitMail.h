// The e-mail component (KitMailBase.h) and its implementation over the
// company's SMTP sender.
#pragma once

#include "KitMailBase.h"
#include "uAppCoreSistema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The SMTP sender knows one recipient list and an HTML body: copies travel
// with the recipients, each blind copy goes in a sending of its own, and the
// reply-to addresses are not sent.
class TKitMailSMTP : public TKitMail {
public:
    TSMTPData SMTP;

    void Clear() override;
    void AddAddress(const QString& Email) override { FPara << Email; }
    void AddCC(const QString& Email) override { FCC << Email; }
    void AddBCC(const QString& Email) override { FCCO << Email; }
    void AddReplyTo(const QString& Email) override { FResponder << Email; }
    void SetSubject(const QString& Assunto) override { FAssunto = Assunto; }
    void SetBody(const QString& Corpo, const QString& CorpoTexto) override;
    void AddAttachment(const QByteArray& Dados, const QString& NomeArquivo) override;
    void AddAttachmentFile(const QString& Arquivo) override { FArquivos << Arquivo; }
    void Send() override;

private:
    QStringList FPara, FCC, FCCO, FResponder, FArquivos;
    QString FAssunto, FCorpo, FCorpoTexto;
    std::vector<std::pair<QString, QByteArray>> FDados;
};
