// Unit uResumoPedidosCorretorAnual: the statement and the texts of the annual
// order summary by broker: the company's orders of one calendar year, one
// row per broker with the twelve months, the year's total and the number of
// orders, largest first; the filter line; the bars of the ten largest brokers
// and of the others together. Every value reaches the statement as a parameter.
#pragma once

#include <Currency.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TParams;

namespace uResumoPedidosCorretorAnual {

struct TFiltros {
    QVariant TipoPedido;   // "V", "P" or "S"; Null: DAV and PV
    QStringList Status;    // the checked codes; empty: every status but cancelled
    QVariant Faturamento;  // 1 awaiting invoicing, 2 invoiced; Null: both
    int Ano = 0;
    QVariant Corretor;     // a broker's code; Null: every broker
};

// The dialog's five-element array [type, statuses, invoicing, year, broker],
// each Null when not chosen.
TFiltros FiltrosDe(const QVariant& Parametros);

// Columns codigo, nome, m_01..m_12, valor_total, quant.
QString SQL(const TFiltros& Filtros);
void AtribuirParametros(TParams& Params, const TFiltros& Filtros);

// "Ano: 2026; Tipo de Pedido: Todos; Status: Todos; Status Fat.: Todos"; the
// broker's part names the broker as NomeCorretor gives it.
QString TextoFiltros(const TFiltros& Filtros, const QString& NomeCorretor);

// A bar's label: the first 30 characters, "..." after a longer name.
QString RotuloBarra(const QString& Nome);

struct TBarra {
    QString Rotulo;
    Currency Valor;
    bool Outros = false;

    bool operator==(const TBarra&) const = default;
};

struct TLinhaCorretor {
    QString Nome;
    Currency Total;
};

// The rows in their printed order: one bar per row of the first ten, then
// "Outros" with the sum of the rest when that is above zero.
QList<TBarra> Barras(const QList<TLinhaCorretor>& Linhas);

}  // namespace uResumoPedidosCorretorAnual
