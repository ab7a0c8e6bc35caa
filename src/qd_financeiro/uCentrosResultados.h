// Unit uCentrosResultados: the fixed roles ("espécies") that ledger accounts
// play for the rest of the system (the income statement's lines, cash, banks,
// customers, ...). Each role has a fixed identifier; the one account that
// fills it carries that identifier in contas_contabeis.uid.
#pragma once

#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QStringList>

struct TEspecieCentro {
    QString Secao;
    QString Especie;
    QString UID;
};

// An account holding a role, as read from contas_contabeis.
struct TContaCentro {
    QString Codigo;
    QString Nome;
    int RowID = 0;
    QString UID;
};

// What the screen asks to be saved for one role: the account code it shows
// (blank: none).
struct TAtribuicaoEspecie {
    QString UID;
    QString CodConta;
};

class TCentrosResultados {
public:
    static const QString RaizDRE;
    static const QString RaizPrincipais;

    // Every role, section by section in the screen's order.
    static const QList<TEspecieCentro>& Especies();
    // The sections under each of the two roots.
    static QStringList SecoesDRE();
    static QStringList SecoesPrincipais();
    static QList<TEspecieCentro> EspeciesDaSecao(const QString& Secao);

    // The accounts that hold a role.
    static QList<TContaCentro> ContasComEspecie();
    // False when no account has the code.
    static bool BuscarConta(const QString& Codigo, QString& UID, QString& Classificacao, QString& Nome);

    // Moves each role to the account given, freeing its previous holder, in
    // Ctx; the caller commits. A blank code leaves the role without account.
    static void Salvar(TDBContext Ctx, const QList<TAtribuicaoEspecie>& Linhas);
};
