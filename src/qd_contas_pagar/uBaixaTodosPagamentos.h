// Unit uBaixaTodosPagamentos: the payables console's writes on many titles
// at once. Settling pays every open title of the console's search at its
// face value, moving the supplier's and the paying account; cancelling marks
// the chosen open titles cancelled with an audit line each. Each runs in one
// transaction of its own: any error undoes every title and movement.
#pragma once

#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

class TztIBQuery;

struct TParamBaixaTodosPagar {
    QVariant Conta;        // the company account that pays
    QString Observacao;    // added to every settlement text
    QString ObsAdicional;  // written to the settled titles
    TDateTime DataBaixa;   // the payment date
    QString Situacao;      // one letter of the console's situations
};

class TBaixaTodosPagamentos {
public:
    // The open titles the payables search Consulta selects (its FROM
    // clause, conditions and parameters), re-read in the transaction.
    // EValidationError "Escolha a conta" for an unknown paying account;
    // EOperationError for a title whose supplier has no account;
    // ESecurityError without the settlement right "BAIXAPAGAMENTOS".
    static void Baixar(const TztIBQuery& Consulta, const TParamBaixaTodosPagar& P);
    // The titles Ids of the current company that are still open; the others
    // are left as they are. ESecurityError without the alter right of the
    // payables entry ("CADPAGAMENTOS").
    static void Cancelar(const QList<int>& Ids, const QString& Observacao);
};
