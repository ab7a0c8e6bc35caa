// Unit fmDlgGerarChaveAcesso: rebuilds the 44-character access key of an
// NF-e, NFC-e or MDF-e from the document's data.
//
// The key's code number (cNF) is drawn at random when a note is issued, so
// it cannot be derived again from the issuer, number and series: the dialog
// takes it from the stored note with that issuer, model, series and number
// (its key, or the key inside its XML) and, when there is none, from the
// "Código Numérico (cNF)" field the user fills in.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <System.h>

#include <QString>

class QComboBox;
class QLabel;
class TztButton;
class TztEdit;

// The code number of the stored note whose key starts as the key of those
// parts would (state, month, CNPJ, model, series and number): its key, or
// for a note without one, the key in its XML. -1 when no such note is stored.
int CodigoNumericoDaNotaGravada(int cUF, const QString& CNPJ, int Modelo, int Serie, int Numero, TDateTime DataEmissao);

class TfrmDlgGerarChaveAcesso : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgGerarChaveAcesso(QWidget* Owner = nullptr);

    // Modal. The issuer fields ("UF", "CNPJ") are shown only with
    // ExibirEmitente. On OK Chave gets the result (empty when nothing was
    // generated) and the answer is true; otherwise false and Chave empty.
    static bool Executar(bool ExibirEmitente, QString& Chave);

    // "Gerar": uAppCore::EValidationError for a bad state, CNPJ or model,
    // and for a code number neither stored nor typed.
    void btnGerarClick();
    // "Modelo" changed: the emission types of that model, the first chosen.
    void cbxModeloClick();
    void SetExibirEmitente(bool Exibir);

    TztEdit* edtDataEmissao{};
    TztEdit* edtSerie{};
    TztEdit* edtNumero{};
    QLabel* lblUF{};
    TztEdit* edtUF{};
    QLabel* lblCNPJ{};
    TztEdit* edtCNPJ{};
    QComboBox* cbxModelo{};
    QComboBox* cbxTipoEmissao{};
    TztEdit* edtCodigoNumerico{};
    TztEdit* edtChave{};
    TztButton* btnGerar{};

protected:
    void FormCreate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CriarComponentes();
};
