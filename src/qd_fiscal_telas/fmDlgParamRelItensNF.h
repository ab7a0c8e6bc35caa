// Unit fmDlgParamRelItensNF: the dialogs of the listings of the notes' lines:
// the period and its date kind, the participant (the customer of the
// outputs, the supplier of the inputs), the model and document number, the
// CFOP and the product, as the six-element array uListagemItensNF reads. F3
// opens the search of the focused code. Ok runs the listing and the dialog
// stays open for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QComboBox;
class QLabel;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelItensNF : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    QComboBox* cboTipoData{};
    TztEdit* edtCodParticipante{};
    TztEdit* edtNomeParticipante{};
    QToolButton* spdFindParticipante{};
    QComboBox* cboModelo{};
    QLabel* lblNumDoc{};
    TztEdit* edtNumDoc{};
    TztEdit* edtCFOP{};
    TztEdit* edtDescCFOP{};
    QToolButton* spdFindCFOP{};
    TztEdit* edtCodigoProduto{};
    TztEdit* edtDescricaoProd{};
    QToolButton* spdFindProduto{};

    // The participant's search and the check of its typed code.
    virtual void PesquisarParticipante() = 0;
    virtual void ValidarParticipante() = 0;
    void cboModeloChange();
    void edtCFOPExit();
    void edtCodigoProdutoExit();
    void spdFindCFOPClick();
    void spdFindProdutoClick();

    void ObterParametros(QVariant& Parametros) override;
    using TfrmDlgParamRelPeriodo::fmePeriodo1;

protected:
    TfrmDlgParamRelItensNF(QWidget* Owner, const QString& Caption);
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The typed participant code when above 0.
    int CodigoParticipante() const;

private:
    QString FProduto;  // the code the last look-up found
};

class TfrmDlgParamRelItensNFSai : public TfrmDlgParamRelItensNF {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelItensNFSai(QWidget* Owner = nullptr);
    static void Abrir();
    void PesquisarParticipante() override;
    void ValidarParticipante() override;
};

class TfrmDlgParamRelItensNFEnt : public TfrmDlgParamRelItensNF {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelItensNFEnt(QWidget* Owner = nullptr);
    static void Abrir();
    void PesquisarParticipante() override;
    void ValidarParticipante() override;

protected:
    // Every printable key that is not a digit is refused, in every field.
    void FormKeyPress(QChar& Key) override;
};
