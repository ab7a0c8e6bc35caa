// Unit uCriteriosTitulos: what the receivables console's last search selects,
// handed to the reports and operations it launches: the search's FROM clause
// (receivables aliased "cr") and its conditions, every value a bound
// parameter. The launched statement keeps its own select and joins and takes
// the titles by id from the search, so a condition on any of the console's
// joins reaches it.
#pragma once

#include <uCondicoesNotas.h>

#include <QString>

class TIBQuery;
class TztIBQuery;

struct TCriteriosTitulos : TCondicoesNotas {
    QString Tabelas;  // the search's FROM clause; from code, never from input
    QString AliasTitulos = QStringLiteral("cr");  // the titles' alias in Tabelas and in Onde

    // The clauses and the parameter values of a console's opened query.
    static TCriteriosTitulos DaConsulta(TztIBQuery& Consulta, const QString& AliasTitulos = QStringLiteral("cr"));

    // "cr.id in (select cr.id from <Tabelas> where (c1) and (c2) ...)" over
    // the titles aliased Alias, or "" without a FROM clause; the
    // current company's restriction is the caller's.
    QString SelecaoIds(const QString& Alias = QStringLiteral("cr")) const;
    // Every value by its name, into a query whose SQL holds the selection.
    void AtribuirParametros(TIBQuery& Query) const;

    // A WHERE clause (without the keyword) of a statement over the titles
    // aliased AliasTitulos: the current company's titles, Extra when given, and the
    // search's selection; Atribuir binds its values (the company's as
    // :criterio_empresa).
    QString Onde(const QString& Extra = {}) const;
    void Atribuir(TIBQuery& Query) const;
};

// The terms of a console order ("cr.documento, c.anome desc") that name only
// the given aliases, in their order; a term of another join, or one that is
// not a plain column, is left out so a report's own query can sort by it.
QString OrdemDosAliases(const QString& Ordem, const QStringList& Aliases);
