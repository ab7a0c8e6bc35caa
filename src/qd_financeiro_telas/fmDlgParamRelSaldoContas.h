// Unit fmDlgParamRelSaldoContas: the dot-matrix "Relatório de Saldo de
// Contas": the page range, then preview, print or a PDF file; it stays open.
#pragma once

#include <fmDlgParamRelMatricialBase.h>

class QRadioButton;

class TfrmDlgParamRelSaldoContas : public TfrmDlgParamRelMatricialBase {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelSaldoContas(QWidget* Owner = nullptr);

    static void Executar();

    QRadioButton* radPDF{};

protected:
    void GerarRelatorio(bool Imprimir) override;
};
