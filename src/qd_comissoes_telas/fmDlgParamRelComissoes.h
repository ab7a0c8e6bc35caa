// Unit fmDlgParamRelComissoes: the period and options of the sellers'
// commission report, which the report service picks and previews. Like its
// sibling report dialogs, Ok leaves it open for the next report and Cancela
// closes it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelComissoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissoes(QWidget* Owner = nullptr);

    // True when it closed with Ok (never, as it stays open after a report).
    static bool Exibir();

    // 8 alone for the typist; else 1 sellers + 2 brokers + 4 current commission.
    int Opcoes() const;
    void btnOkClick();
    void chkDigitadorClick();
    void chkPessoasClick();

    TfmePeriodo* fmePeriodo1{};
    QComboBox* cboTipo{};
    QCheckBox* chkVendedores{};
    QCheckBox* chkCorretores{};
    QCheckBox* chkConsAtual{};
    QCheckBox* chkDigitador{};
    TztEdit* edtComissao{};

private:
    void CriarComponentes();
};
