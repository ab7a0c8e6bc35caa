// Unit uGravacaoContasPagar: how the payable entry's dataset stores a title
// (DefinirAtualizacao over CONTASPAGAR by ID): every column but the
// additional remarks, the effective due date, the abatement and the origins
// (invoice, freight bill, expense) that other screens set.
#pragma once

#include <Currency.h>
#include <dmConnection.h>

#include <QString>

class TIBQuery;
class TIBUpdateSQL;

// Titulos writes through Gravacao; each insert, update or delete asks the
// include, alter or delete right of CADPAGAMENTOS first (ESecurityError,
// nothing written).
void PrepararGravacaoContasPagar(TIBQuery& Titulos, TIBUpdateSQL& Gravacao);

// The ledger account (personalisation 4) of a payable typed by hand, by its
// code: its row id. An expense (under CICC "3"), which the settlement debits,
// or a supplier liability (under CICC "2.1.01"), credited at entry by
// ContabilizarEntradaTituloPagar so that the settlement's debit closes it.
// uAppCore::EValidationError names an unknown account or one of another kind.
int ContaContabilDoLancamentoManual(const QString& Codigo);

// The entry's posting of a payable typed by hand against ledger account
// ContaID, in the caller's transaction: when the account is a supplier
// liability, the stock of goods (CICC "1.1.03.01") debited and the account
// credited by Valor (a negative Valor, a lowered title, the other way round).
// The transaction's row id; 0 when the account is not a supplier's or Valor
// is zero. uAppCore::EValidationError when the plan has no stock account.
int ContabilizarEntradaTituloPagar(TDBContext Ctx, int ContaID, const QString& Documento,
                                   const QString& Desdobramento, Currency Valor);
