// The e-mail component the fiscal-document and boleto components fill and ask
// to send, and its implementation over the company's SMTP sender.
#pragma once

#include "uAppCoreSistema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class TKitMail {
public:
    TKitMail() = default;
    // Empties every reference registered with Vincular.
    virtual ~TKitMail();
    TKitMail(const TKitMail&) = delete;
    TKitMail& operator=(const TKitMail&) = delete;

    bool IsHTML = false;   // the body given to SetBody is HTML

    virtual void Clear() = 0;
    virtual void AddAddress(const QString& Email) = 0;
    virtual void AddCC(const QString& Email) = 0;
    virtual void AddBCC(const QString& Email) = 0;
    virtual void AddReplyTo(const QString& Email) = 0;
    virtual void SetSubject(const QString& Assunto) = 0;
    virtual void SetBody(const QString& Corpo, const QString& CorpoTexto) = 0;
    virtual void AddAttachment(const QByteArray& Dados, const QString& NomeArquivo) = 0;
    virtual void AddAttachmentFile(const QString& Arquivo) = 0;
    virtual void Send() = 0;

    // A component's weak reference to this mail, emptied if the mail goes first.
    void Vincular(TKitMail** Referencia);
    void Desvincular(TKitMail** Referencia);

private:
    std::vector<TKitMail**> FReferencias;
};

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
