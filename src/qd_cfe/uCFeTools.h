// Unit uCFeTools: a stored CF-e SAT (model 59 in notas) as its printed
// receipt in a PDF file, and that file mailed to the consumer through the
// company's general e-mail account.
#pragma once

#include <uPergunta.h>

#include <QString>

#include <functional>

class TCFeTools {
public:
    explicit TCFeTools(QString Chave) : FChave(std::move(Chave)) {}

    const QString& Chave() const { return FChave; }

    // True when the e-mail was handed to the sender; false after a refusal
    // told through OnPergunta in a box titled "Envio de Email" (with nobody
    // to tell, the refusal raises uAppCore::EValidationError instead). The
    // PDF is made in a private temporary folder (owner only) that is gone
    // when this returns, also when the sending raises. A document without
    // its authorised XML is refused: there is no receipt to send.
    bool EnviarPorEmail(const QString& Destinatario);
    // The receipt's PDF "CFe_<key>.pdf" in Pasta (the process' temporary
    // folder when empty), left for the caller; Arquivo is empty when the
    // stored XML is. uAppCore::EValidationError for a key not stored or not
    // a CF-e, and when the rendering was given up.
    void GerarPDF(QString& Arquivo, const QString& Pasta = QString());
    // Renders receipt markup as the ELGIN model on the PDF device; false for
    // an empty text or when OnPergunta, asked after an error, gives up (with
    // nobody to ask, at the first error). Each attempt starts from a fresh
    // stream and device, so a failed one leaves nothing in the next.
    bool ImprimirEmPDF(const QString& Texto, const QString& Arquivo);

    // Where the refusals and the repeat question go: the screen that drives
    // the object passes MessageBox.
    TPergunta OnPergunta;
    // The status window of the e-mail: called with each step's text, then
    // with an empty text once done, also after a failure. Unset, nothing is
    // shown.
    std::function<void(const QString& Mensagem)> OnStatus;

private:
    void Status(const QString& Mensagem) const;
    // Tells the refusal and answers false; raises it with nobody to tell.
    bool Recusar(const QString& Mensagem) const;

    QString FChave;
};
