// Unit uGravacaoContasPagar: how the payable entry's dataset stores a title
// (DefinirAtualizacao over CONTASPAGAR by ID): every column but the
// additional remarks, the effective due date, the abatement and the origins
// (invoice, freight bill, expense) that other screens set.
#pragma once

#include <QString>

class TIBUpdateSQL;

void PrepararGravacaoContasPagar(TIBUpdateSQL& Gravacao);

// The ledger account (personalisation 4) of a payable typed by hand, by its
// code: its row id. The entry posts nothing to the ledger and the settlement
// debits this account, so it must be an expense (under CICC "3"): a supplier
// liability ("2.1.01") would be debited without ever having been credited.
// uAppCore::EValidationError names an unknown account or one of another kind.
int ContaContabilDoLancamentoManual(const QString& Codigo);
