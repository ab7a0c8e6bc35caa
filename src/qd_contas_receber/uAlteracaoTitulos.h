// Unit uAlteracaoTitulos: the titles consoles' writes on receivables or
// payables (Tabela "CONTASRECEBER" or "CONTASPAGAR") and their saved search
// profiles, each in a transaction of its own committed whole or rolled back.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class TztIBQuery;

class TAlteracaoTitulos {
public:
    // "WHERE ID IN (...)" of the titles Consulta selects; empty when it has
    // no condition (every title of the table).
    static QString OndeResultado(const QString& Tabela, const TztIBQuery& Consulta);
    // "update <Tabela> set <Set>" on every title Consulta selects, its
    // parameters and Valores bound.
    static void AlterarResultado(const QString& Tabela, const TztIBQuery& Consulta, const QString& Set,
                                 const QVariantMap& Valores);
    // The same on each of Ids of the current company: the company's
    // condition keeps a marked row from reaching another company's title.
    static void AlterarMarcados(const QString& Tabela, const QList<int>& Ids, const QString& Set,
                                const QVariantMap& Valores);
    // A new PERFIL_CON_CP_CR row of Perfil's columns (by name).
    static void GravarPerfil(const QVariantMap& Perfil);
};
