// Unit fmDlgNFeException: the dialog that shows an NF-e error with the XML
// it concerns and offers to e-mail an error report.
#pragma once

#include <Forms.h>
#include <uNFeException.h>

class QLabel;
class QPlainTextEdit;
class TztButton;

class TfrmDlgNFeException : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgNFeException(QWidget* Owner = nullptr);

    // ExibirErroNFe's dialog: creates it, hands it E and the callback, shows
    // it modally and frees it. OnEnviarRelatorio may be empty.
    static void Exibir(const ENfeException& E, const TEnviarRelatorioNFe& OnEnviarRelatorio);

    // E is not owned and must outlive the dialog.
    void ExibirExcecao(const ENfeException& E);
    TEnviarRelatorioNFe OnEnviarRelatorio;

    QLabel* lblMsgErro{};
    QLabel* Image1{};
    TztButton* btnFechar{};
    TztButton* btnExibirDetalhes{};
    TztButton* btnEnviarRelatorio{};
    QPlainTextEdit* wbXml{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void btnFecharClick();
    void btnExibirDetalhesClick();
    void btnEnviarRelatorioClick();

private:
    const ENfeException* FExcecao = nullptr;  // not owned; see ExibirExcecao
};
