// Unit fmDlgParamEmitirBoleto: how the chosen boletos go out: printed, as a
// PDF or HTML file, or (for one title) by e-mail to the payer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <System.h>

#include <QList>

class QGroupBox;
class QRadioButton;

class TfrmDlgParamEmitirBoleto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamEmitirBoleto(QWidget* Owner = nullptr);

    // Shows the dialog; on OK true with Modo 0 print, 1 PDF, 2 HTML, 3 e-mail
    // (offered only when PermitirEmail).
    static bool Executar(Byte& Modo, bool PermitirEmail);

    void SetPermitirEmail(bool Valor);
    // The chosen item; EValidationError when none is.
    Byte Modo() const;

    QGroupBox* rgpTipoEmissao{};
    QList<QRadioButton*> Opcoes;
};
