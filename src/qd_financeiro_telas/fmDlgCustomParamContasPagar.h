// Unit fmDlgCustomParamContasPagar: the period and optional supplier of the
// payables reports "A Quem Estou Devendo?" (open payables by supplier) and
// "Para Onde Está Indo o Meu Dinheiro?" (settled payables by category). Ok
// runs the dialog's report and leaves the dialog open for the next one.
#pragma once

#include <System.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QVariant>

class TSpeedButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgCustomParamContasPagar : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCustomParamContasPagar(QWidget* Owner = nullptr);

    // Runs the dialog's report with the supplier and period as they stand.
    virtual void Executar() = 0;

    // The typed code, or Null for 0 (every supplier).
    QVariant Fornecedor() const;
    // The frame's end, Null when empty.
    QVariant DataFin() const;
    // The frame's start; an empty start or an end before it is refused.
    TDateTime DataIni() const;

    // Leaving the code: the supplier's legal name, or "FORNECEDOR NÃO
    // CADASTRADO!" for a code that is no supplier (it is still passed on).
    void edtCodFornecedorExit();
    void spdFindFornecedorClick();
    void btnOkClick();
    void FormKeyUp(Word& Key, TShiftState Shift) override;

    TfmePeriodo* fmePeriodo1{};
    TztEdit* edtCodFornecedor{};
    TztEdit* edtNomeFornecedor{};
    TSpeedButton* spdFindFornecedor{};

protected:
    void FormCreate() override;

    // Shows Dialogo modally and frees it.
    template <class TDialogo>
    static void AbrirDialogo() {
        TFormPtr<TDialogo> dialogo(TForm::Create<TDialogo>());
        dialogo->ShowModal();
    }

private:
    void CriarComponentes();
};

class TfrmDlgParamRelAQuemEstouDevendo : public TfrmDlgCustomParamContasPagar {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelAQuemEstouDevendo(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDialogo<TfrmDlgParamRelAQuemEstouDevendo>(); }
    void Executar() override;
};

class TfrmDlgParamRelPraOndeEstaIndoDinheiro : public TfrmDlgCustomParamContasPagar {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPraOndeEstaIndoDinheiro(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDialogo<TfrmDlgParamRelPraOndeEstaIndoDinheiro>(); }
    void Executar() override;
};
