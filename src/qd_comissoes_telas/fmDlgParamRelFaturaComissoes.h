// Unit fmDlgParamRelFaturaComissoes: chooses between the invoice report of
// one commission invoice (by number) and the instalment report of one
// seller; stays open for the next report.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QRadioButton;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelFaturaComissoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelFaturaComissoes(QWidget* Owner = nullptr);

    // Numero, when not blank, is put in the number edit.
    static void Exibir(const QString& Numero = QString());

    void btnOkClick();
    void PesquisarFatura();
    void PesquisarVendedor();
    void edtVendedorExit();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QRadioButton* rbVista{};
    QRadioButton* rbParcelada{};
    TztEdit* edtNumero{};
    QToolButton* spdNumero{};
    TztEdit* edtVendedor{};
    QToolButton* spdVendedor{};
    TztEdit* edtNomeVendedor{};

private:
    void CriarComponentes();
    void AtualizarEscolha();
};
