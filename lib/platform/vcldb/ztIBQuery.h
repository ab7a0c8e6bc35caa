// Unit ztIBQuery: a Firebird query that keeps the clauses of its SELECT apart
// and assembles the statement from them (what business objects open).
#pragma once

#include "IBQuery.h"

#include <Classes.h>

#include <QString>

class TztIBQuery : public TIBQuery {
    Q_OBJECT
public:
    explicit TztIBQuery(QObject* Owner = nullptr);

    // Clauses are used as they stand: they come from code, never from input.
    bool Distinto = false;
    QString Campos;
    QString Tabelas;
    TStringList Condicoes;  // one complete predicate per line
    QString Agrupamento;
    QString Having;
    QString Ordem;

    QString MontarWhere() const;
    // The statement without its ORDER BY: the same rows, for a count or sums over them.
    QString MontarSelect() const;
    void MontarSQL();
};
