// Unit uAdmCartoes: the checks of a card administrator (a customer row of
// registration type 'A') before it is stored: its name and CNPJ, and, where
// the shop's ledger takes card receivables, its ledger account under the
// administrators' branch and its collection agent with an account of its own.
#pragma once

#include <QString>

namespace AdmCartoes {

// The ledger branch (CICC) every administrator's account hangs under.
QString CICCContaMae();

// The name trimmed. EValidationError "Informe a Razão Social da
// administradora corretamente." under 3 characters, "CNPJ inválido" for a
// CNPJ typed and wrong (a blank one passes).
QString ValidarNomeCNPJ(const QString& Nome, const QString& CNPJ);

// The row id of ledger account Codigo, which must exist below the branch of
// CICCContaMae(): EValidationError "Conta financeira inválida" otherwise.
int ContaFinanceira(const QString& Codigo);
// The name of account Codigo when it is one ContaFinanceira accepts, else empty.
QString NomeContaFinanceira(const QString& Codigo);

// The name of collection agent Codigo. ERecNotFoundError "Agente de
// cobrança não cadastrado ou é inválido." for an unknown one, "Agente de
// cobrança não está com a conta financeira configurada." for one without
// its ledger account.
QString AgenteCobranca(int Codigo);

}  // namespace AdmCartoes
