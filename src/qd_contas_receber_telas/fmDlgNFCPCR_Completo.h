// Unit fmDlgNFCPCR_Completo: the instalment dialog of the receivable
// invoices. On top of the note's dialog it chooses the document type, the
// situation, the cheque's bank data and issuer, or the collection agent of a
// boleto. Its only write is the quick registration of a cheque issuer that is
// not yet a customer, committed at once.
#pragma once

#include "fmDlgNFCPCR.h"

#include <dmConnection.h>

class QToolButton;

class TfrmDlgNFCPCR_Completo : public TfrmDlgNFCPCR {
    Q_OBJECT
public:
    explicit TfrmDlgNFCPCR_Completo(QWidget* Owner = nullptr);

    // What the caller takes on OK, besides the note dialog's values.
    QString TipoDocumento() const;  // one-character code, "C" cheque first
    QString Situacao() const { return SITUACAO; }
    QVariant Agente() const;        // Null when none
    QVariant Emitente() const;      // the issuer's customer code; Null when none
    QString Agencia() const;
    QString Conta() const;
    QString NumCheque() const;
    QString C3() const;
    QString Observacoes() const;
    QString NumDocumento() const;
    QString Desdobramento() const;

    void SetTipoDocumento(const QString& Codigo);
    void SetAgente(const QVariant& Agente);
    void SetEmitente(const QVariant& Codigo);

    void PreencherItem(TContaItemGen& Item) override;
    void btnOkClick() override;
    void cboTipoDocumentoChange();
    void btnAdicionarClick() override;
    void edtEmitenteExit();
    void edtCPFEmitenteExit();
    void edtCNPJEmitenteExit();
    void PesquisarEmitente();

    QLabel* lblTipoDocumento{};
    QComboBox* cboTipoDocumento{};
    QLabel* lblSituacao{};
    QComboBox* cboSituacao{};
    QLabel* lblAgente{};
    QComboBox* cboAgente{};
    QLabel* lblAgencia{};
    TztEdit* edtAgencia{};
    QLabel* lblConta{};
    TztEdit* edtConta{};
    QLabel* lblNumCheque{};
    TztEdit* edtNumCheque{};
    QLabel* lblC3{};
    TztEdit* edtC3{};
    QLabel* lblEmitente{};
    TztEdit* edtEmitente{};
    QToolButton* btnPesqEmitente{};
    TztEdit* edtNomeEmitente{};
    QLabel* lblCPFEmitente{};
    TztEdit* edtCPFEmitente{};
    QLabel* lblCNPJEmitente{};
    TztEdit* edtCNPJEmitente{};
    QLabel* lblObservacoes{};
    TztEdit* edtObservacoes{};
    QLabel* lblNumDocumento{};
    TztEdit* edtNumDocumento{};
    TztEdit* edtDesdobramento{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CarregarListas();
    void MostrarCamposTipo();
    void EmitentePorDocumento(TztEdit* Caixa, bool CNPJ);
    bool Boleto() const { return TipoDocumento() == QLatin1String("B"); }

    // The situation code chosen, taken by OK.
    QString SITUACAO;
    int FTipoAnterior = 0;
    bool FRepondoTipo = false;
    // The issuer's registration commits here, apart from the caller's work.
    IConnectionSessionPtr FSessao;
};
