// Unit fmDlgParamRelPlanoContas: "Listagem dos Centros de Resultados": the
// chart of accounts printed as an indented tree, whole, by groups of the
// chart or from a code, with or without each account's current balance; to
// the preview or to a PDF file. Ok keeps the dialog open for another listing.
#pragma once

#include "uCampoContaContabil.h"

#include <fmDlgOkCancelHelpApp.h>
#include <uRelPlanoContas.h>

class QCheckBox;
class QListWidget;
class TztButton;

class TfrmDlgParamRelPlanoContas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelPlanoContas(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelPlanoContas() override;

    static void Abrir();

    TFiltroPlanoContas Filtro() const;

    // The listing shown in the preview, or written to Arquivo when given.
    void Gerar(const QString& Arquivo = {});
    void btnOkClick();
    void btnPdfClick();
    void ckbContasClickCheck();
    void chkVisualizarSaldoClick();

    TCampoContaContabil CentroResultado;
    QListWidget* ckbContas{};
    QCheckBox* chkVisualizarSaldo{};
    QCheckBox* chkSomenteComSaldo{};
    TztButton* btnPdf{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};
