// Unit fmDlgParamEmitirBoleto: how the chosen boletos go out: printed, as a
// PDF or HTML file into a folder the user chooses (the documents folder to
// begin with), or (for one title) by e-mail to the payer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <System.h>

#include <QList>
#include <QString>

class QGroupBox;
class QRadioButton;
class QToolButton;
class TztEdit;

class TfrmDlgParamEmitirBoleto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamEmitirBoleto(QWidget* Owner = nullptr);

    // Shows the dialog; on OK true with Modo 0 print, 1 PDF, 2 HTML, 3 e-mail
    // (offered only when PermitirEmail) and, when Pasta is given, the folder
    // of the files.
    static bool Executar(Byte& Modo, bool PermitirEmail, QString* Pasta = nullptr);

    void SetPermitirEmail(bool Valor);
    // The chosen item; EValidationError when none is.
    Byte Modo() const;

    // The folder typed or chosen; EValidationError when it is blank.
    QString Pasta() const;
    void btnPastaClick();

    QGroupBox* rgpTipoEmissao{};
    QList<QRadioButton*> Opcoes;
    TztEdit* edtPasta{};
    QToolButton* btnPasta{};
};
