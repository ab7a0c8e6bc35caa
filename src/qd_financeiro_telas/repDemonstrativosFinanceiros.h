// Unit repDemonstrativosFinanceiros: the statements printed on the statement
// frame: the income statement, the financial indicators, the trial balance,
// the daily financial movement, the conference of launches and the bank
// reconciliation statement.
#pragma once

#include "repDemonstrativoFinanceiro.h"

#include <uBalancete.h>
#include <uDiarioFinanceiro.h>
#include <uExtratoConciliacao.h>
#include <uDRE.h>
#include <uIndicadoresFinanceiros.h>

// Caption, amount and share of each of the 33 lines, coloured by kind:
// revenues and results green, deductions red, the rest black.
class TqrDemonstrativoDRE : public TqrDemonstrativoFinanceiro<TLinhaDRE> {
public:
    TqrDemonstrativoDRE();
    static QColor CorDoTipo(const QString& TipoConta);

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    TQRExpr* qreEspecie{};
    TQRExpr* qreSaldo{};
    TQRExpr* qrePercentual{};
};

// One group per kind of indicator under "Indicadores de " and its name;
// each row's name, value and description, the description stretching it.
class TqrIndicadoresFinanceiros : public TqrDemonstrativoFinanceiro<TIndicador> {
public:
    TqrIndicadoresFinanceiros();

private:
    TQRLabel* qrlGrupo{};
};

// One row per account: code and name indented by its depth, the balance
// before the period, entries, exits and the closing balance; synthetic
// accounts bold.
class TqrBalanceteFinanceiro : public TqrDemonstrativoFinanceiro<TLinhaBalancete> {
public:
    TqrBalanceteFinanceiro();

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    std::vector<TQRExpr*> FColunas;
};

// Landscape. The daily movement: a header per day of occurrence, then each
// line's history, credited and debited account and value. The conference:
// no groups, both days of each line first.
class TqrLancamentosFinanceiros : public TqrDemonstrativoFinanceiro<TLinhaDiario> {
public:
    explicit TqrLancamentosFinanceiros(bool Conferencia);
};

// A line per posting of the agent's account: reconciled ones bold green,
// the others grey; a negative value red.
class TqrConciliacaoBancaria : public TqrDemonstrativoFinanceiro<TLinhaConciliacao> {
public:
    TqrConciliacaoBancaria();

protected:
    void qrbDetalheBeforePrint(bool& Imprimir) override;

private:
    std::vector<TQRExpr*> FColunas;
    TQRExpr* qreValor{};
};
