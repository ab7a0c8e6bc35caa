// Unit uBaixaTodosRecebimentos: settling every open title of a receivables
// console search at once, with the customer's and the company's account
// movements, the audit lines and, for a partial payment, one remainder title
// credited to the customer's account. All of it in one transaction of its
// own: any error (a missing customer or account, a blocked account) undoes
// every movement, title and audit line.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QVariant>

#include <functional>

class TztIBQuery;

struct TParamBaixaTodos {
    QVariant Conta;          // the company account that receives the money
    QString Observacao;      // added to every settlement text and the remainder title
    QString ObsAdicional;    // written to the settled titles and the remainder
    TDateTime DataBaixa;     // the payment date with the time of day
    QString Situacao;        // one letter of "OEVPC12D34567"
    TDateTime DataVencto;    // the remainder's due date
    Currency Total;          // the amount due for all titles
    QString TotalTexto;      // "Valor Total:" as the dialog showed it
    Currency Pago;           // what the customer pays now
    double Desconto = 0;     // additional discount as a fraction of the face value
    int ClienteId = 0;       // the console's customer (the remainder's)
    QString NomeCliente;     // the console's customer name edit
};

class TBaixaTodosRecebimentos {
public:
    // The amount paid for one title: face value plus interest and fine less
    // discount, abatement and the additional discount.
    static Currency ValorPago(Currency Nominal, Currency Juros, Currency Multa, Currency Desconto, Currency Abatimento,
                              Currency DescontoAdicional);
    // The titles Consulta's select list, FROM clause, conditions and
    // parameters select, re-read in the transaction; Status shows progress.
    // The remainder title's document, when one is written, goes to Restante.
    // ESecurityError, before anything is read, without the settlement right
    // "BAIXARECEBIMENT".
    static void Executar(const TztIBQuery& Consulta, const TParamBaixaTodos& P,
                         const std::function<void(const QString&)>& Status, QString* Restante = nullptr);
};
