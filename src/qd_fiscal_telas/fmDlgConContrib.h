// Unit fmDlgConContrib: asks SEFAZ's taxpayer registry, through the
// company's NF-e controller, for the state registrations of a CNPJ and
// shows them as lines of text. Writes nothing.
#pragma once

#include <fmToolBarForm.h>

class QPlainTextEdit;
class TKitXmlDocument;
class TztButton;
class TztEdit;

class TfrmDlgConContrib : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmDlgConContrib(QWidget* Owner = nullptr);

    // The search button and F3 in the CNPJ field: the supplier search
    // ("Acesso negado" without the query right on "FORNECEDORES").
    void btnPesquisarClick();
    // "&Consultar": the registry query of the field's digits.
    void btnConsultarClick();
    // The answer's lines, from the retConsCad document.
    static QStringList LinhasDaResposta(const TKitXmlDocument& Resposta);

    TztEdit* edtCNPJ{};
    TztButton* btnPesquisar{};
    TztButton* btnConsultar{};
    QPlainTextEdit* memResposta{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
};
