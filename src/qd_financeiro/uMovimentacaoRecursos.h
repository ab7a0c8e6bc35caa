// Unit uMovimentacaoRecursos: the movements of money the user posts to the
// ledger by hand: the initial launch and the "Movimentação de Recursos". One
// entry takes the value from the origin account (credited) to the destination
// account (debited).
#pragma once

#include <dmConnection.h>

#include <Currency.h>
#include <System.h>

#include <QString>

struct TMovimentacaoRecursos {
    QString CodOrigem;   // code of the ledger account credited
    QString CodDestino;  // code of the ledger account debited
    Currency Valor;
    TDateTime Data;
    QString Historico;
    QString Status;      // blank for the initial launch, "M" for a manual movement
};

// Refuses, before anything is written, a user without the right of
// "MOV_RECURSOS" (ESecurityError naming the option), a blank or unknown account, an origin
// equal to the destination and a value not above zero
// (uAppCore::EValidationError with the reason); then writes the transaction
// in Ctx, whose caller commits it. Returns the transaction's row id.
int LancarMovimentacaoRecursos(TDBContext Ctx, const TMovimentacaoRecursos& Movimentacao);
// The same in a session of its own, committed when written.
int LancarMovimentacaoRecursos(const TMovimentacaoRecursos& Movimentacao);
