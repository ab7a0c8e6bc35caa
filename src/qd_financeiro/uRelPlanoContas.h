// Unit uRelPlanoContas: the statement of the result-centre listing: the chart
// of accounts as an indented tree from the root accounts, or from the
// accounts of chosen chart-of-accounts (CICC) groups, each with its current
// balance; a code narrows it to the accounts whose code starts with it.
// Every value is a bound parameter; the codes are matched literally.
#pragma once

#include <Currency.h>

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

struct TFiltroPlanoContas {
    QStringList CodigosCICC;  // none: from the root accounts
    QString Codigo;           // blank: every visible account
    bool SomenteComSaldo = false;
};

// The statement (codigo, nome indented two blanks a level, saldo_atual, tipo,
// classificacao, in code order) and, in Parametros, its values.
QString SQLPlanoContas(const TFiltroPlanoContas& Filtro, QVariantMap& Parametros);

struct TLinhaPlanoContas {
    QString Codigo;
    QString Nome;  // indented
    Currency SaldoAtual;
    QString Tipo;
    QString Classificacao;
};

// The rows of the statement.
std::vector<TLinhaPlanoContas> LerPlanoContas(const TFiltroPlanoContas& Filtro);
