// The e-mail component the fiscal-document and boleto components fill and ask
// to send; the sender behind it (SMTP, in KitMail.h) is the program's.
#pragma once

#include <QByteArray>
#include <QString>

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
