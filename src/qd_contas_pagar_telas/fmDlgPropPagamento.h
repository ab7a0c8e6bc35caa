// Unit fmDlgPropPagamento: the payable title's properties dialog, from which
// the payables console pays a title (wholly or partly), cancels it, reverses
// a settlement or a cancellation, deletes or corrects it. On top of the base
// it corrects the title and writes the history of changes; the money of the
// other actions is the rules' (TOperacoesTituloPagar). Everything is written
// in the dialog's transaction, which the base's OK commits.
#pragma once

#include <fmDlgPropTitulo.h>

#include <QVariant>

class QToolButton;

class TfrmDlgPropPagamento : public TfrmDlgPropTitulo {
    Q_OBJECT
public:
    explicit TfrmDlgPropPagamento(QWidget* Owner = nullptr);

    void btnOkClick() override;
    // Requires the right "BAIXAPAGAMENTOS"; "Acesso negado" otherwise.
    void actBaixarExecute() override;
    // "Histórico": every title of the supplier with the document and suffix.
    void btnAjudaClick();
    // The supplier search; the chosen code goes to FORNECEDOR_ID.
    void SpeedButton1Click();

    TztDbValueCombobox* ztDbValueCombobox1{};
    QToolButton* SpeedButton1{};

protected:
    void TitulosBeforePost(TDataSet& DataSet) override;
    void AntesDeGravar(int Operacao) override;
    void TitulosAfterOpen(TDataSet& DataSet) override;
    void TitulosBeforeEdit() override;
    void DSTitulosDataChange(TField* Field) override;
    void AfterConstruction() override;
    // The payables invoice (kind "P") whose title items hold this title.
    int FaturaLigada() override;

private:
    void CriarComponentes();
    void Corrigir();
    void RegistrarAlteracoes();
    QString NomeFornecedor() const;
    // The values kept when the edit began, besides the base's.
    struct {
        QVariant Fornecedor, NotaId;
    } FAnterior;
};
