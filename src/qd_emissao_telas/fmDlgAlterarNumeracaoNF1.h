// Unit fmDlgAlterarNumeracaoNF1: the dialogs that correct the company's
// counters of ultimos_numeros: the model-1 note with its fiscal stamp and
// pre-printed form, and the packing slip. The values are read when the
// dialog opens and written by OK, after the user confirms, in a session of
// their own (the shared connection's transaction only reads).
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class TztEdit;

class TfrmDlgAlterarNumeracaoNF1 : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarNumeracaoNF1(QWidget* Owner = nullptr);
    static void Abrir();

    TztEdit* edtNumNota{};
    TztEdit* edtNumSelo{};
    TztEdit* edtNumFormulario{};

    void btnOkClick();

protected:
    void FormCreate() override;
};

class TfrmDlgAlterarNumeracaoRomaneio : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarNumeracaoRomaneio(QWidget* Owner = nullptr);
    static void Abrir();

    TztEdit* edtNumRomaneio{};

    void btnOkClick();

protected:
    void FormCreate() override;
};
