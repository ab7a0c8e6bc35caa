// Unit fmDlgParamRelFluxoCaixa: "Relatório de Fluxo de Caixa": the period,
// the kind (analytic or synthetic) and the initial balance of the cash-flow
// report.
#pragma once

#include <Currency.h>
#include <fmDlgOkCancelHelpApp.h>
#include <uAppCoreValores.h>

class QComboBox;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelFluxoCaixa : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelFluxoCaixa(QWidget* Owner = nullptr);

    // Shown modally; on Ok true with the period, the kind's index (0
    // "Analítico", 1 "Sintético") and the initial balance.
    static bool EscolherParametros(IPeriodoPtr& Periodo, int& Tipo, Currency& SaldoInicial);
    // A period whose end comes before its start is refused and the dialog stays.
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};
    QComboBox* cboTipo{};
    TztEdit* edtSaldoIni{};
};
