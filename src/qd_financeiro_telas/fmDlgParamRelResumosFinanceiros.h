// Unit fmDlgParamRelResumosFinanceiros: the parameter dialogs of the daily
// financial summary, the cash book, the expense and revenue summaries and
// the revenue x expense and break-even charts, each opened by its class
// procedure Abrir; Ok keeps each open for another run.
#pragma once

#include "fmDlgCustomParamDemonstrativo.h"

#include <uResumosFinanceiros.h>

#include <functional>

class QComboBox;

// "Relatório do Resumo Financeiro Diário".
class TfrmDlgParamRelResumoFinanceiroDiario : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoFinanceiroDiario(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelResumoFinanceiroDiario>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// "Relatório da Movimentação do Caixa no Período".
class TfrmDlgParamRelLivroCaixa : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelLivroCaixa(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelLivroCaixa>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// The summary of the postings below one root of the chart.
class TfrmDlgCustomParamRelResumoContas : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    static std::vector<TContaResumo> IncluirContasFilhas(int ContaMaeID) {
        return TResumosFinanceiros::IncluirContasFilhas(ContaMaeID);
    }

protected:
    TfrmDlgCustomParamRelResumoContas(QWidget* Owner, const QString& Nome, const TResumoContasTipo& Tipo);
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;

private:
    const TResumoContasTipo& FTipo;
};

class TfrmDlgParamRelResumoDespesas : public TfrmDlgCustomParamRelResumoContas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoDespesas(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelResumoDespesas>(); }
};

class TfrmDlgParamRelResumoReceitas : public TfrmDlgCustomParamRelResumoContas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoReceitas(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelResumoReceitas>(); }
};

// "Gráfico de Receitas X Despesas": the current month, or the last three
// or six months, without dates.
class TfrmDlgParamGrafReceitasDespesas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamGrafReceitasDespesas(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamGrafReceitasDespesas>(); }

    QComboBox* cboPeriodo{};
    // The months before the current one the chosen period takes.
    int MesesAnteriores() const;
    void btnOkClick();
};

// "Gráfico de Ponto de Equilibrio Financeiro": every day of the period.
class TfrmDlgParamGrafPontoEquilibrioFinan : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamGrafPontoEquilibrioFinan(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamGrafPontoEquilibrioFinan>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};
