// Unit repTitulos: the base of the titles lists, in landscape: the company
// header with the period line, a row of column titles, one detail line a
// title and "TOTAL:" with the sums. For each row it keeps the computed days
// late, interest, fine and open amount of the title's status (an open title
// by the late-charge rule of the receivables, a settled one with its stored
// interest and fine and nothing open, anything else zeros); a descendant
// sets the query and names its columns, each with its detail text and,
// for amounts, the sum it prints in the summary.
#pragma once

#include "repContasReceberDetalhado.h"
#include "repCustomReceber.h"

#include <Currency.h>

#include <QList>

#include <functional>

class TqrTitulos : public TqrCustomReceber {
public:
    // The computed values of the row being printed.
    const TqrContasReceberDetalhado::TValores& Calculados() const { return FLinha; }

    // At most 0.00001 away from zero.
    static bool Zero(Currency Valor);
    // Valor with two decimals and thousands separators, or "-" when Teste is zero.
    static QString ValorOuTraco(Currency Valor, Currency Teste);
    static QString Dinheiro(Currency Valor);

protected:
    TqrTitulos();

    struct TColuna {
        const char* Titulo;
        qreal Left, Width;
        std::function<QString()> Texto;     // the detail's text of the current row
        std::function<Currency()> Parcela;  // what the row adds to the column's sum; empty: no sum
    };
    // The column titles, the detail texts and the summary's sums after
    // Rotulo; the sum labels are in Somas by column (nullptr for a column
    // without one).
    void CriarColunas(const QList<TColuna>& Colunas, qreal LeftTotal, const QString& Rotulo = QStringLiteral("TOTAL:"));
    // Called for each detail line once the row's values are computed, for a
    // descendant's own sums.
    virtual void SomarLinha() {}
    Currency Valor(const char* Campo);
    QString Texto(const char* Campo);

    void qrGenericoBeforePrint(bool& PrintReport) override;

    QList<TQRLabel*> Titulos;  // the column header's labels, by column
    TQRBand* qrbSummary{};
    QList<TQRLabel*> Somas;

private:
    TqrContasReceberDetalhado::TValores FLinha;
    QList<Currency> FSomas;
};
