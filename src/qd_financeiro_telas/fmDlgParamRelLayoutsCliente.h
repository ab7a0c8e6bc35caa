// Unit fmDlgParamRelLayoutsCliente: the parameter dialogs of the statements
// laid out for customer 4 (income statement, cash-flow planning, cash book)
// and of the invoicing report every customer has; each opened by its class
// procedure Abrir, each staying open after Ok for another run.
#pragma once

#include "fmDlgCustomParamDemonstrativo.h"

class QComboBox;
class TSpeedButton;

// The income statement's periods: the statement's, the pending orders' and
// the open receivables'; the button copies the first to the other two.
class TfrmDlgParamRelDRETremol : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDRETremol(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelDRETremol>(); }

    TfmePeriodo* fmePeriodo2{};
    TfmePeriodo* fmePeriodo3{};
    TSpeedButton* spdCopiaPeriodo{};
    void spdCopiaPeriodoClick();

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

class TfrmDlgParamRelFluxoCaixaTremol : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelFluxoCaixaTremol(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelFluxoCaixaTremol>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// "Tipo de Pagamento" restricts the book to one means ("Todos" the three).
class TfrmDlgParamRelLivroCaixaTremol : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelLivroCaixaTremol(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelLivroCaixaTremol>(); }

    QComboBox* cboTipoPagamento{};

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

class TfrmDlgParamRelFaturamentoAnaliticoTremol : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelFaturamentoAnaliticoTremol(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelFaturamentoAnaliticoTremol>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};
