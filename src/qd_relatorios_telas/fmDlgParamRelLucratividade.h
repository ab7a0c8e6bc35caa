// Unit fmDlgParamRelLucratividade: "Relatório de Lucratividade": the period,
// by product or by order, analytic or synthetic, an optional product or
// order, and whether the 133-column text goes to the viewer or raw to the
// station's report printer. The dialog stays open; each printout must be
// asked for again.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QRadioButton;
class QStackedWidget;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelLucratividade : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelLucratividade(QWidget* Owner = nullptr);

    static void Abrir();
    // Writes and delivers the chosen variant; a refusal raises
    // EValidationError and keeps what was typed.
    void btnOkClick();
    void edtCodProdutoExit();

    TfmePeriodo* fmePeriodo1{};
    QRadioButton* radPorProduto{};
    QRadioButton* radPorPedido{};
    QRadioButton* radAnalitico{};
    QRadioButton* radSintetico{};
    QStackedWidget* PageControl1{};
    TztEdit* edtCodProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescProduto{};
    TztEdit* edtNumPed{};
    QToolButton* spdFindPedido{};
    QRadioButton* radVideo{};
    QRadioButton* radImpressora{};

private:
    void CriarComponentes();
    QString FProduto;  // the code the last look-up found
};
