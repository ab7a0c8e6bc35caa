// Unit fmDlgParamRelResumoEstoqueVendido: "Resumo do estoque vendido no dia":
// today's sold-stock summary as a PDF e-mailed through the company's general
// account to one recipient, remembered per station.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class TztEdit;

class TfrmDlgParamRelResumoEstoqueVendido : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoEstoqueVendido(QWidget* Owner = nullptr);

    static void Exibir();
    // Ok: validates the recipient, renders today's summary and sends it; a
    // day without sales sends nothing. The PDF is removed and the recipient
    // remembered whatever happens.
    void EnviarResumo();

    // The message's HTML for today's date and the sender's names.
    static QString CorpoHtml(const QString& Data, const QString& Remetente, const QString& EmailEmpresa);

    static QString ChaveDestinatario() { return QStringLiteral("Miscelaneas.EmailPadraoGerenteEstoqueDiario"); }

    TztEdit* edtEmail{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
};
