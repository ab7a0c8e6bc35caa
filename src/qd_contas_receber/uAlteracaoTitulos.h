// Unit uAlteracaoTitulos: the titles consoles' writes on receivables or
// payables (Tabela "CONTASRECEBER" or "CONTASPAGAR") and their saved search
// profiles, each in a transaction of its own committed whole or rolled back.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class TztIBQuery;

// The columns the consoles change on many titles at once.
enum class TCampoTitulos { Situacao, Status, Categoria, Prioridade };

// One column and the value it takes; the statement is built and the value
// bound here, never from text a screen wrote.
struct TAlteracaoCampo {
    TCampoTitulos Campo;
    QVariant Valor;
};

class TAlteracaoTitulos {
public:
    // "WHERE ID IN (...)" of the titles Consulta selects; empty when it has
    // no condition (every title of the table).
    static QString OndeResultado(const QString& Tabela, const TztIBQuery& Consulta);
    // Alteracao on every title of the current company Consulta selects, its
    // parameters bound. Changing titles needs the consoles' right to alter
    // them (ALTERAR_CR, ALTERAR_CP: ESecurityError); a value the column cannot hold is
    // refused (EValidationError) before anything is written.
    static void AlterarResultado(const QString& Tabela, const TztIBQuery& Consulta,
                                 const TAlteracaoCampo& Alteracao);
    // The same on each of Ids of the current company: the company's
    // condition keeps a marked row from reaching another company's title.
    static void AlterarMarcados(const QString& Tabela, const QList<int>& Ids, const TAlteracaoCampo& Alteracao);
    // A new PERFIL_CON_CP_CR row of Perfil's columns (by name).
    static void GravarPerfil(const QVariantMap& Perfil);
};
