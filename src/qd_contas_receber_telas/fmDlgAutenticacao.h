// Unit fmDlgAutenticacao: prints the authentication of a settled title on
// the station's order-ticket printer: a line with the company, the moment,
// the document and the amount, and under it the check code of the document
// (TCriptor), which the validation screen reads back. Ctrl+A prints, as many
// times as asked; Ok closes.
#pragma once

#include <Currency.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QString>
#include <QStringList>

class QLabel;

class TfrmDlgAutenticacao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAutenticacao(QWidget* Owner = nullptr);

    // Set by the caller before the dialog is shown.
    QString Prefixo;  // origin code: "QD" from the title dialog
    QString Documento;
    Currency Valor;

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The two lines: the company's first 15 characters of its trade name,
    // "dd/mm/yy hh:nn", the document and the amount; then the code of
    // "BV7-" + Prefixo + "-" + Documento + "-BV7".
    QStringList LinhasAutenticacao();
    // Sends the lines to the order-ticket printer ("ImpressoraComandas"); an
    // unknown printer is asked about again until the operator gives up.
    void Imprimir();

    QLabel* lblMensagem{};

private:
    void CriarComponentes();
};
