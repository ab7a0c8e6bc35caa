// Unit uLogSistemaLote: many log_sys rows of one kind in the caller's
// transaction, as a batch writes one per item: the statement, the user and
// the station are taken once, each row gets its own date and time.
#pragma once

#include <IBSQL.h>
#include <System.h>

#include <QString>

class TIBTransaction;

class TLogSistemaNaTransacao {
public:
    // Transacao must be active when a row is written; nothing is started,
    // committed or rolled back here. A missing logged-on user raises now.
    TLogSistemaNaTransacao(TIBTransaction& Transacao, Byte Tipo, const QString& ArqXml = QString());
    // The row GravarLogSistemaNaTransacao writes (the first 200 characters of
    // Observacao); EIBClientError "Transaction is not active" as it does.
    void Gravar(const QString& Observacao);

private:
    TIBTransaction& FTransacao;
    TIBSQL FSql;
};
