// Unit uGraficoAnualVendas: the figures of the annual sales chart: the valid
// sale notes of the company in a year and the two before it, month by month,
// and the grid rows made of them: per year, each month and quarter with its
// value, its growth over the same month or quarter of the year before and
// the year's running total. No screen: the chart's form shows these rows.
#pragma once

#include <Currency.h>

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace uGraficoAnualVendas {

struct TParte {
    Currency Valor;
    // In percent; none for the first year shown and for a year whose
    // previous year sold nothing at all (there is nothing to compare with).
    std::optional<double> Evolucao;
    Currency Acumulado;  // the year's sales from January to the end of this month or quarter

    bool operator==(const TParte&) const = default;
};

struct TLinhaAno {
    int Ano = 0;
    std::array<TParte, 12> Meses{};
    std::array<TParte, 4> Trimestres{};
    Currency Total() const;

    bool operator==(const TLinhaAno&) const = default;
};

// One year's sales as the statement returns them.
struct TVendasAno {
    int Ano = 0;
    std::array<Currency, 12> Meses{};
};

// (Atual - Anterior) / Anterior x 100; 100 when Anterior is zero within 0.0001.
double Evolucao(Currency Atual, Currency Anterior);

// The grid's rows, in year order: growth against the calendar year before
// when that year has a row; the running total restarts every January.
QList<TLinhaAno> MontarLinhas(const QList<TVendasAno>& Vendas);

// The statement: the notes of type "01" with status "E" or "T" of the
// company :empresa sold in :dt_ini..:dt_fin, one row per year with the
// columns ano_venda and m_01..m_12.
QString SQLVendas();

// Runs the statement for Ano - 2 to Ano on the shared connection; a year
// outside 3..9999 raises EValidationError.
QList<TVendasAno> LerVendas(int Ano);

// "jan" … "dez"; the month's capital letter under the charts' points.
QString NomeMes(int Mes);
QString LetraMes(int Mes);

}  // namespace uGraficoAnualVendas
