// Unit fmDlgPropRecebimento: the receivable title's properties dialog, from
// which the receivables console receives a title (wholly or partly), cancels
// it, reverses a settlement or a cancellation, deletes or corrects it. On top
// of the base it computes interest and fine before settling, corrects the
// title (moving the customer's account by the difference) and writes the
// history of changes; the money of the other actions is the rules'
// (TOperacoesTituloReceber). Everything is written in the dialog's
// transaction, which the base's OK commits.
#pragma once

#include "fmDlgPropTitulo.h"

class QToolButton;

class TfrmDlgPropRecebimento : public TfrmDlgPropTitulo {
    Q_OBJECT
public:
    explicit TfrmDlgPropRecebimento(QWidget* Owner = nullptr);

    // The customer checks of the title entry for the whole face value.
    bool ValidarCliente();
    void RegistrarAlteracoes();
    void ExibirEmitente();
    void btnOkClick() override;
    void actBaixarExecute() override;
    void actCancelarExecute() override;
    void actExcluirExecute() override;
    void edtCPFEmitExit();
    void edtCNPJEmitExit();
    // "Histórico": the printed history of the title.
    void btnAjudaClick();
    // Personalisation 23: leaving the interest, fine, discount or abatement
    // box with another value than the settle kept needs a supervisor;
    // refused, the kept value goes back and ESecurityError is raised.
    void ValorDaBaixaExit(TDBEdit* Caixa);

    QLabel* lblEmitente{};
    TDBEdit* dbeEmitente{};
    QToolButton* SpeedButton1{};
    QToolButton* SpeedButton2{};
    TztEdit* edtNomeEmitente{};
    QLabel* lblCPFEmit{};
    TztEdit* edtCPFEmit{};
    QLabel* lblCNPJEmit{};
    TztEdit* edtCNPJEmit{};
    QLabel* lblNossoNumero{};
    TDBEdit* dbeNossoNumero{};

protected:
    void AntesDeBaixar() override;
    void TitulosBeforePost(TDataSet& DataSet) override;
    void AntesDeGravar(int Operacao) override;
    void TitulosAfterOpen(TDataSet& DataSet) override;
    void TitulosBeforeEdit() override;
    void DSTitulosDataChange(TField* Field) override;
    void AfterConstruction() override;

private:

    void CriarComponentes();
    void Corrigir();
    void EmitentePorDocumento(TztEdit* Caixa, bool CNPJ);
    void Pesquisar(const char* Campo);
    // The kept values of the edit's start.
    struct {
        QVariant Cliente, Emitente;
        QString CPF, CNPJ, NomeEmitente;
        Currency ValorOriginal;
        int VendaId = 0;
    } FAnterior;
    struct {
        Currency Juros, Multa, Desconto, Abatimento;
    } ValoresNaBaixa;
};
