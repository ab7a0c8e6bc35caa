// Unit uApuracaoResultadoVendas: the sales result statement of a period, a
// simplified income statement of the current company's sales: gross billing
// (goods and services), discounts and cancellations, returns and taxes on
// sales, net revenue, the cost of goods and services, the gross result, the
// period's expenses by category and, in the normal tax regime, the provision
// for income tax and social contribution. Every line carries its share of
// its group and of gross billing.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace uApuracaoResultadoVendas {

struct TApuracao {
    ::Currency Mercadorias, Servicos;  // gross value of the lines
    ::Currency Descontos, Cancelamentos;
    ::Currency Devolucoes, Impostos;
    ::Currency CustoMercadorias, CustoServicos;
    ::Currency Despesas;                           // of categories that count for the statement
    QList<QPair<QString, ::Currency>> Categorias;  // largest first; no category: empty name
    bool RegimeNormal = false;                     // CRT "3"
    double PercIrpj = 0, PercContrSocial = 0;
};

// The figures of the period for the current company, from the start of
// DataIni's day to the end of DataFin's.
TApuracao Apurar(TDateTime DataIni, TDateTime DataFin);

// Parte / Base × 100 as "0.00%"; "(N/D)" when the base is within 0.0001 of zero.
QString Percentual(::Currency Parte, ::Currency Base);

// The statement as lines with the text reports' markup, an empty line first
// and last; a group line is "<h><b>" highlighted and bold.
QStringList Linhas(const TApuracao& A);

}  // namespace uApuracaoResultadoVendas
