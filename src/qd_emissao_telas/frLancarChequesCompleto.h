// Unit frLancarChequesCompleto: the instalment frame with a document type,
// the bank branch, account and cheque number of each instalment, and the
// collection agent of bank slips.
#pragma once

#include "frLancarCheques.h"

class QComboBox;

class TfrmLancarChequesCompleto : public TfrmLancarCheques {
    Q_OBJECT
public:
    explicit TfrmLancarChequesCompleto(QWidget* Owner = nullptr);
    ~TfrmLancarChequesCompleto() override;

    // Also clears the branch, account and cheque-number edits.
    void Reiniciar() override;
    // A cheque needs its branch, account and number first; the number is
    // cleared after.
    void btnAdicionarChqClick() override;

    // The code of the selected document type ("C" cheque, "B" bank slip ...);
    // uQD_Classes::EValidationError "Tipo de documento inválido." when none.
    QString GetTipoDoc() const;
    // Selects the type of the code (another code raises the same error) and
    // adapts the edits, the mode captions and the bank or agent choice.
    void SetTipoDoc(const QString& Codigo);
    // The chosen agent's codigo; 0 when none.
    int GetAgenteCobranca() const;
    void dlcbAgentesCobrancaExit();

    // A host sets it to never offer the collection agent.
    bool SemAgenteCobranca = false;

    TIBQuery qryAgentes;
    TDataSource dsAgentes;
    QLabel* lblTipoDoc{};
    QComboBox* cboTipoDoc{};
    QLabel* lblAgencia{};
    TztEdit* edtAgencia{};
    QLabel* lblConta{};
    TztEdit* edtConta{};
    QLabel* lblNumCheque{};
    TztEdit* edtNumCheque{};
    QLabel* lblAgentesCobranca{};
    TDBLookupComboBox* dlcbAgentesCobranca{};

protected:
    void PreencherDadosCheque() override;
    bool AdicionarPadraoNaData() const override;

private:
    void CriarComponentesCompleto();
    void LimparDadosCheque();
};
